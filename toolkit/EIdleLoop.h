#pragma once

#include "toolkit/Types.h"

#include <stdexcept>

/// Raised by a headless event loop that waits for something that can never come: no input
/// is pending, no timer is enabled and nothing is scheduled (or the loop ran past its time
/// limit). It is not an Exception on purpose: handlers that catch the toolkit's error kind to
/// show it and carry on must not swallow a hang report, which belongs to the harness (a test
/// or the host's headless run). The application never turns it into an error dialog.
class EIdleLoop : public std::runtime_error {
public:
    explicit EIdleLoop(const AnsiString& message)
        : std::runtime_error(message)
    {
    }

    /// The report, CP1250 text: what the loop was waiting for.
    AnsiString Message() const { return what(); }
};
