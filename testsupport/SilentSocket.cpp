/*
 * Listens where a PostgreSQL client would look for its server and holds the connections it accepts
 * without reading or writing. Callers moves waiting connections into m_callers, WaitForCaller
 * polls and then relies on it, and Close, which the destructor runs too, ends them all.
 */
#include "testsupport/SilentSocket.h"

#include "testsupport/PostgresServer.h"

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentSocket::SilentSocket()
{
    std::string path = m_folder.Path(PostgresServer::SocketName());
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit as well, so a path exactly as long as sun_path is refused.
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("the socket path " + path + " is too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Non-blocking, so the accept loop in Callers ends when no connection is waiting.
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0)
        throw std::runtime_error("cannot listen at " + path + ": " + std::strerror(errno));
}

SilentSocket::~SilentSocket()
{
    Close();
}

int SilentSocket::Callers()
{
    if (m_listener < 0)
        return static_cast<int>(m_callers.size());
    for (int caller; (caller = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        m_callers.push_back(caller);
    return static_cast<int>(m_callers.size());
}

bool SilentSocket::WaitForCaller(int seconds)
{
    // Only a caller not counted before is good enough: with one already held, this waits for the
    // second.
    std::size_t before = m_callers.size();
    if (static_cast<std::size_t>(Callers()) > before)
        return true;
    if (m_listener < 0)
        return false;
    pollfd socket { m_listener, POLLIN, 0 };
    if (::poll(&socket, 1, seconds * 1000) <= 0)
        return false;
    return static_cast<std::size_t>(Callers()) > before;
}

void SilentSocket::Close()
{
    for (int caller : m_callers)
        ::close(caller);
    m_callers.clear();
    if (m_listener < 0)
        return;
    ::close(m_listener);
    // Marks the socket as closed, so a second Close does nothing more and Callers stops accepting.
    m_listener = -1;
    ::unlink(m_folder.Path(PostgresServer::SocketName()).c_str());
}
