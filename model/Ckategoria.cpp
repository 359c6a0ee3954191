/*
 * Names, empties and reads a list of exercises, with Set built on Clear so that a reused category
 * keeps none of its old ones.
 */
#include "model/Ckategoria.h"

#include "toolkit/TApplication.h"

CKategoria::CKategoria(const AnsiString& nazwa, int nr)
    : Nr(nr)
    , Nazwa(nazwa)
{
}

void CKategoria::Set(const AnsiString& nazwa, int nr)
{
    Clear();
    Nazwa = nazwa;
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
    // Checked first, because the fallback to index 0 below needs at least one exercise.
    if (Cwiczenia.empty()) {
        ShowMessage("Error! CCwGapfill CKategoria::GetCwiczenie().");
        return CCwGapfill();
    }
    if (index < 0 || index >= static_cast<int>(Cwiczenia.size()))
        index = 0;
    return Cwiczenia[index];
}
