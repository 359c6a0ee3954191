#pragma once

#include "toolkit/TCustomControl.h"

/// A captioned frame around a group of controls. Children keep the coordinates they are
/// given (relative to the box's top-left corner); aligned children stay below the caption.
/// The caption's accelerator mark is not drawn (StripAccelChars).
class TGroupBox : public TCustomControl {
public:
    /// 185 x 105.
    explicit TGroupBox(TComponent* owner);

protected:
    void Paint() override;
    TRect AlignRect() const override;
    void FontChanged() override;

    /// The height of the caption line in the box's font.
    int CaptionHeight() const;
};
