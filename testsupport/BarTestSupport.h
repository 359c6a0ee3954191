#pragma once
// Fixtures for the control bar's tests: a headless application with one form, an archive
// of small clock tiles written by the test, and a pixel reader for rendered pictures.

#include "controlbar/ClockFrames.h"
#include "testsupport/PngPicture.h"
#include "testsupport/TestArchive.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <cairo.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace bartest {

/// A 24-bit uncompressed bitmap of side x side pixels in one colour (r, g, b).
inline std::string SolidBmp(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    const int rowBytes = (side * 3 + 3) / 4 * 4;
    const int dataSize = rowBytes * side;
    std::string out;
    auto put16 = [&](std::uint16_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    auto put32 = [&](std::uint32_t v) { TestArchive::PutU32(out, v); };
    out += "BM";
    put32(54 + dataSize);
    put32(0);
    put32(54);
    put32(40);
    put32(side);
    put32(side);
    put16(1);
    put16(24);
    put32(0);
    put32(dataSize);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            out += char(b);
            out += char(g);
            out += char(r);
        }
        out.append(rowBytes - side * 3, '\0');
    }
    return out;
}

/// An archive holding every clock tile the frame table names (tiles that show time left in
/// blue, used-up ones in white, so a composed dial shows its share) and the speaker.
inline std::string WriteClockArchive(const std::string& fileName)
{
    TestArchive archive;
    std::set<std::string> names;
    for (int f = 0; f < kClockFrameCount; ++f) {
        for (int t = 0; t < kClockTileCount; ++t)
            names.insert(ClockTileName(f, t));
    }
    for (const std::string& name : names) {
        bool full = name.substr(name.size() - 6, 2) == "3C" || name[10] <= '3';
        archive.Add(name, full ? SolidBmp(4, 0, 0, 255) : SolidBmp(4, 255, 255, 255));
    }
    auto path = (std::filesystem::temp_directory_path() / fileName).string();
    archive.Write(path);
    return path;
}

/// The colour (0x00BBGGRR) of a pixel of a PNG file, or 0xFFFFFFFF when unreadable.
inline std::uint32_t PngPixel(const std::string& path, int x, int y)
{
    return PngPicture(path).At(x, y);
}

inline std::string OutputPath(const std::string& name)
{
    return std::string(ZAP_TEST_OUTPUT_DIR) + "/" + name;
}

/// A headless application with one borderless form of the given client size.
struct HeadlessForm {
    Simulation* backend;
    std::unique_ptr<TForm> form;

    HeadlessForm(int width, int height)
        : backend(&Application->UseHeadless())
        , form(std::make_unique<TForm>(nullptr))
    {
        backend->SetScreenSize(width, height);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, width, height);
    }
};

} // namespace bartest
