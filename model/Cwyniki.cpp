#include "model/Cwyniki.h"

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/Mytime.h"
#include "toolkit/DateTime.h"

#include <algorithm>

void ZapiszWynik(std::vector<CWyniki>& results, const CAktualneCw& task, const CProperties& settings)
{
    CWyniki result;
    result.Poziom = settings.Poziom;
    result.Kategoria = settings.Kategoria;
    result.LiczbaPauz = task.LiczbaPauz;
    // A correction the settings do not allow is not counted, so with none allowed the
    // record always says 0.
    result.Poprawki = std::min(task.Poprawki, std::max(settings.LiczbaPoprawek, 0));
    result.CzasDodatkowy = task.CzasDodatkowy;
    result.CzasZadania = TimeSinceStart(task.CzasStartu, Now()) - task.CzasDodatkowy;
    result.Poprawna = task.Poprawna;
    result.KoniecCzasu = task.KoniecCzasu;
    results.push_back(result);
}
