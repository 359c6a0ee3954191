#pragma once

#include "toolkit/TObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMemoryStream;
class GraphicCache;

/// A decoded picture held as 32-bit pixels 0x00RRGGBB, row by row (the toolkit's paint
/// format). Loading replaces the picture or, on a decoding error, raises EInvalidGraphic
/// and leaves the graphic empty.
class TGraphic : public TObject {
public:
    /// The most pixels a picture may have (4096 x 4096). Anything larger is refused before
    /// decoding: the material's pictures are far smaller, so a bigger size means damaged or
    /// hostile data, and decoding it would only take memory.
    static constexpr std::int64_t kMaxPixels = 16LL * 1024 * 1024;

    TGraphic();
    ~TGraphic() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width <= 0 || m_height <= 0; }

    /// Decodes the bytes from the stream's position to its end.
    void LoadFromStream(TMemoryStream& stream);
    /// Decodes `size` bytes at `data` (copied as needed; the caller keeps the buffer).
    void LoadFromMemory(const void* data, std::size_t size);
    /// Raises EInvalidGraphic also when the file cannot be read.
    void LoadFromFile(const std::string& path);

    /// A copy of the same kind holding the same picture.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    /// Drawn with the colour of its bottom-left pixel left out.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

    /// Pixel (x, y) as 0x00RRGGBB; 0 outside.
    std::uint32_t PixelAt(int x, int y) const;
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

    /// Toolkit-internal: the painted form of this picture (and its last scaled copy).
    GraphicCache& Cache() const;

    /// Called after the picture was replaced (loaded, emptied by a failed load, resized).
    /// The picture holding the graphic uses it to repaint its image.
    std::function<void()> OnChange;

protected:
    /// Decodes data into SetPixels or raises EInvalidGraphic.
    virtual void Decode(const std::uint8_t* data, std::size_t size) = 0;
    /// Replaces the picture (pixels.size() == width * height).
    void SetPixels(int width, int height, std::vector<std::uint32_t> pixels);
    void CopyFrom(const TGraphic& other);
    void Clear();

private:
    int m_width { 0 };
    int m_height { 0 };
    bool m_transparent { false };
    std::vector<std::uint32_t> m_pixels;
    mutable std::unique_ptr<GraphicCache> m_cache;
};
