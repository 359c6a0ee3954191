#include "toolkit/TPicture.h"

#include "toolkit/TBitmap.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic)
{
    m_graphic = graphic ? graphic->Clone() : nullptr;
    Changed();
}

void TPicture::Assign(std::unique_ptr<TGraphic> graphic)
{
    m_graphic = std::move(graphic);
    Changed();
}

TBitmap& TPicture::Bitmap()
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(m_graphic.get()))
        return *bitmap;
    m_graphic = std::make_unique<TBitmap>();
    Changed();
    return static_cast<TBitmap&>(*m_graphic);
}
