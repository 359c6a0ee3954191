/*
 * Opens an archive once, turns its little-endian directory into a name-sorted table, and serves
 * members from it as raw bytes, pictures or sounds. Opening runs in a fixed order: ReadHead learns
 * the file size, ReadDirectory checks entries against it, then sorting makes the binary search in
 * FindEntry valid. The loaders turn a name into an index with FindEntry, size a buffer with
 * MemberSize and fill it with ReadMember, which moves the shared file position. A failed opening
 * leaves m_file null and the table empty, so later lookups simply miss.
 */
#include "material/Resdatfile.h"

#include "module/log/Log.h"
#include "platform/Files.h"
#include "platform/RegularFile.h"
#include "platform/SoundPlayer.h"
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TImage.h"
#include "toolkit/TJPEGImage.h"
#include "toolkit/TPNGImage.h"
#include "toolkit/TMemoryStream.h"

#include <algorithm>
#include <array>

namespace {

// Size of the fixed part of an entry: the skipped word, the name's NUL, offset, size, type.
constexpr std::size_t kEntryOverhead = 17;

// Builds the value byte by byte, so neither the host's byte order nor the alignment of bytes
// matters: 01 02 00 00 gives 0x0201. The casts come before the shifts because a byte promoted to
// int could overflow when shifted by 24.
std::uint32_t ReadU32(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

// CP1250 lower case of every byte, taken once from the toolkit's case mapping: names are
// lower-cased by the thousand when an archive opens.
const std::array<char, 256>& LowerTable()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> lower {};
        for (int byte = 0; byte < 256; ++byte)
            lower[byte] = LowerChar(static_cast<char>(byte));
        return lower;
    }();
    return table;
}

// Both ReadEntry and FindEntry fold names through here; a different folding on either side would
// make stored names unfindable. The cast to unsigned char keeps bytes above 0x7F from becoming
// negative indexes.
AnsiString Lowered(const char* text, std::size_t length)
{
    const auto& lower = LowerTable();
    AnsiString name(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        name[i] = lower[static_cast<unsigned char>(text[i])];
    return name;
}

// The kind a writer left to the name: the extension of the last path component.
std::uint8_t TypeFromName(const AnsiString& lowerName)
{
    std::size_t component = lowerName.rfind('\\');
    component = component == AnsiString::npos ? 0 : component + 1;
    std::size_t dot = lowerName.rfind('.');
    // A dot before the last backslash belongs to a folder: in "folder.jpg\noextension" the dot is
    // at 6 and the component starts at 11, so the kind stays ResByExtension.
    if (dot == AnsiString::npos || dot < component)
        return ResByExtension;
    AnsiString extension = lowerName.substr(dot);
    if (extension == ".jpg" || extension == ".jpeg")
        return ResJpeg;
    if (extension == ".txt")
        return ResText;
    if (extension == ".wav")
        return ResWave;
    if (extension == ".bmp")
        return ResBitmap;
    return ResByExtension;
}

// A loose picture file, decoded by the kind its extension names: 1, or -1 when there is
// no such file or no image. Decoding errors reach the caller.
int LoadPictureFile(const AnsiString& path, TImage* image)
{
    if (!image || !FileExists(path))
        return -1;
    std::unique_ptr<TGraphic> graphic;
    AnsiString lower = LowerCase(path);
    // The length test guards the subtraction: with a shorter path size() - 4 would wrap round and
    // compare would throw. Whatever ends in neither ".bmp" nor ".png" is tried as a JPEG.
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0)
        graphic = std::make_unique<TBitmap>();
    else if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".png") == 0)
        graphic = std::make_unique<TPNGImage>();
    else
        graphic = std::make_unique<TJPEGImage>();
    // Decoding comes before Assign, so a file that raises an error leaves the image's picture as
    // it was; LoadGraphic does it the other way round.
    graphic->LoadFromFile(path);
    image->Picture().Assign(std::move(graphic));
    return 1;
}

AnsiString ArchiveText(const AnsiString& path)
{
    return Utf8ToCp1250("Archiwum ") + LogQuoted(Utf8ToCp1250(path));
}

} // namespace

// Does not report failure to the caller directly; Error() tells it afterwards from whether m_file
// is still held.
RESDATFILE::RESDATFILE(const AnsiString& path)
    : m_path(path)
{
    Open();
}

// Defined here because the header only forward-declares TMemoryStream, and destroying the
// unique_ptr needs the complete type.
RESDATFILE::~RESDATFILE() = default;

void RESDATFILE::Open()
{
    std::string reason;
    m_file = OpenRegularFile(std::string(m_path), FileAccess::Read, reason);
    if (!m_file) {
        // The archive opens before the context prepares the log; the reason must not be lost.
        LogInit(GapfillLogName);
        LogWrite(GapfillLogName,
            ArchiveText(m_path) + Utf8ToCp1250(" nie daje się otworzyć: ") + Utf8ToCp1250(reason) + ".");
        return;
    }
    std::vector<std::uint8_t> head;
    if (!ReadHead(head))
        return Reject("nie daje się odczytać");
    Skipped skipped;
    if (const char* fault = ReadDirectory(head, skipped))
        return Reject(fault);

    // Byte order by name is what lower_bound in FindEntry relies on. A stable sort keeps entries
    // of equal name in directory order, so the one stored first is the one found.
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [](const FILEENTRY& a, const FILEENTRY& b) { return a.name < b.name; });
    m_soundBuffer = std::make_unique<TMemoryStream>();
    if (skipped.count > 0) {
        LogInit(GapfillLogName);
        LogWrite(GapfillLogName,
            ArchiveText(m_path) + Utf8ToCp1250(": pominięto pozycje wskazujące poza koniec pliku (")
                + IntToStr(skipped.count) + Utf8ToCp1250(", pierwsza: ") + LogQuoted(skipped.first) + ").");
    }
}

// An empty file passes here, since reading 0 of 0 bytes counts as success; ReadDirectory then
// refuses it for having no count.
bool RESDATFILE::ReadHead(std::vector<std::uint8_t>& head)
{
    if (fseeko(m_file.get(), 0, SEEK_END) != 0)
        return false;
    off_t end = ftello(m_file.get());
    if (end < 0 || fseeko(m_file.get(), 0, SEEK_SET) != 0)
        return false;
    m_fileSize = static_cast<std::uint64_t>(end);
    head.resize(std::min<std::uint64_t>(m_fileSize, DirectoryLimit));
    return std::fread(head.data(), 1, head.size(), m_file.get()) == head.size();
}

const char* RESDATFILE::ReadDirectory(const std::vector<std::uint8_t>& head, Skipped& skipped)
{
    // A head shorter than DirectoryLimit is the whole file, so running past it means running past
    // the file's end; with a full head the limit is named instead.
    const char* pastData = head.size() == DirectoryLimit
        ? "katalog nie mieści się w pierwszych 262144 bajtach"
        : "katalog sięga poza koniec pliku";
    if (head.size() < 4)
        return pastData;
    std::int32_t count = static_cast<std::int32_t>(ReadU32(head.data()));
    if (count < 0)
        return "ujemna liczba pozycji katalogu";
    // Every entry needs at least kEntryOverhead bytes: refuse a count the bytes cannot hold
    // before reserving anything for it.
    if (static_cast<std::uint64_t>(count) * kEntryOverhead > head.size() - 4)
        return pastData;

    m_entries.reserve(count);
    std::size_t position = 4;
    for (std::int32_t i = 0; i < count; ++i) {
        FILEENTRY entry;
        if (!ReadEntry(head, position, entry))
            return pastData;
        // Added in 64 bits so that a large offset plus size cannot wrap below m_fileSize. A
        // negative size counts as 0, and data ending exactly at the end of the file is kept.
        if (std::uint64_t(entry.offset) + std::uint64_t(std::max(entry.size, 0)) > m_fileSize) {
            if (skipped.count++ == 0)
                skipped.first = entry.name;
            continue;
        }
        m_entries.push_back(std::move(entry));
    }
    return nullptr;
}

// For "a.txt" at position 4 the name starts at 8, its NUL is at 13, the fields start at 14 and the
// next entry at 4 + 5 + 17 = 26. On failure position stays where it was.
bool RESDATFILE::ReadEntry(const std::vector<std::uint8_t>& head, std::size_t& position, FILEENTRY& entry)
{
    std::size_t nameStart = position + 4;
    if (nameStart > head.size())
        return false;
    auto nul = std::find(head.begin() + nameStart, head.end(), 0);
    std::size_t nameLength = static_cast<std::size_t>(nul - head.begin()) - nameStart;
    // The 13 bytes are the NUL and three four-byte fields. When no NUL is found the name reaches
    // the end of head, so this test refuses that case too.
    if (nameStart + nameLength + 13 > head.size())
        return false;
    const std::uint8_t* fields = head.data() + nameStart + nameLength + 1;

    entry.name = Lowered(reinterpret_cast<const char*>(head.data() + nameStart), nameLength);
    entry.offset = ReadU32(fields);
    entry.size = static_cast<std::int32_t>(ReadU32(fields + 4));
    // The type takes four bytes in the directory, but just the first is used; kEntryOverhead steps
    // over all four.
    entry.type = fields[8];
    if (entry.type == ResByExtension)
        entry.type = TypeFromName(entry.name);
    position += nameLength + kEntryOverhead;
    return true;
}

// Drops entries already read as well as the file, so a half-read directory cannot be searched and
// Error() gives -1.
void RESDATFILE::Reject(const char* faultUtf8)
{
    m_entries.clear();
    m_file.reset();
    m_soundBuffer.reset();
    // The archive opens before the context prepares the log; the fault must not be lost.
    LogInit(GapfillLogName);
    LogWrite(
        GapfillLogName, ArchiveText(m_path) + Utf8ToCp1250(" odrzucone: ") + Utf8ToCp1250(faultUtf8) + ".");
}

int RESDATFILE::FindEntry(const AnsiString& name) const
{
    AnsiString key = Lowered(name.data(), name.size());
    auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key,
        [](const FILEENTRY& entry, const AnsiString& k) { return entry.name < k; });
    // lower_bound gives the first name not less than key, which may be a longer one: asking for
    // "kol_gapfill" lands on "kol_gapfill.txt", hence the equality test.
    if (found == m_entries.end() || found->name != key)
        return -1;
    return static_cast<int>(found - m_entries.begin());
}

std::size_t RESDATFILE::MemberSize(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return 0;
    return static_cast<std::size_t>(std::max(m_entries[index].size, 0));
}

bool RESDATFILE::ReadMember(int index, void* target)
{
    if (!m_file || index < 0 || index >= static_cast<int>(m_entries.size()))
        return false;
    std::size_t size = MemberSize(index);
    // Seeks on each call because the previous read left the position elsewhere. An empty member
    // succeeds with nothing read.
    if (fseeko(m_file.get(), static_cast<off_t>(m_entries[index].offset), SEEK_SET) != 0)
        return false;
    return std::fread(target, 1, size, m_file.get()) == size;
}

template <class Graphic>
int RESDATFILE::LoadGraphic(const AnsiString& name, TImage* image)
{
    int index = FindEntry(name);
    if (index < 0 || !image)
        return -1;
    TMemoryStream stream;
    stream.SetSize(MemberSize(index));
    // The bytes are read before the picture is touched, so a missing or unreadable member leaves
    // the previous picture in place.
    if (!ReadMember(index, stream.Memory()))
        return -1;
    // The picture holds the new, empty graphic before decoding, so a member that does not
    // decode leaves it empty rather than showing the previous picture.
    image->Picture().Assign(std::make_unique<Graphic>());
    image->Picture().Graphic()->LoadFromStream(stream);
    return 1;
}

int RESDATFILE::LoadJpeg(const AnsiString& name, TImage* image, bool fromDisk)
{
    return fromDisk ? LoadPictureFile(name, image) : LoadGraphic<TJPEGImage>(name, image);
}

int RESDATFILE::LoadBitmap(const AnsiString& name, TImage* image, bool fromDisk)
{
    try {
        return fromDisk ? LoadPictureFile(name, image) : LoadGraphic<TBitmap>(name, image);
    } catch (const EInvalidGraphic&) {
        // image is not null here: both loaders return -1 for a null image before they decode
        // anything.
        image->Picture().Assign(std::make_unique<TBitmap>());
        return 0;
    }
}

int RESDATFILE::PlayWave(const AnsiString& name, std::uint32_t flags, bool fromDisk)
{
    SoundPlayer& player = SoundPlayer::Current();
    if (fromDisk)
        return player.PlayFile(name, flags) ? 1 : -1;

    int index = FindEntry(name);
    if (index < 0)
        return -1;
    // An asynchronous sound may still be playing out of m_soundBuffer, so it must stop before the
    // buffer is resized and overwritten. The buffer is a member because the new sound may outlast
    // this call. It exists whenever FindEntry succeeds, as Open creates it for an accepted
    // archive.
    player.Stop();
    m_soundBuffer->SetSize(MemberSize(index));
    if (!ReadMember(index, m_soundBuffer->Memory()))
        return 0;
    return player.PlayMemory(m_soundBuffer->Memory(), m_soundBuffer->Size(), flags | SND_MEMORY) ? 1 : 0;
}
