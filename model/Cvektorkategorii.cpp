/*
 * Appends categories and exercises to one vector and reads them back as copies. Reads check the
 * category index here and leave the exercise index to the category itself.
 */
#include "model/Cvektorkategorii.h"

#include <utility>

bool CVektorKategorii::AddKategoria(CKategoria category)
{
    if (category.Nazwa.empty())
        return false;
    Kategorie.push_back(std::move(category));
    return true;
}

bool CVektorKategorii::AddCwiczenie(const AnsiString& name, CCwGapfill exercise)
{
    if (name.empty())
        return false;
    for (CKategoria& category : Kategorie) {
        if (category.Nazwa == name) {
            // The exercise is moved from at most once, because the return ends the loop right
            // after.
            category.Cwiczenia.push_back(std::move(exercise));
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

CCwGapfill CVektorKategorii::GetCwiczenie(int exercise, int category) const
{
    if (category < 0 || category >= static_cast<int>(Kategorie.size()))
        return CCwGapfill();
    return Kategorie[category].GetCwiczenie(exercise);
}
