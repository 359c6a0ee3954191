#pragma once
// Test support: environment variables changed for one scope and given back afterwards.

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Remembers the value (or the absence) of every variable it is told of, the first time, and
/// puts each back when the object goes, whatever the test did to it in between.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    /// Remembers names now, so that changes made to them later by any means are undone.
    explicit ScopedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Remember(name);
    }
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    /// Sets name to value; a null value removes the variable.
    void Set(const char* name, const char* value)
    {
        Remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    void Remember(const char* name)
    {
        for (const auto& saved : m_saved) {
            if (saved.first == name)
                return;
        }
        const char* value = std::getenv(name);
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
