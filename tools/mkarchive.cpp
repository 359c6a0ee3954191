// mkarchive: writes the module's resource archive from manifests of member names and
// files. Usage: mkarchive OUTPUT MANIFEST...
#include "tools/ArchiveWriter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: mkarchive OUTPUT MANIFEST...\n"
            "  each manifest line: member name<TAB>file (UTF-8)\n");
        return 2;
    }
    ArchiveWriter writer;
    bool ok = true;
    for (int i = 2; ok && i < argc; ++i)
        ok = writer.AddManifest(argv[i]);
    if (ok)
        ok = writer.Write(argv[1]);
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(argv[1], ignored);
        std::fprintf(stderr, "mkarchive: %s; no archive written\n", writer.Error().c_str());
        return 1;
    }
    return 0;
}
