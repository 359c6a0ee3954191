#pragma once

#include "model/Ccwgapfill.h"
#include "toolkit/Types.h"

#include <cstdint>
#include <vector>

/// A difficulty level or a thematic set: a named list of exercises in material order.
class CKategoria {
public:
    std::vector<CCwGapfill> Cwiczenia; ///< exercises in material order
    std::int32_t Nr = -1;              ///< ordinal given by the loader; -1 when unset
    AnsiString Nazwa;                  ///< name from the category's header line

    /// No exercises, Nr -1, empty name.
    CKategoria() = default;
    /// No exercises, with the given name and ordinal.
    CKategoria(const AnsiString& name, int nr);

    /// Clear, then name and ordinal.
    void Set(const AnsiString& name, int nr);
    /// No exercises, Nr -1, empty name.
    void Clear();
    /// Renames; exercises and Nr stay.
    void SetNazwa(const AnsiString& name) { Nazwa = name; }

    /// A copy of exercise index; an index outside the list gives the first exercise. On a
    /// category without exercises a message box says so and the result is an empty exercise.
    CCwGapfill GetCwiczenie(int index) const;
};
