#pragma once

#include "host/StoreAddress.h"

#include <filesystem>
#include <string>

/// Which results store the host uses: --store when given, else the `store=` line of the
/// configuration file, else the SQLite file in the application-data folder.
class StoreChoice {
public:
    /// $XDG_CONFIG_HOME/Orvane/Kolaris/kolaris.conf, else under $HOME/.config; empty
    /// when neither is set.
    static std::filesystem::path ConfigFile();

    /// option: the --store value (empty when not given); file: the default SQLite file.
    /// Throws std::invalid_argument naming the config file and its line when that line
    /// cannot be used.
    static StoreAddress Choose(const std::string& option, const std::filesystem::path& file);

    /// The store= value of config (empty when there is none, or no such file); lines are
    /// KEY=VALUE, `#` starts a comment line.
    static std::string ConfiguredStore(const std::filesystem::path& config);
};
