#pragma once

#include "toolkit/ControlTypes.h"
#include "toolkit/Types.h"

#include <string>

class TForm;

/// A screen that exists only as pixels: its size is set by the caller and what it shows is
/// written as PNG files (a picture of at most 256 colours with a palette).
class SimulatedScreen {
public:
    virtual ~SimulatedScreen() = default;

    virtual void SetScreenSize(int width, int height) = 0;
    /// Paints the form and writes its client area; false when the file cannot be written.
    virtual bool SaveFormPng(TForm& form, const std::string& path) = 0;
    /// Paints every showing form onto the screen (desktop colour behind) and writes it; a form
    /// that fills the screen is written as it is painted. False when it cannot be written.
    virtual bool SaveScreenPng(const std::string& path) = 0;
    /// The title the form's window was last given (CP1250), as a window list shows it; empty
    /// for a form whose window is not there.
    virtual AnsiString WindowTitle(const TForm& form) const = 0;
    /// The pointer shape last set.
    virtual TCursor CurrentCursor() const = 0;
};
