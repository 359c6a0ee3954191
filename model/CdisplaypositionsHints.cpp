// The letters the hints and aids give in advance: each is written into its box's label
// and recorded in the task's Odkryte, so the patient does not type it.

#include "model/Caktualnecw.h"
#include "model/Cdisplaypositions.h"
#include "model/Cproperties.h"
#include "toolkit/TLabel.h"

int CDisplayPositions::DlugoscPierwszejSylaby(int row) const
{
    // A row outside the task has length 0, so the loop in FirstSyllable reveals nothing.
    if (row < 0 || row >= m_task.LiczbaZdan())
        return 0;
    return SyllableLength(m_task.ZnakiWyrazow[row].Znaki);
}

bool CDisplayPositions::CzySamogloska(int row, int position) const
{
    return IsVowel(m_task.GetLitera(position, row));
}

void CDisplayPositions::Reveal(int sentence, int j)
{
    // Litery is capped at the cells of a row, so this check also keeps the label index below in
    // range and lets FirstLetter ask for position 1 of a short word.
    if (j < 0 || j >= Litery(sentence))
        return;
    if (TLabel* letter = m_controls.EtykietyLiter[sentence][j])
        letter->SetCaption(m_task.GetLitera(j, sentence));
    m_task.Odkryj(sentence, j);
}

int CDisplayPositions::RevealedCount(int sentence) const
{
    return static_cast<int>(m_task.Odkryte[sentence].size());
}

void CDisplayPositions::FirstLetter(int sentence)
{
    Reveal(sentence, 0);
    if (IsDigraph(m_task.GetLitera(0, sentence), m_task.GetLitera(1, sentence)))
        Reveal(sentence, 1);
}

void CDisplayPositions::FirstSyllable(int sentence)
{
    const int length = DlugoscPierwszejSylaby(sentence);
    for (int j = 0; j < length; ++j)
        Reveal(sentence, j);
}

// Gives the consonants and leaves the vowels to type. For "kot" k and t are given; for "bw" b is
// given, then the count equals n - 1 = 1 and w stays.
void CDisplayPositions::Samogloski()
{
    if (!m_settings.Samogloski)
        return;
    for (int i = 0; i < RowCount(); ++i) {
        const int n = Litery(i);
        // Letter 0 is skipped when FirstLetter has already given it.
        for (int j = m_settings.PierwszaLit ? 1 : 0; j < n; ++j) {
            if (CzySamogloska(i, j))
                continue;
            // At least one letter always stays to be typed.
            if (RevealedCount(i) == n - 1)
                break;
            Reveal(i, j);
        }
    }
}

void CDisplayPositions::MissingLetters()
{
    if (!m_settings.BrakujLitery)
        return;
    for (int i = 0; i < RowCount(); ++i) {
        int start = 0;
        // The syllable setting takes precedence when both are on.
        if (m_settings.PierwszaSyl)
            start = DlugoscPierwszejSylaby(i) + 1;
        else if (m_settings.PierwszaLit)
            start = 1;
        // Rozmiesc calls this after the other hints, so Odkryte[i] already holds the letters they
        // gave.
        for (int j : DrawMissingLetters(
                 Litery(i), m_task.Odkryte[i], m_settings.BrakujaceLiteryProcent, start, m_rand))
            Reveal(i, j);
    }
}
