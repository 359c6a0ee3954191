#include "host/ShippedPicture.h"

#include "host/ModuleLibrary.h"
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/TJPEGImage.h"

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
    auto picture = std::make_unique<TJPEGImage>();
    try {
        picture->LoadFromMemory(bytes, std::size_t(size));
    } catch (const EInvalidGraphic&) {
        return nullptr;
    }
    return picture;
}
