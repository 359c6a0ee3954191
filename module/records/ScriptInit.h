#pragma once
// What the module is, as the host reads it: three NUL-padded CP1250 texts in 160 bytes.

#include <cstddef>

/// Filled by the module's GetScriptInfo for the host, which lists the module by it; every
/// byte after a text's NUL up to the end of its field is zero.
struct SCRIPT_INIT {
    char Group[50]; ///< the suite's group the module belongs to
    char Title[80]; ///< the module's title shown to the therapist
    char Code[30];  ///< the module's short code
};

static_assert(sizeof(SCRIPT_INIT) == 160);
static_assert(offsetof(SCRIPT_INIT, Group) == 0);
static_assert(offsetof(SCRIPT_INIT, Title) == 50);
static_assert(offsetof(SCRIPT_INIT, Code) == 130);
