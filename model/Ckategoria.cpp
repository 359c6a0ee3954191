/*
 * Fills, empties and reads one named exercise list, handing exercises out by value.
 */
#include "model/Ckategoria.h"

#include "toolkit/TApplication.h"

CKategoria::CKategoria(const AnsiString& name, int nr)
    : Nr(nr)
    , Nazwa(name)
{
}

void CKategoria::Set(const AnsiString& name, int nr)
{
    Clear();
    Nazwa = name;
    Nr = nr;
}

void CKategoria::Clear()
{
    Cwiczenia.clear();
    Nr = -1;
    Nazwa.clear();
}

CCwGapfill CKategoria::GetCwiczenie(int index) const
{
    // Tested before the index, because the fallback to position 0 needs at least one element to
    // copy.
    if (Cwiczenia.empty()) {
        ShowMessage("Error! CCwGapfill CKategoria::GetCwiczenie().");
        return CCwGapfill();
    }
    if (index < 0 || index >= static_cast<int>(Cwiczenia.size()))
        index = 0;
    return Cwiczenia[index];
}
