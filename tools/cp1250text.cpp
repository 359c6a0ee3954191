// cp1250text: converts a UTF-8 text file to code page 1250 for the archive.
// Usage: cp1250text INPUT OUTPUT. Refuses (naming the line) a character CP1250 lacks,
// rather than let a '?' slip into the material.
#include "toolkit/SysUtils.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cp1250text INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cp1250text: cannot read '%s'\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AnsiString converted;
    if (!TryUtf8ToCp1250(text, converted)) {
        // Find the first line that fails, so the author knows where to look.
        std::size_t start = 0;
        for (int line = 1; start <= text.size(); ++line) {
            std::size_t end = text.find('\n', start);
            std::string_view part = std::string_view(text).substr(start, end - start);
            AnsiString ignored;
            if (!TryUtf8ToCp1250(part, ignored)) {
                std::fprintf(stderr, "cp1250text: %s:%d: a character code page 1250 cannot hold: %.*s\n",
                    argv[1], line, static_cast<int>(part.size()), part.data());
                break;
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        std::remove(argv[2]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cp1250text: cannot write '%s'\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
