#pragma once

#include "platform/FileHandle.h"
#include "toolkit/Types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class TImage;
class TMemoryStream;

/// Kinds of archive member, as the directory records them.
inline constexpr std::uint8_t ResText = 1;
inline constexpr std::uint8_t ResJpeg = 2;
inline constexpr std::uint8_t ResWave = 3;
inline constexpr std::uint8_t ResBitmap = 4;
/// Stored by writers that leave the kind to the name's extension.
inline constexpr std::uint8_t ResByExtension = 255;

/// One directory entry of the archive in memory.
struct FILEENTRY {
    AnsiString name;          ///< member name, lower-cased (CP1250)
    std::int32_t size = 0;    ///< length in bytes as stored; a negative value reads as empty
    std::uint32_t offset = 0; ///< position of the first byte from the start of the file
    std::uint8_t type = 0;    ///< kind of member (Res* above)
};

/// Read-only reader of the module's archive: it opens the file once, keeps its directory
/// in memory sorted by name, and serves members by name (any letter case). Operations of
/// one reader share the file position and must not overlap.
///
/// The reader never reads outside what the file holds. A directory that does not lie wholly
/// within the first DirectoryLimit bytes and within the file, or that has a negative count,
/// rejects the whole archive: the reader is then in its error state as if the file were
/// missing, and one log line names the file and the fault. A single entry whose data would
/// lie past the end of the file is left out of the directory (so it reads as missing), and
/// one log line names the file, how many entries were left out and the first of them.
class RESDATFILE {
public:
    /// The count and the whole directory must lie within this many bytes from the start.
    static constexpr std::size_t DirectoryLimit = 262144;

    /// Opens and indexes the archive at path (a file-system path).
    explicit RESDATFILE(const AnsiString& path);
    ~RESDATFILE();
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;

    /// 0 when the archive opened, -1 when it could not be opened or was rejected (a
    /// rejected archive lets its file go, so the open file alone says which).
    int Error() const { return m_file ? 0 : -1; }
    /// The archive path given at construction.
    const AnsiString& Path() const { return m_path; }
    /// The directory, sorted byte-wise by name.
    const std::vector<FILEENTRY>& Entries() const { return m_entries; }

    /// Index of the member called name (letter case ignored, CP1250), or -1.
    int FindEntry(const AnsiString& name) const;

    /// Bytes member index holds (0 for a negative stored size or a bad index).
    std::size_t MemberSize(int index) const;
    /// Reads member index (MemberSize bytes) into target. False when the index is bad or
    /// the file no longer holds the bytes.
    bool ReadMember(int index, void* target);

    /// Puts a JPEG picture into the image: 1 when loaded, -1 when not found (or no image).
    /// A member that does not decode raises EInvalidGraphic to the caller and leaves the
    /// picture empty. With fromDisk, name is a loose file's path and the archive is not
    /// consulted; the file is decoded as a bitmap when it ends in ".bmp", else as a JPEG.
    int LoadJpeg(const AnsiString& name, TImage* image, bool fromDisk);

    /// Puts a bitmap into the image: 1 when loaded, 0 when found but not decodable (the
    /// picture then holds an empty bitmap), -1 when not found.
    int LoadBitmap(const AnsiString& name, TImage* image, bool fromDisk);

    /// Plays a WAVE sound with the sound player's flags (SND_ASYNC returns at once), first
    /// stopping any sound still playing. From the archive: -1 when the member is missing,
    /// else 1 when the sound started and 0 when it did not. From disk: 1, or -1 on failure.
    int PlayWave(const AnsiString& name, std::uint32_t flags, bool fromDisk);

private:
    /// Entries left out because their data lies past the end of the file.
    struct Skipped {
        std::size_t count = 0;
        AnsiString first;
    };

    void Open();
    /// Learns the file's size and reads the bytes that must hold the directory.
    bool ReadHead(std::vector<std::uint8_t>& head);
    /// Fills the entries from head; the fault (UTF-8) that rejects the archive, or null.
    const char* ReadDirectory(const std::vector<std::uint8_t>& head, Skipped& skipped);
    /// Reads the entry at position and moves past it; false when it runs past head.
    static bool ReadEntry(const std::vector<std::uint8_t>& head, std::size_t& position, FILEENTRY& entry);
    void Reject(const char* faultUtf8);
    /// Reads member name into the image as a new Graphic: 1, or -1 when there is no such
    /// member or no image. Decoding errors reach the caller.
    template <class Graphic>
    int LoadGraphic(const AnsiString& name, TImage* image);

    AnsiString m_path;
    std::vector<FILEENTRY> m_entries;
    FileHandle m_file;
    std::uint64_t m_fileSize = 0;
    /// Reused for every sound played from the archive; exists only while the file is open.
    std::unique_ptr<TMemoryStream> m_soundBuffer;
};
