#pragma once

#include "toolkit/TPoint.h"

/// The pointer, as the system sees it.
class TMouse {
public:
    /// Current pointer position in screen coordinates.
    TPoint CursorPos() const;
};

extern TMouse* Mouse;
