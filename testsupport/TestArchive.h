#pragma once
// Writes small archives in the reader's format for tests, fuzz seeds and benchmarks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

/// Builds an archive image: the count, the directory, then the members' bytes in the
/// order they were added.
class TestArchive {
public:
    /// Adds a member; type 255 lets the reader take the kind from the name.
    TestArchive& Add(std::string name, std::string bytes, std::uint8_t type = 255)
    {
        m_members.push_back({ std::move(name), std::move(bytes), type });
        return *this;
    }

    /// The whole archive file.
    std::string Bytes() const
    {
        std::size_t directory = 4;
        for (const Member& member : m_members)
            directory += member.name.size() + 17;
        std::string out;
        PutU32(out, static_cast<std::uint32_t>(m_members.size()));
        std::size_t offset = directory;
        for (const Member& member : m_members) {
            PutU32(out, 0);
            out += member.name;
            out += '\0';
            PutU32(out, static_cast<std::uint32_t>(offset));
            PutU32(out, static_cast<std::uint32_t>(member.bytes.size()));
            PutU32(out, member.type);
            offset += member.bytes.size();
        }
        for (const Member& member : m_members)
            out += member.bytes;
        return out;
    }

    /// Writes the whole archive to path, replacing what is there.
    void Write(const std::string& path) const { WriteFile(path, Bytes()); }

    /// Writes bytes to path as they are, replacing what is there.
    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    /// Appends value little-endian, as the archive stores its numbers.
    static void PutU32(std::string& out, std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            out += static_cast<char>((value >> shift) & 0xFF);
    }

private:
    struct Member {
        std::string name;
        std::string bytes;
        std::uint8_t type;
    };
    std::vector<Member> m_members;
};

/// A throw-away file in /tmp holding an archive, removed when this object goes; for
/// measurements that open the same archive again and again.
class TestArchiveFile {
public:
    explicit TestArchiveFile(const TestArchive& archive)
    {
        char pattern[] = "/tmp/test_archive_XXXXXX";
        int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        m_path = pattern;
        archive.Write(m_path);
    }
    ~TestArchiveFile() { std::remove(m_path.c_str()); }
    TestArchiveFile(const TestArchiveFile&) = delete;
    TestArchiveFile& operator=(const TestArchiveFile&) = delete;

    /// Where the archive lies.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
