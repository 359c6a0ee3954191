#pragma once

#include "model/Cwyraz.h"
#include "toolkit/Types.h"

#include <cstddef>
#include <string_view>
#include <vector>

/// One exercise of the material: its picture and caption, and per sentence the text before
/// the gap, the text after it and the word that fills it. Przed, Po and Wyrazy always have
/// the same length when filled through AddZdanie followed by AddWyraz for each sentence.
class CCwGapfill {
public:
    /// The token that marks the gap inside a sentence.
    static constexpr const char* GapMarker = "...";

    AnsiString NazwaObrazka;       ///< picture name, looked up in the archive
    AnsiString Podpis;             ///< caption under the picture
    std::vector<AnsiString> Przed; ///< per sentence: words before the gap, each followed by a space
    std::vector<AnsiString> Po;    ///< per sentence: words after the gap, each preceded by a space
    std::vector<CWyraz> Wyrazy;    ///< per sentence: the answer word

    /// Back to the empty exercise.
    void Clear();

    /// Sets the picture name; the sentences stay.
    void SetNazwaObrazka(const AnsiString& text) { NazwaObrazka = text; }
    /// Sets the caption; the sentences stay.
    void SetPodpis(const AnsiString& text) { Podpis = text; }

    /// Adds one sentence from its words without the answer. Words before the first "..."
    /// go before the gap, the others after it; every "..." itself is dropped. Without a
    /// marker the gap stands at the end of the sentence.
    void AddZdanie(const std::vector<AnsiString>& words);
    /// The same for count words held elsewhere (the loader's tokens of a line).
    void AddZdanie(const std::string_view* words, std::size_t count);

    /// Adds the answer word of the sentence added last.
    void AddWyraz(std::vector<char> letters);

    /// Text before / after the gap of sentence i; empty when there is no sentence i.
    AnsiString GetPrzed(unsigned i) const;
    AnsiString GetPo(unsigned i) const;

    /// Answer word of sentence i (a copy); empty when there is no sentence i.
    CWyraz GetWyraz(unsigned i) const;

    /// Number of sentences; 1 for a single-sentence exercise, more for a group.
    int LiczbaZdan() const { return static_cast<int>(Przed.size()); }

private:
    template <class Word>
    void AddSentence(const Word* words, std::size_t count);
};
