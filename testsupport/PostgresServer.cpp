/*
 * Runs a private PostgreSQL cluster by starting the server's own command-line programs as child
 * processes. Both constructors fill the data folder, one with initdb and the other by copying a
 * primary, and end in Start. Stop and Start may then alternate, with m_running telling them and
 * the destructor whether there is a server to act on. Run carries these commands and turns a
 * failure into an exception holding the program's output, while SQL goes through a PostgresSession
 * opened for each call.
 */
#include "testsupport/PostgresServer.h"

#include "testsupport/PostgresSession.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;

std::string Slurp(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::filesystem::path PostgresServer::Programs()
{
    // Debian keeps them out of $PATH, one folder per major version; the newest wins.
    std::filesystem::path newest;
    // With an error code a missing folder gives an empty loop, so the caller gets the setup hint
    // below and not a filesystem_error.
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        std::filesystem::path bin = version.path() / "bin";
        if (std::filesystem::exists(bin / "pg_ctl") && (newest.empty() || bin > newest))
            newest = bin;
    }
    if (newest.empty())
        throw std::runtime_error(
            "no PostgreSQL server programs under /usr/lib/postgresql (run scripts/setup)");
    return newest;
}

void PostgresServer::Run(const std::string& program, const std::vector<std::string>& args) const
{
    // Both strings are built before the fork, so a throw from Programs() happens in the parent.
    // O_TRUNC keeps only the latest run's output in the file.
    std::string log = (m_folder.Root() / (program + ".out")).string();
    std::string path = (Programs() / program).string();
    pid_t child = fork();
    if (child == 0) {
        int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // The group goes first: once setuid has given up root, setgid would be refused. _exit
        // skips the exit handlers and stdio buffers copied from the parent.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        std::vector<char*> argv { const_cast<char*>(path.c_str()) };
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // initdb takes the cluster's locale from the environment, so this fixes the sort order as
        // well as the language of the messages.
        setenv("LC_ALL", "C", 1);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails; the non-zero status makes the parent throw.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed: " + Slurp(log));
}

PostgresServer::PostgresServer(PostgresSettings settings)
    : m_settings(std::move(settings))
{
    // Run drops root for nobody, who could not enter or write the folder that mkdtemp made private
    // to root.
    if (geteuid() == 0 && chown(m_folder.Root().c_str(), kNobody, kNobody) != 0)
        throw std::runtime_error("cannot give " + m_folder.Root().string() + " to nobody");
    Run("initdb", { "-D", DataFolder(), "-U", "postgres", "--auth=trust", "--no-sync", "-E", "UTF8" });
    // Streaming to a standby needs a replication entry for the socket.
    std::ofstream(DataFolder() + "/pg_hba.conf", std::ios::app) << "local replication all trust\n";
    Start();
}

PostgresServer::PostgresServer(const std::string& primarySocket, PostgresSettings settings)
    : m_settings(std::move(settings))
{
    if (geteuid() == 0 && chown(m_folder.Root().c_str(), kNobody, kNobody) != 0)
        throw std::runtime_error("cannot give " + m_folder.Root().string() + " to nobody");
    // The primary must be up; it lets this in by the replication line its constructor added to
    // pg_hba.conf.
    Run("pg_basebackup", { "-D", DataFolder(), "-R", "-X", "stream", "-h", primarySocket, "-U", "postgres" });
    Start();
}

PostgresServer::~PostgresServer()
{
    if (!m_running)
        return;
    // An exception must not leave a destructor. The stop comes before m_folder, a member, removes
    // the files.
    try {
        Run("pg_ctl", { "stop", "-D", DataFolder(), "-m", "immediate", "-w" });
    } catch (const std::runtime_error&) {
    }
}

void PostgresServer::Start()
{
    if (m_running)
        return;
    // No TCP at all: the socket in our own folder only.
    std::string options = "-c listen_addresses='' -k " + SocketFolder() + " -c max_connections=100";
    // The last -c for a name wins, so "max_connections=20" here beats the 100 above.
    for (const std::string& setting : m_settings)
        options += " -c " + setting;
    // -w returns once the server takes connections; if it throws, m_running stays false.
    Run("pg_ctl",
        { "start", "-w", "-D", DataFolder(), "-l", (m_folder.Root() / "server.log").string(), "-o",
            options });
    m_running = true;
}

void PostgresServer::Stop()
{
    if (!m_running)
        return;
    std::error_code ignored;
    // pg_ctl finds the server by the pid file in the data folder, so it can still stop it without
    // the socket.
    std::filesystem::remove(m_folder.Root() / SocketName(), ignored);
    Run("pg_ctl", { "stop", "-D", DataFolder(), "-m", "immediate", "-w" });
    m_running = false;
}

void PostgresServer::Promote()
{
    Run("pg_ctl", { "promote", "-w", "-D", DataFolder() });
}

std::string PostgresServer::SocketName()
{
    // The server and libpq read PGPORT too, and neither Start nor Conninfo names a port, so it
    // must not change while the server runs. With 5433 the name is .s.PGSQL.5433.
    const char* port = std::getenv("PGPORT");
    return std::string(".s.PGSQL.") + (port != nullptr && *port != '\0' ? port : "5432");
}

std::string PostgresServer::Conninfo(const std::string& database) const
{
    return "host=" + SocketFolder() + " dbname=" + database + " user=postgres";
}

std::string PostgresServer::CreateDatabase()
{
    std::string name = "kolaris_" + std::to_string(++m_databases);
    Execute("CREATE DATABASE " + name);
    return name;
}

void PostgresServer::Execute(const std::string& sql, const std::string& database) const
{
    // The session closes with this statement, so a SET or a temporary table does not last until
    // the next call.
    PostgresSession(Conninfo(database)).Run(sql);
}

std::string PostgresServer::Query(const std::string& sql, const std::string& database) const
{
    return PostgresSession(Conninfo(database)).Run(sql);
}
