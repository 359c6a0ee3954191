#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

/// What the shell command prints on its standard output (empty when it cannot be started).
inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> chunk {};
    for (std::size_t got; pipe && (got = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;)
        out.append(chunk.data(), got);
    return out;
}
