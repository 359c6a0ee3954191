#pragma once

#include <stdexcept>
#include <string>

/// The results store cannot be opened, read or written; the message names the file and
/// says why. Busy() tells a store that another writer held past the wait apart from one
/// that is damaged, full or not ours.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message, bool busy = false)
        : std::runtime_error(message)
        , m_busy(busy)
    {
    }
    /// Another writer held the database for longer than the store waits.
    bool Busy() const { return m_busy; }

private:
    bool m_busy { false };
};
