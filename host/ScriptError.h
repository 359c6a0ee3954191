#pragma once

#include <stdexcept>
#include <string>

/// A script line the host cannot run; the message names the line and says what is wrong,
/// every piece of the script in it written out and cut as EchoText does, ready for the terminal.
class ScriptError : public std::runtime_error {
public:
    /// line: the script's line, from 1; what: what is wrong with it.
    ScriptError(int line, const std::string& what)
        : std::runtime_error("script line " + std::to_string(line) + ": " + what)
        , m_line(line)
    {
    }

    /// The script line the error is in.
    int Line() const { return m_line; }

private:
    int m_line;
};
