/*
 * Collects named source files and writes them as one archive with a directory in front. Add checks
 * and records a name without opening its file, and AddManifest feeds Add line by line. Write then
 * checks the directory size, reads all the sources, builds the directory from their sizes and puts
 * both into a temporary file that is renamed to the target. Failures go through Fail, which keeps
 * the message for Error().
 */
#include "tools/ArchiveWriter.h"

#include "toolkit/SysUtils.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace {

// Least significant byte first whatever the host's byte order: 0x0102 is stored as 02 01 00 00.
void PutInt32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Every entry holds four unused bytes, the name, its NUL and three 32-bit fields.
std::size_t EntryBytes(const AnsiString& name)
{
    return name.size() + 17;
}

} // namespace

// Returns false so that a caller can record the message and leave in one statement.
bool ArchiveWriter::Fail(std::string message)
{
    m_error = std::move(message);
    return false;
}

BYTE ArchiveWriter::TypeFromName(const AnsiString& name)
{
    AnsiString lower = LowerCase(name);
    std::size_t lastPart = lower.find_last_of("\\/");
    std::size_t dot = lower.rfind('.');
    // A dot before the last separator belongs to a folder: in "dir.jpg\file" the dot is at 3 and
    // the separator at 7, so there is no extension.
    if (dot == AnsiString::npos || (lastPart != AnsiString::npos && dot < lastPart))
        return 255;
    AnsiString extension = lower.substr(dot);
    if (extension == ".txt")
        return 1;
    if (extension == ".jpg" || extension == ".jpeg")
        return 2;
    if (extension == ".wav")
        return 3;
    if (extension == ".bmp")
        return 4;
    return 255;
}

bool ArchiveWriter::Add(std::string_view utf8Name, const std::filesystem::path& source)
{
    if (utf8Name.empty())
        return Fail("empty member name for '" + source.string() + "'");
    AnsiString name;
    // Names are stored NUL-terminated, so a NUL inside one would end it early and shift the fields
    // read after it.
    if (!TryUtf8ToCp1250(utf8Name, name) || name.find('\0') != AnsiString::npos)
        return Fail("member name '" + std::string(utf8Name) + "' cannot be written in code page 1250");
    AnsiString lower = LowerCase(name);
    // When the key exists, emplace leaves the earlier entry in place, so it->second is the first
    // spelling and can be quoted in the message.
    auto [it, inserted] = m_lowerNames.emplace(lower, std::string(utf8Name));
    if (!inserted)
        return Fail("member name '" + std::string(utf8Name) + "' is the same as '" + it->second
            + "' when letter case is ignored");
    m_members.push_back({ std::move(name), std::string(utf8Name), source });
    return true;
}

bool ArchiveWriter::AddManifest(const std::filesystem::path& manifest)
{
    std::ifstream in(manifest, std::ios::binary);
    if (!in)
        return Fail("cannot read manifest '" + manifest.string() + "'");
    // For a manifest given as a bare file name this is empty, and relative sources then resolve
    // against the working directory.
    std::filesystem::path folder = manifest.parent_path();
    std::string line;
    // The number also advances on skipped lines, so errors show the line as an editor counts it.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        // The first tab separates the two parts, so a name cannot contain one but a file path can.
        // An empty name passes here and is refused by Add.
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab + 1 == line.size())
            return Fail(manifest.string() + ":" + std::to_string(number) + ": expected 'name<TAB>file'");
        std::filesystem::path source = line.substr(tab + 1);
        if (source.is_relative())
            source = folder / source;
        // The new message is built from m_error before Fail replaces it. Members from earlier
        // lines stay added after a failure.
        if (!Add(std::string_view(line).substr(0, tab), source))
            return Fail(manifest.string() + ":" + std::to_string(number) + ": " + m_error);
    }
    return true;
}

std::size_t ArchiveWriter::DirectoryBytes() const
{
    // Starts with the 4 bytes of the member count, which are there even with no members.
    std::size_t bytes = 4;
    for (const Member& member : m_members)
        bytes += EntryBytes(member.name);
    return bytes;
}

bool ArchiveWriter::ReadContents(std::vector<std::string>& contents)
{
    contents.assign(m_members.size(), {});
    // Summed in 64 bits so that the total cannot wrap before it is compared with the 32-bit limit.
    std::uint64_t end = DirectoryBytes();
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        if (!ReadWholeFile(m_members[i].source, contents[i]))
            return Fail("cannot read '" + m_members[i].source.string() + "' for member '"
                + m_members[i].utf8Name + "'");
        end += contents[i].size();
    }
    // Keeping the whole archive within the signed 32-bit range is what makes the narrowing casts
    // in Directory lossless.
    if (end > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return Fail("the archive would take " + std::to_string(end) + " bytes, past 32-bit offsets");
    return true;
}

// Expects contents to run parallel to m_members and to have passed ReadContents, which bounds the
// sizes and offsets.
std::string ArchiveWriter::Directory(const std::vector<std::string>& contents) const
{
    std::string directory;
    directory.reserve(DirectoryBytes());
    PutInt32(directory, static_cast<std::uint32_t>(m_members.size()));
    // Member data follow the directory in the order of its entries.
    std::uint32_t offset = static_cast<std::uint32_t>(DirectoryBytes());
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        PutInt32(directory, 0);
        directory += m_members[i].name;
        directory.push_back('\0');
        PutInt32(directory, offset);
        PutInt32(directory, static_cast<std::uint32_t>(contents[i].size()));
        PutInt32(directory, TypeFromName(m_members[i].name));
        // An empty member does not move the offset, so it shares its offset with the next one.
        offset += static_cast<std::uint32_t>(contents[i].size());
    }
    return directory;
}

bool ArchiveWriter::Write(const std::filesystem::path& target)
{
    std::error_code ignored;
    // A refused archive must not leave an older one behind for the build to pick up.
    std::filesystem::remove(target, ignored);

    if (DirectoryBytes() > MaxDirectoryBytes)
        return Fail("the directory takes " + std::to_string(DirectoryBytes()) + " bytes, over the "
            + std::to_string(MaxDirectoryBytes) + " the reader reads; use fewer or shorter names");
    // All sources are held in memory before any output is opened, so an unreadable one fails
    // without creating the partial file.
    std::vector<std::string> contents;
    if (!ReadContents(contents))
        return false;
    std::string directory = Directory(contents);

    // Written beside the target and renamed, so a reader never sees half an archive.
    std::filesystem::path partial = target;
    partial += ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(directory.data(), static_cast<std::streamsize>(directory.size()));
    for (const std::string& data : contents)
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffered bytes, so a late write error shows in the stream state before
    // the rename is decided.
    out.close();
    std::error_code renamed;
    if (out)
        std::filesystem::rename(partial, target, renamed);
    if (!out || renamed) {
        std::filesystem::remove(partial, ignored);
        return Fail("cannot write '" + target.string() + "'");
    }
    return true;
}
