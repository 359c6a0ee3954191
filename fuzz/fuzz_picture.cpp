// Feeds arbitrary bytes to the bitmap and JPEG decoders: each must either decode or raise
// EInvalidGraphic, never crash, hang or read outside its input.
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TJPEGImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromMemory(data, size);
        if (!bitmap.Empty())
            (void)bitmap.PixelAt(bitmap.Width() - 1, bitmap.Height() - 1);
    } catch (const EInvalidGraphic&) {
    }
    TJPEGImage jpeg;
    try {
        jpeg.LoadFromMemory(data, size);
    } catch (const EInvalidGraphic&) {
    }
    // The same bytes at a reduced scale, as a preview reads them.
    TJPEGImage small;
    small.SetScaleBox(16);
    try {
        small.LoadFromMemory(data, size);
        if (!small.Empty())
            (void)small.PixelAt(small.Width() - 1, small.Height() - 1);
    } catch (const EInvalidGraphic&) {
    }
    return 0;
}
