#pragma once

#include "toolkit/Types.h"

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

/// "Lista brakujących zasobów:" followed, for every exercise whose picture is in the
/// archive under neither name, by "\nPoziom: <category>\t<exercise>:\t<fot\ name>"
/// (both numbered from 1, categories in vector order).
AnsiString MissingResourcesText(const RESDATFILE& archive, const CVektorKategorii& material);

/// Writes MissingResourcesText to the log, also when nothing is missing. Changes nothing.
void CheckResources(const RESDATFILE& archive, const CVektorKategorii& material);
