#pragma once

#include <stdexcept>
#include <string>

/// The results store cannot be opened, read or written; the message names the file and
/// says why. Busy() tells a store that another writer held past the wait apart from one
/// that is damaged, full or not ours; Lost() a server that could not be reached; Refused()
/// a row the store will never take for what it holds, from one it cannot take now.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message, bool busy = false, bool lost = false, bool refused = false)
        : std::runtime_error(message)
        , m_busy(busy)
        , m_lost(lost)
        , m_refused(refused)
    {
    }
    /// Another writer held the database for longer than the store waits.
    bool Busy() const { return m_busy; }
    /// The server could not be reached or went away (the store may answer again later).
    bool Lost() const { return m_lost; }
    /// The store refused the row itself (a constraint, a value it cannot take): it will not
    /// take it later either, while it may take others.
    bool Refused() const { return m_refused; }

private:
    bool m_busy { false };
    bool m_lost { false };
    bool m_refused { false };
};
