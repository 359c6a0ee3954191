#pragma once

#include "model/Ckategoria.h"
#include "toolkit/Types.h"

#include <vector>

/// The whole material: levels first (entries 0..22 are levels 1..23), then the thematic
/// sets, in the order their headers appear in the material text. Every read hands out a
/// copy, so nobody holds references into the material.
class CVektorKategorii {
public:
    /// Levels 1..23 at 0..22, thematic set k at 23 + k; owned by value.
    std::vector<CKategoria> Kategorie;

    /// Appends the category; false (and nothing appended) when its name is empty.
    bool AddKategoria(CKategoria category);

    /// Appends the exercise to the first category whose name equals name byte for byte;
    /// false when name is empty or no category has it.
    bool AddCwiczenie(const AnsiString& name, CCwGapfill exercise);

    /// A copy of category index; a default category when there is none at index.
    CKategoria GetKategoria(int index) const;

    /// Exercise `exercise` of category `category` (note: exercise first), as
    /// CKategoria::GetCwiczenie gives it; a default exercise, silently, when there is no
    /// such category.
    CCwGapfill GetCwiczenie(int exercise, int category) const;

    /// Removes every category.
    void Clear() { Kategorie.clear(); }
};
