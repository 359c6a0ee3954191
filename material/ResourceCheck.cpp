/*
 * Finds exercise pictures that cannot be shown and logs them as one message. For each exercise a
 * file in the own folder decides first; without one, the archive is searched for the "v:\" name
 * and then for the "fot\" name. Picture names stay in CP1250 and become UTF-8 only to form a file
 * path.
 */
#include "material/ResourceCheck.h"

#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "module/log/Log.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TJPEGImage.h"

#include <algorithm>
#include <exception>

namespace {

// Whether the own picture file decodes, as the exercise form would show it.
bool Decodes(const std::filesystem::path& file)
{
    try {
        TJPEGImage picture;
        picture.LoadFromFile(file.string());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

AnsiString PictureMemberName(std::string_view picture)
{
    return AnsiString("v:\\").append(picture).append(".jpg");
}

AnsiString PictureFallbackName(std::string_view picture)
{
    // The replacement covers the prefix and the picture's own text alike: picture "v:\x" gives
    // "v:\v:\x.jpg" and then "fot\fot\x.jpg".
    AnsiString name = PictureMemberName(picture);
    const AnsiString from = "v:\\";
    const AnsiString to = "fot\\";
    for (std::size_t at = name.find(from); at != AnsiString::npos; at = name.find(from, at + to.size()))
        name.replace(at, from.size(), to);
    return name;
}

std::vector<AnsiString> ShippedPictureNames(const RESDATFILE& archive)
{
    const AnsiString extension = ".jpg";
    std::vector<AnsiString> names;
    for (const FILEENTRY& entry : archive.Entries()) {
        const std::string_view name = entry.name;
        if (name.size() <= extension.size() || !name.ends_with(extension))
            continue;
        for (std::string_view folder : { "fot\\", "v:\\" })
            if (name.starts_with(folder) && name.size() > folder.size() + extension.size())
                names.emplace_back(
                    name.substr(folder.size(), name.size() - folder.size() - extension.size()));
    }
    // A picture stored under both folders was added twice, and unique drops only neighbouring
    // duplicates, so the sort must come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::filesystem::path OwnPictureFile(const AnsiString& ownFolder, std::string_view picture)
{
    // Without this test an empty folder would give the relative path "kot.jpg", looked up in the
    // current directory.
    if (ownFolder.empty())
        return {};
    std::filesystem::path file
        = std::filesystem::path(ownFolder.c_str()) / (Cp1250ToUtf8(AnsiString(picture)) + ".jpg");
    // The error_code overload makes a path that cannot be examined count as no file instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

AnsiString MissingResourcesText(
    const RESDATFILE& archive, const CVektorKategorii& material, const AnsiString& ownFolder)
{
    AnsiString list;
    for (std::size_t c = 0; c < material.Kategorie.size(); ++c) {
        const auto& exercises = material.Kategorie[c].Cwiczenia;
        for (std::size_t e = 0; e < exercises.size(); ++e) {
            std::string_view picture = exercises[e].NazwaObrazka;
            const AnsiString entry = "\nPoziom: " + IntToStr(c + 1) + "\t" + IntToStr(e + 1) + ":\t";
            // An own file settles the matter even when it is broken: a picture of the same name in
            // the archive does not keep it off the list.
            if (const std::filesystem::path own = OwnPictureFile(ownFolder, picture); !own.empty()) {
                if (!Decodes(own))
                    list += entry + AnsiString(picture) + ".jpg";
                continue;
            }
            if (archive.FindEntry(PictureMemberName(picture)) >= 0)
                continue;
            AnsiString fallback = PictureFallbackName(picture);
            if (archive.FindEntry(fallback) >= 0)
                continue;
            list += entry + fallback;
        }
    }
    // Only the heading is converted, since the list already holds CP1250 picture names.
    return Utf8ToCp1250("Lista brakujących zasobów:") + list;
}

void CheckResources(const RESDATFILE& archive, const CVektorKategorii& material, const AnsiString& ownFolder)
{
    LogWrite(GapfillLogName, MissingResourcesText(archive, material, ownFolder));
}
