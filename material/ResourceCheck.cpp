#include "material/ResourceCheck.h"

#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "module/log/Log.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

AnsiString PictureMemberName(std::string_view picture)
{
    return AnsiString("v:\\").append(picture).append(".jpg");
}

AnsiString PictureFallbackName(std::string_view picture)
{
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
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

AnsiString MissingResourcesText(const RESDATFILE& archive, const CVektorKategorii& material)
{
    AnsiString list;
    for (std::size_t c = 0; c < material.Kategorie.size(); ++c) {
        const auto& exercises = material.Kategorie[c].Cwiczenia;
        for (std::size_t e = 0; e < exercises.size(); ++e) {
            std::string_view picture = exercises[e].NazwaObrazka;
            if (archive.FindEntry(PictureMemberName(picture)) >= 0)
                continue;
            AnsiString fallback = PictureFallbackName(picture);
            if (archive.FindEntry(fallback) >= 0)
                continue;
            list += "\nPoziom: " + IntToStr(c + 1) + "\t" + IntToStr(e + 1) + ":\t" + fallback;
        }
    }
    return Utf8ToCp1250("Lista brakujących zasobów:") + list;
}

void CheckResources(const RESDATFILE& archive, const CVektorKategorii& material)
{
    LogWrite(GapfillLogName, MissingResourcesText(archive, material));
}
