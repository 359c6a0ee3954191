// The letters the hints and aids give in advance: each is written into its box's label
// and recorded in the task's Odkryte, so the patient does not type it.

#include "model/Caktualnecw.h"
#include "model/Cdisplaypositions.h"
#include "model/Cproperties.h"
#include "toolkit/TLabel.h"

int CDisplayPositions::DlugoscPierwszejSylaby(int row) const
{
    // A row outside the task's sentences has a syllable of no letters, so the loop in
    // PierwszaSylaba gives nothing for it.
    if (row < 0 || row >= m_zadanie.LiczbaZdan())
        return 0;
    return DlugoscSylaby(m_zadanie.ZnakiWyrazow[row].Znaki);
}

bool CDisplayPositions::CzySamogloska(int row, int position) const
{
    return JestSamogloska(m_zadanie.GetLitera(position, row));
}

void CDisplayPositions::Pokaz(int zdanie, int j)
{
    // Positions outside the answer are dropped, so Odkryte gets no index without a letter behind
    // it.
    if (j < 0 || j >= Litery(zdanie))
        return;
    // A cell without a label shows nothing, but its letter is still recorded as given.
    if (TLabel* letter = m_kontrolki.EtykietyLiter[zdanie][j])
        letter->SetCaption(m_zadanie.GetLitera(j, zdanie));
    m_zadanie.Odkryj(zdanie, j);
}

int CDisplayPositions::Pokazane(int zdanie) const
{
    return static_cast<int>(m_zadanie.Odkryte[zdanie].size());
}

void CDisplayPositions::PierwszaLitera(int zdanie)
{
    Pokaz(zdanie, 0);
    // A digraph counts as one letter: "rzeka" gives r and z, "rak" only r.
    if (JestDwuznakiem(m_zadanie.GetLitera(0, zdanie), m_zadanie.GetLitera(1, zdanie)))
        Pokaz(zdanie, 1);
}

void CDisplayPositions::PierwszaSylaba(int zdanie)
{
    const int length = DlugoscPierwszejSylaby(zdanie);
    for (int j = 0; j < length; ++j)
        Pokaz(zdanie, j);
}

void CDisplayPositions::Samogloski()
{
    if (!m_ustawienia.Samogloski)
        return;
    for (int i = 0; i < LiczbaWierszy(); ++i) {
        // In "bw" n is 2: once b is given Pokazane is 1, which equals n - 1, so the loop stops and
        // w stays to be typed.
        const int n = Litery(i);
        for (int j = m_ustawienia.PierwszaLit ? 1 : 0; j < n; ++j) {
            if (CzySamogloska(i, j))
                continue;
            // At least one letter always stays to be typed.
            if (Pokazane(i) == n - 1)
                break;
            Pokaz(i, j);
        }
    }
}

void CDisplayPositions::BrakujaceLitery()
{
    if (!m_ustawienia.BrakujLitery)
        return;
    for (int i = 0; i < LiczbaWierszy(); ++i) {
        int start = 0;
        if (m_ustawienia.PierwszaSyl)
            start = DlugoscPierwszejSylaby(i) + 1;
        else if (m_ustawienia.PierwszaLit)
            start = 1;
        // The draw is made once, before the first Pokaz adds to Odkryte, and it is told which
        // letters the hints have given already.
        for (int j : LosujBrakujaceLitery(
                 Litery(i), m_zadanie.Odkryte[i], m_ustawienia.BrakujaceLiteryProcent, start, m_rand))
            Pokaz(i, j);
    }
}
