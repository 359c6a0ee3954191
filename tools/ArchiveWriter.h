#pragma once
// Packs loose files into the module's resource archive: a count, a directory of
// entries (four zero bytes, the CP1250 name and its NUL, offset, size, type) and then
// the member data, all little-endian, without compression.

#include "toolkit/Types.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class ArchiveWriter {
public:
    /// The reader takes the directory from the first 256 KiB of the file, so the count
    /// and every entry must fit there.
    static constexpr std::size_t MaxDirectoryBytes = 262144;

    /// Adds a member stored under utf8Name with the contents of the file at source.
    /// false, with Error() saying why, when the name is empty, cannot be written in
    /// CP1250, or equals an earlier member's name once both are lower-cased (the reader
    /// finds members case-insensitively, so one of the two could never be read).
    bool Add(std::string_view utf8Name, const std::filesystem::path& source);

    /// Reads a manifest: one member a line, "name<TAB>file", UTF-8; a relative file is
    /// taken from the manifest's folder; empty lines and lines starting with '#' are
    /// skipped. false with Error() (naming the manifest and line) on the first bad line.
    bool AddManifest(const std::filesystem::path& manifest);

    /// Writes the archive to target, members in the order they were added. false with
    /// Error() when the directory exceeds MaxDirectoryBytes, a source cannot be read or
    /// the archive would outgrow 32-bit offsets; after a false no file is left at target.
    bool Write(const std::filesystem::path& target);

    /// Bytes of the count and all directory entries for the members added so far.
    std::size_t DirectoryBytes() const;

    /// The type code a member gets from the extension of its lower-cased CP1250 name:
    /// 1 text (.txt), 2 JPEG (.jpg, .jpeg), 3 WAVE (.wav), 4 bitmap (.bmp), else 255.
    static BYTE TypeFromName(const AnsiString& name);

    /// Why the last failing call failed (UTF-8, for the terminal).
    const std::string& Error() const { return m_error; }

private:
    struct Member {
        AnsiString name; // CP1250, as stored
        std::string utf8Name;
        std::filesystem::path source;
    };

    bool Fail(std::string message);
    /// Every member's bytes, in order; false with Error() when one cannot be read or the
    /// archive would outgrow 32-bit offsets.
    bool ReadContents(std::vector<std::string>& contents);
    /// The count and all entries, for member data of these sizes placed after them.
    std::string Directory(const std::vector<std::string>& contents) const;

    std::vector<Member> m_members;
    std::map<AnsiString, std::string> m_lowerNames; // lower-cased CP1250 -> name as given
    std::string m_error;
};
