#pragma once
// A shipped picture shown to the therapist who names it for an own word.

#include <memory>
#include <string>

class ModuleLibrary;
class TGraphic;

/// The shipped picture of name from the module's archive (its extension GetShippedPicture),
/// decoded; null when the module does not hand pictures out, has no picture of that name, or
/// its picture does not decode.
std::unique_ptr<TGraphic> ShippedPicture(const ModuleLibrary& module, const std::string& name);
