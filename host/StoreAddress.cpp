/*
 * Turns the text that names a store into an address, and an address into a name to show. Parse
 * tells a file from a server by the text's prefix or an equals sign, lets libpq check the server's
 * form and refuses a password. Name parses the kept connection string again and prints a fixed
 * choice of its options.
 */
#include "host/StoreAddress.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace {

struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};
using Options = std::unique_ptr<PQconninfoOption, OptionsFree>;

/// The connection string read by libpq. Throws std::invalid_argument.
Options ParsedOptions(const std::string& conninfo)
{
    char* error = nullptr;
    Options options(PQconninfoParse(conninfo.c_str(), &error));
    if (!options) {
        std::string why = error != nullptr ? error : "out of memory";
        // The text was copied into why first, since libpq allocated it and it is gone after this
        // call.
        PQfreemem(error);
        while (!why.empty() && why.back() == '\n')
            why.pop_back();
        throw std::invalid_argument("the store's connection string cannot be read: " + why);
    }
    return options;
}

bool StartsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

} // namespace

StoreAddress StoreAddress::Parse(const std::string& text)
{
    if (StartsWith(text, "sqlite:")) {
        // 7 is the length of "sqlite:", so "sqlite:/srv/a.db" leaves "/srv/a.db".
        std::string path = text.substr(7);
        if (path.empty())
            throw std::invalid_argument("the store \"sqlite:\" names no file");
        return StoreAddress(std::filesystem::path(path));
    }
    bool uri = StartsWith(text, "postgresql://") || StartsWith(text, "postgres://");
    if (!uri && text.find('=') == std::string::npos)
        throw std::invalid_argument("the store \"" + text
            + "\" is neither sqlite:PATH nor a PostgreSQL connection string (host=… dbname=…) or URI "
              "(postgresql://…)");
    Options options = ParsedOptions(text);
    // The array ends at a null keyword. A password inside a URI lands in the same option as
    // password=, so both forms are caught.
    for (PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
        if (std::string(option->keyword) == "password" && option->val != nullptr)
            throw std::invalid_argument("the store's connection string carries a password; keep it in "
                                        "~/.pgpass, a passfile= or a service file (PGSERVICEFILE) instead");
    }
    StoreAddress address;
    address.m_conninfo = text;
    return address;
}

std::string StoreAddress::Name() const
{
    if (!Server())
        return m_file.string();
    Options options = ParsedOptions(m_conninfo);
    std::string name = "PostgreSQL";
    const char* shown[] = { "service", "host", "hostaddr", "port", "dbname", "user", "sslmode" };
    for (const char* keyword : shown) {
        // Options come out in the order of shown, not of the text. One that was not given has a
        // null val, so a default port is not printed.
        for (PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
            if (std::string(option->keyword) == keyword && option->val != nullptr && *option->val != '\0')
                name += std::string(" ") + keyword + "=" + option->val;
        }
    }
    return name;
}
