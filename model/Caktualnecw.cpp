/*
 * Holds the task on the screen: Ustaw resets the previous task through Clear and then cuts the
 * drawn exercise to the size of the grid. The text and letter getters read what Ustaw stored and
 * answer an index out of range with an empty text. The given letters are kept apart in Odkryte,
 * which Ustaw empties but does not fill.
 */
#include "model/Caktualnecw.h"

#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

CAktualneCw::CAktualneCw()
{
    // Clear leaves the kept fields alone, so they start from their initialisers in the class.
    Clear();
}

void CAktualneCw::Clear()
{
    // The full date and time, so a task that runs over midnight keeps its clock.
    CzasStartu = Now();
    CzasDodatkowy = 0.0;
    Stan = StateAnswering;
    LiczbaPauz = 0;
    KoniecCzasu = 0;
    Poprawna = false;
    WierszPowrotu = -1;
    KolumnaPowrotu = -1;
    NawigacjaPanelu = false;
    NazwaObrazka.clear();
    Podpis.clear();
    Przed.clear();
    Po.clear();
    ZnakiWyrazow.clear();
    OpoznienieDetekcji = 3;
    OpoznienieAnalizy = 3;
    Poprawki = 0;
    LicznikOpoznienia = 0;
    for (auto& row : Odkryte)
        row.clear();
}

void CAktualneCw::Ustaw(const CCwGapfill& exercise)
{
    // Needed before the loop, which appends: without it the sentences of the previous task would
    // stay in front.
    Clear();
    NazwaObrazka = exercise.NazwaObrazka;
    Podpis = exercise.Podpis;
    const unsigned count = static_cast<unsigned>(std::min(exercise.LiczbaZdan(), MaxSentences));
    for (unsigned i = 0; i < count; ++i) {
        Przed.push_back(exercise.GetPrzed(i));
        Po.push_back(exercise.GetPo(i));
        CZnaki letters;
        for (char c : exercise.GetWyraz(i).Litery) {
            AnsiString letter(1, c);
            if (letter == "!" || letter == "?") {
                // The mark is asked without being typed: it stands after the gap instead
                // of whatever the material put there.
                Po.back() = letter;
                break;
            }
            // Surplus letters are skipped without leaving the loop, so a mark behind them is still
            // found: twenty letters and "!" give 15 cells and "!" after the gap.
            if (static_cast<int>(letters.Znaki.size()) < MaxLetters)
                letters.Znaki.push_back(letter);
        }
        // Added even when no letter was taken, as for the answer "!", so that row i means the same
        // sentence in all three lists.
        ZnakiWyrazow.push_back(letters);
    }
}

AnsiString CAktualneCw::GetPrzed(unsigned i) const
{
    return i < Przed.size() ? Przed[i] : AnsiString();
}

AnsiString CAktualneCw::GetPo(unsigned i) const
{
    return i < Po.size() ? Po[i] : AnsiString();
}

// The position comes first here, while CzyOdkryta and Odkryj take the row first; both are int, so
// a swap compiles.
AnsiString CAktualneCw::GetLitera(int position, int row) const
{
    if (row < 0 || row >= static_cast<int>(ZnakiWyrazow.size()))
        return {};
    const auto& letters = ZnakiWyrazow[row].Znaki;
    if (position < 0 || position >= static_cast<int>(letters.size()))
        return {};
    return letters[position];
}

AnsiString CAktualneCw::Answer(int row) const
{
    if (row < 0 || row >= static_cast<int>(ZnakiWyrazow.size()))
        return {};
    AnsiString word;
    for (const AnsiString& letter : ZnakiWyrazow[row].Znaki)
        word += letter;
    return word;
}

bool CAktualneCw::CzyOdkryta(int row, int position) const
{
    if (row < 0 || row >= MaxSentences)
        return false;
    const auto& given = Odkryte[row];
    return std::find(given.begin(), given.end(), position) != given.end();
}

void CAktualneCw::Odkryj(int row, int position)
{
    // The row is tested here as well because CzyOdkryta answers false for a row outside the grid,
    // which would let the append run past the array.
    if (row < 0 || row >= MaxSentences || CzyOdkryta(row, position))
        return;
    Odkryte[row].push_back(position);
}

void CAktualneCw::DodajCzas(const AnsiString& time)
{
    // StrToTime throws before the addition, so a bad text leaves the sum as it was.
    CzasDodatkowy += StrToTime(time);
}

bool CAktualneCw::Dwuznak(const AnsiString& text, AnsiString& firstTwo)
{
    // Cleared before text is read, so the two arguments must be different strings.
    firstTwo.clear();
    if (text.size() < 2)
        return false;
    AnsiString head = text.substr(0, 2);
    AnsiString lower = LowerCase(head);
    // CP1250: 0x9F is ź, 0xBF is ż.
    static const char* const digraphs[] = { "sz", "cz", "rz", "ch", "d\x9F", "d\xBF", "dz" };
    for (const char* digraph : digraphs) {
        if (lower == digraph) {
            firstTwo = head;
            return true;
        }
    }
    return false;
}
