#pragma once
// Test helper: a member's bytes straight from the archive.

#include "material/Resdatfile.h"

#include <cstdint>
#include <vector>

/// The bytes of member name (any letter case); empty when the archive lacks it or the
/// file no longer holds them.
inline std::vector<std::uint8_t> ArchiveMember(RESDATFILE& archive, const AnsiString& name)
{
    int index = archive.FindEntry(name);
    if (index < 0)
        return {};
    std::vector<std::uint8_t> bytes(archive.MemberSize(index));
    if (!archive.ReadMember(index, bytes.data()))
        return {};
    return bytes;
}
