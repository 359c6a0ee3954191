/*
 * Fetches a named picture's bytes through the module's optional entry point and decodes them as a
 * JPEG.
 */
#include "host/ShippedPicture.h"

#include "host/ModuleLibrary.h"
#include "host/OwnPicture.h"
#include "toolkit/TGraphic.h"

namespace {

/// The picture format of the extension that is read.
constexpr std::int32_t kVersion { 1 };

} // namespace

std::unique_ptr<TGraphic> ShippedPicture(const ModuleLibrary& module, const std::string& name)
{
    if (module.GetShippedPicture == nullptr)
        return nullptr;
    std::int32_t size { 0 };
    const char* bytes = module.GetShippedPicture(kVersion, name.c_str(), &size);
    if (bytes == nullptr || size <= 0)
        return nullptr;
    // The size is above 0 here; a negative one would become a huge length in the cast.
    return DecodeJpeg(std::string_view(bytes, std::size_t(size)));
}
