#pragma once

#include "toolkit/TGraphic.h"

#include <functional>
#include <memory>

class TBitmap;

/// Holds one graphic (or none) and owns it.
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    /// The graphic or null; owned by the picture.
    TGraphic* Graphic() const { return m_graphic.get(); }
    /// Stores a copy of `graphic` (null empties the picture).
    void SetGraphic(const TGraphic* graphic);
    /// Takes ownership of `graphic`.
    void Assign(std::unique_ptr<TGraphic> graphic);
    /// The graphic as a bitmap; replaces any other kind with an empty bitmap first.
    TBitmap& Bitmap();

    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }

    /// Called after the graphic was replaced or changed (loaded, resized).
    std::function<void()> OnChange;

private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }

    std::unique_ptr<TGraphic> m_graphic;
};
