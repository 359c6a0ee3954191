#include "model/Losowanie.h"

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/Cvektorkategorii.h"

#include <algorithm>
#include <utility>

namespace {

/// Draws before the first clear flag is taken instead; the exercise's generator hits any
/// one of 299 flags long before that.
constexpr int kMaxLosowan = 100000;

} // namespace

CLosowanie::CLosowanie(const CVektorKategorii& material, const CProperties& ustawienia, Flagi& losowane,
    CAktualneCw& zadanie, std::int32_t& drawnIndex, Generator rand, LevelDecision evaluateBlock)
    : m_material(material)
    , m_ustawienia(ustawienia)
    , m_losowane(losowane)
    , m_zadanie(zadanie)
    , m_drawnIndex(drawnIndex)
    , m_rand(std::move(rand))
    , m_evaluateBlock(std::move(evaluateBlock))
{
}

int CLosowanie::IndeksKategorii(const CProperties& ustawienia)
{
    return ustawienia.Zestaw ? PoziomyMaterialu + ustawienia.Kategoria : ustawienia.Poziom;
}

int CLosowanie::LiczbaStopni(const CVektorKategorii& material, const CProperties& ustawienia)
{
    if (!ustawienia.Zestaw)
        return PoziomyMaterialu;
    return static_cast<int>(material.Kategorie.size()) - PoziomyMaterialu;
}

int CLosowanie::LiczbaCwiczen(int k) const
{
    if (k < 0 || k >= static_cast<int>(m_material.Kategorie.size()))
        return 0;
    return std::min(static_cast<int>(m_material.Kategorie[k].Cwiczenia.size()), MaxCwiczen);
}

bool CLosowanie::OznaczNiepasujace(int k, int n)
{
    bool anyClear = false;
    for (int d = 0; d < n; ++d) {
        if (m_losowane[d] != 0)
            continue;
        const int zdania = m_material.Kategorie[k].Cwiczenia[d].LiczbaZdan();
        const bool fits = m_ustawienia.Pojedyncze ? zdania == 1 : zdania > 1;
        if (!fits)
            m_losowane[d] = 1;
        anyClear = anyClear || fits;
    }
    return anyClear;
}

int CLosowanie::Losuj(int n)
{
    int d = 0;
    for (int draw = 0; draw < kMaxLosowan; ++draw) {
        d = m_rand() % n;
        m_drawnIndex = d;
        if (m_losowane[d] == 0)
            return d;
    }
    // A generator that never reaches a clear flag: take the first clear one after d.
    for (int step = 1; step <= n; ++step) {
        const int next = (d + step) % n;
        if (m_losowane[next] == 0) {
            m_drawnIndex = next;
            return next;
        }
    }
    return d; // unreachable: the caller made sure a flag is clear
}

bool CLosowanie::LosujZadanie()
{
    int k = IndeksKategorii(m_ustawienia);
    int n = LiczbaCwiczen(k);
    if (!OznaczNiepasujace(k, n)) {
        // Used up, or nothing fits the working mode: one level decision, then the category
        // it leaves. Only one, so a decision that keeps an undrawable category ends here.
        if (!m_evaluateBlock(LiczbaStopni(m_material, m_ustawienia)))
            return false;
        k = IndeksKategorii(m_ustawienia);
        n = LiczbaCwiczen(k);
        m_losowane.fill(0);
        if (!OznaczNiepasujace(k, n))
            return false;
    }
    const int d = Losuj(n);
    m_zadanie.Ustaw(m_material.Kategorie[k].Cwiczenia[d]);
    m_losowane[d] = 1;
    return true;
}
