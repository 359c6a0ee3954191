#pragma once

#include "toolkit/Types.h"

/// The module context: everything a training knows apart from its screen.
class CGapfiller {
public:
    /// Reads the settings panel into the settings record and writes the settings line.
    void SpisanieUstawien();

    /// The settings panel's state as parameter text, the way the results carry it.
    AnsiString PanelParameterText() const;
};
