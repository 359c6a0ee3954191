/*
 * Owns one graphic and passes its change notices on to the picture's own OnChange. Every
 * replacement ends in Assign, which hooks the new graphic before announcing it.
 */
#include "toolkit/TPicture.h"

#include "toolkit/TBitmap.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic)
{
    Assign(graphic ? graphic->Clone() : nullptr);
}

void TPicture::Assign(std::unique_ptr<TGraphic> graphic)
{
    m_graphic = std::move(graphic);
    // Loading into the held graphic later changes the picture too.
    if (m_graphic)
        m_graphic->OnChange = [this] { Changed(); };
    Changed();
}

TBitmap& TPicture::Bitmap()
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(m_graphic.get()))
        return *bitmap;
    // Any other graphic is destroyed here, so pointers obtained from Graphic() earlier become
    // invalid.
    Assign(std::make_unique<TBitmap>());
    return static_cast<TBitmap&>(*m_graphic);
}
