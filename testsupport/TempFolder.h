#pragma once
// Test support: a folder of a test's own, gone with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

/// Makes the empty, private folder /tmp/<prefix>_XXXXXX (a name no other run has), and removes
/// it with all it holds when the object goes. Throws std::runtime_error when /tmp refuses it.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "zap_test")
    {
        std::string pattern = "/tmp/" + prefix + "_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a folder like " + pattern);
        m_root = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder itself.
    const std::filesystem::path& Root() const { return m_root; }
    /// A path inside the folder.
    std::string Path(const std::string& name) const { return (m_root / name).string(); }

private:
    std::filesystem::path m_root;
};
