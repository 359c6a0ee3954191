#pragma once

#include "toolkit/Exception.h"

/// Raised by a headless event loop that waits for something that can never come: no input
/// is pending, no timer is enabled and nothing is scheduled (or the loop ran past its time
/// limit). The application never turns it into an error dialog.
class EIdleLoop : public Exception {
public:
    using Exception::Exception;
};
