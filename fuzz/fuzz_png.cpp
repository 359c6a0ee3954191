// Feeds arbitrary bytes to the PNG decoder (the therapist's own pictures) and the Exif
// orientation reader of phone photos: each must decode or refuse, never crash, hang or read
// outside its input.
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/ExifOrientation.h"
#include "toolkit/TPNGImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TPNGImage png;
    try {
        png.LoadFromMemory(data, size);
        if (!png.Empty())
            (void)png.PixelAt(png.Width() - 1, png.Height() - 1);
    } catch (const EInvalidGraphic&) {
    }
    (void)ExifOrientation(data, size);
    return 0;
}
