// Any bytes as an archive file: the reader must never read outside them, must find every
// entry it lists, and the material loader must cope with whatever the archive holds.

#include "fuzz/MemoryArchive.h"
#include "material/MaterialLoader.h"
#include "material/Memistream.h"
#include "material/Resdatfile.h"
#include "material/ResourceCheck.h"
#include "model/Cvektorkategorii.h"
#include "toolkit/EConvertError.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryArchive file;
    if (!file.Write(data, size))
        return 0;

    RESDATFILE reader(file.Path());
    const std::vector<FILEENTRY>& entries = reader.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && entries[i].name < entries[i - 1].name)
            __builtin_trap();
        int found = reader.FindEntry(entries[i].name);
        if (found < 0 || entries[found].name != entries[i].name)
            __builtin_trap();
        std::size_t length = reader.MemberSize(static_cast<int>(i));
        if (entries[i].offset + std::uint64_t(length) > size)
            __builtin_trap();
        std::vector<char> bytes(length);
        if (!reader.ReadMember(static_cast<int>(i), bytes.data()))
            __builtin_trap();
        // With duplicate names the stream may come from any one of them.
        memistream stream(reader, entries[i].name, false);
        if (static_cast<std::size_t>(stream.Size()) != reader.MemberSize(found))
            __builtin_trap();
    }
    if (reader.Error() != 0 && !entries.empty())
        __builtin_trap();

    CVektorKategorii material;
    try {
        LoadMaterial(reader, material);
    } catch (const EConvertError&) {
    }
    MissingResourcesText(reader, material);
    return 0;
}
