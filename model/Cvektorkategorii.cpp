/*
 * Appends to and reads from a vector of categories; writers refuse an empty name by returning
 * false, and readers answer an index out of range with a default object.
 */
#include "model/Cvektorkategorii.h"

#include <utility>

bool CVektorKategorii::AddKategoria(CKategoria kategoria)
{
    if (kategoria.Nazwa.empty())
        return false;
    Kategorie.push_back(std::move(kategoria));
    return true;
}

bool CVektorKategorii::AddCwiczenie(const AnsiString& nazwa, CCwGapfill cwiczenie)
{
    if (nazwa.empty())
        return false;
    // The loop variable must be a reference: a copied category would take the exercise and be
    // dropped with it.
    for (CKategoria& kategoria : Kategorie) {
        if (kategoria.Nazwa == nazwa) {
            kategoria.Cwiczenia.push_back(std::move(cwiczenie));
            return true;
        }
    }
    return false;
}

CKategoria CVektorKategorii::GetKategoria(int index) const
{
    if (index < 0 || index >= static_cast<int>(Kategorie.size()))
        return CKategoria();
    return Kategorie[index];
}

CCwGapfill CVektorKategorii::GetCwiczenie(int cwiczenie, int kategoria) const
{
    if (kategoria < 0 || kategoria >= static_cast<int>(Kategorie.size()))
        return CCwGapfill();
    return Kategorie[kategoria].GetCwiczenie(cwiczenie);
}
