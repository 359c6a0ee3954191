#pragma once

#include "toolkit/Types.h"

#include <filesystem>
#include <string_view>
#include <vector>

class CVektorKategorii;
class RESDATFILE;

/// The archive name of an exercise's picture, tried first ("v:\" + picture + ".jpg").
AnsiString PictureMemberName(std::string_view picture);
/// The name tried when the first is missing: the first with every "v:\" made "fot\".
AnsiString PictureFallbackName(std::string_view picture);

/// The names of the task pictures the archive holds (its members "fot\<name>.jpg" and
/// "v:\<name>.jpg", lower case, CP1250), each once, in byte order.
std::vector<AnsiString> ShippedPictureNames(const RESDATFILE& archive);

/// The own material's file of a picture: "<ownFolder>/<picture>.jpg" (ownFolder UTF-8), shown
/// in place of the archive's picture; empty when ownFolder is empty or holds no such file.
std::filesystem::path OwnPictureFile(const AnsiString& ownFolder, std::string_view picture);

/// "Lista brakujących zasobów:" followed, for every exercise whose picture is in the
/// archive under neither name, by "\nPoziom: <category>\t<exercise>:\t<fot\ name>"
/// (both numbered from 1, categories in vector order). With an own material's folder, an
/// exercise whose picture the folder holds (OwnPictureFile) is shown that picture instead:
/// it is listed as "<picture>.jpg" when that file does not decode as a JPEG.
AnsiString MissingResourcesText(
    const RESDATFILE& archive, const CVektorKategorii& material, const AnsiString& ownFolder = {});

/// Writes MissingResourcesText to the log, also when nothing is missing. Changes nothing:
/// an exercise listed stays in the material and shows an empty picture square.
void CheckResources(
    const RESDATFILE& archive, const CVektorKategorii& material, const AnsiString& ownFolder = {});
