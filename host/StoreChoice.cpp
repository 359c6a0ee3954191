/*
 * Picks the store from the option, the configuration file or the default file, in that order.
 * Choose takes the first that is not empty and has StoreAddress::Parse read it; the default path
 * needs no parsing.
 */
#include "host/StoreChoice.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

std::string Trimmed(const std::string& text)
{
    // The carriage return counts as a blank, so a file with CRLF line ends reads the same.
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::filesystem::path StoreChoice::ConfigFile()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    // A relative $XDG_CONFIG_HOME is to be ignored.
    if (config != nullptr && *config == '/')
        folder = config;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        folder = std::filesystem::path(home) / ".config";
    if (folder.empty())
        return {};
    return folder / "Orvane" / "Kolaris" / "kolaris.conf";
}

std::string StoreChoice::ConfiguredStore(const std::filesystem::path& config)
{
    // A missing file is no error: the first getline fails and the result stays empty.
    std::ifstream in(config);
    std::string line;
    std::string store;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t equals = line.find('=');
        // The first equals sign splits the line, so "store=host=db" gives "host=db". A later
        // store= line replaces an earlier one, even with an empty value.
        if (equals != std::string::npos && Trimmed(line.substr(0, equals)) == "store")
            store = Trimmed(line.substr(equals + 1));
    }
    return store;
}

StoreAddress StoreChoice::Choose(const std::string& option, const std::filesystem::path& file)
{
    if (!option.empty())
        return StoreAddress::Parse(option);
    std::filesystem::path config = ConfigFile();
    std::string configured = config.empty() ? std::string() : ConfiguredStore(config);
    if (configured.empty())
        return StoreAddress(file);
    // Only the config's text gets the path added; a bad option throws Parse's own message.
    try {
        return StoreAddress::Parse(configured);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("the store= line of " + config.string() + ": " + error.what());
    }
}
