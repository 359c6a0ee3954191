#pragma once
// Test support: a server address that takes callers and answers nothing.

#include "testsupport/TempFolder.h"

#include <string>
#include <vector>

/// A Unix socket named as a PostgreSQL server's would be, in a folder of its own, that
/// accepts connections and never answers them. A client of the server that comes here
/// waits for the server's first word, so a test knows where the client is and holds it there
/// until Close; listed last among a client's hosts, it is where a client comes that has
/// passed over all the others.
class SilentSocket {
public:
    /// Listens at once. Throws std::runtime_error when the socket cannot be made.
    SilentSocket();
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    /// The folder of the socket (a conninfo's host).
    std::string SocketFolder() const { return m_folder.Root().string(); }
    /// Waits until a caller has come; false when none came within seconds. The caller waits
    /// on until Close.
    bool WaitForCaller(int seconds);
    /// How many callers have come so far, without waiting.
    int Callers();
    /// Lets every caller go (each reads the end of the connection) and takes the socket away,
    /// so the address is not there any more.
    void Close();

private:
    TempFolder m_folder { "pg_silent" };
    int m_listener { -1 };
    std::vector<int> m_callers;
};
