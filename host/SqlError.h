#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

/// A database call that failed; the message is the engine's, the code SQLite's extended
/// result code (0 for the server's failures and for the host's own findings, such as a
/// foreign file). Lost tells a server that could not be reached or went away.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const std::string& message, int code = 0, bool lost = false)
        : std::runtime_error(message)
        , Code(code)
        , Lost(lost)
    {
    }
    /// The failure as an SQLite code of db's last call.
    static SqlError Last(sqlite3* db);

    int Code { 0 };
    bool Lost { false };
    /// Another writer held what the call needed past the wait.
    bool Busy { false };
    /// The engine refused the row itself for what it holds (a constraint, a value of a wrong
    /// type, range or size): trying it again will not help, unlike an outage (the connection
    /// lost, the disk full, the database locked or damaged).
    bool Refused { false };

    /// A refusal of the row found by the host itself.
    static SqlError Refusal(const std::string& message)
    {
        SqlError error(message);
        error.Refused = true;
        return error;
    }
};
