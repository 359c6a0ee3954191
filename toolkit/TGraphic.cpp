/*
 * Holds a decoded picture and keeps its pixels, its paint cache and its listeners in step. The
 * loaders narrow down to LoadFromMemory, where the subclass decodes and hands its result to
 * SetPixels. That drops the cache and calls OnChange; the cache is built again on the next
 * request.
 */
#include "toolkit/TGraphic.h"

#include "toolkit/EInvalidGraphic.h"
#include "toolkit/GraphicCache.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TMemoryStream.h"

TGraphic::TGraphic() = default;
TGraphic::~TGraphic() = default;

void TGraphic::LoadFromStream(TMemoryStream& stream)
{
    std::size_t position = stream.Position();
    const BYTE* data = stream.Memory() + position;
    std::size_t size = stream.Size() - position;
    LoadFromMemory(data, size);
    // Reached only after a successful decode; on an error the position stays where it was.
    stream.SetPosition(stream.Size());
}

void TGraphic::LoadFromMemory(const void* data, std::size_t size)
{
    try {
        Decode(static_cast<const std::uint8_t*>(data), size);
    } catch (...) {
        // Emptying also calls OnChange, so listeners see the blank picture before the exception
        // reaches the caller.
        Clear();
        throw;
    }
}

void TGraphic::LoadFromFile(const std::string& path)
{
    TMemoryStream stream;
    if (!stream.LoadFromFile(path))
        throw EInvalidGraphic(Utf8ToCp1250("Nie można odczytać pliku obrazu ") + path);
    LoadFromStream(stream);
}

void TGraphic::SetTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // The cache was built with the old flag.
    m_cache.reset();
    if (OnChange)
        OnChange();
}

std::uint32_t TGraphic::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

GraphicCache& TGraphic::Cache() const
{
    if (!m_cache)
        m_cache = std::make_unique<GraphicCache>(m_pixels, m_width, m_height, m_transparent);
    return *m_cache;
}

void TGraphic::SetPixels(int width, int height, std::vector<std::uint32_t> pixels)
{
    m_cache.reset();
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    if (OnChange)
        OnChange();
}

void TGraphic::CopyFrom(const TGraphic& other)
{
    // Set before SetPixels, whose OnChange call must already find the new flag.
    m_transparent = other.m_transparent;
    SetPixels(other.m_width, other.m_height, other.m_pixels);
}

void TGraphic::Clear()
{
    SetPixels(0, 0, {});
}
