#pragma once

#include "model/Cwyraz.h"
#include "model/TextList.h"
#include "model/TextStore.h"
#include "model/TextView.h"
#include "model/WordList.h"
#include "toolkit/Types.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

/// One exercise of the material: its picture and caption, and per sentence the text before
/// the gap, the text after it and the word that fills it. Przed, Po and Wyrazy always have
/// the same length when filled through AddZdanie followed by AddWyraz for each sentence.
///
/// The texts are views of the exercise's TextStore, which the exercise shares with the
/// material it was read from (or has of its own when built by hand): a copy shares it too,
/// and stays valid however long it outlives the material. The members are for reading;
/// they are filled through the functions below, which keep every text in that store.
class CCwGapfill {
public:
    /// The token that marks the gap inside a sentence.
    static constexpr const char* GapMarker = "...";

    /// One sentence's texts around its gap.
    struct Texts {
        TextView beforeGap; ///< the words before the gap, each followed by a space
        TextView afterGap;  ///< the words after the gap, each preceded by a space
    };
    /// One sentence: its texts around the gap and its answer.
    struct Sentence {
        Texts texts;
        std::string_view word; ///< the answer's letters
    };

    /// The empty exercise; a store of its own is made when a text first needs one.
    CCwGapfill() = default;
    /// The empty exercise whose texts will live in store (the material's, shared).
    explicit CCwGapfill(std::shared_ptr<TextStore> store);
    CCwGapfill(const CCwGapfill&) = default;
    CCwGapfill& operator=(const CCwGapfill&) = default;
    /// A move leaves other the empty exercise, so none of its views outlives the store it
    /// hands over.
    CCwGapfill(CCwGapfill&& other) noexcept;
    CCwGapfill& operator=(CCwGapfill&& other) noexcept;
    ~CCwGapfill() = default;

    TextView NazwaObrazka; ///< picture name, looked up in the archive
    TextView Podpis;       ///< caption under the picture
    TextList Przed;        ///< per sentence: words before the gap, each followed by a space
    TextList Po;           ///< per sentence: words after the gap, each preceded by a space
    WordList Wyrazy;       ///< per sentence: the answer word

    /// Back to the empty exercise; it lets go of its store.
    void Clear() noexcept;

    /// Sets the picture name; the sentences stay. The text is read in place when it lies in
    /// the exercise's store, else copied into it.
    void SetNazwaObrazka(std::string_view text);
    /// Sets the caption, as SetNazwaObrazka; the sentences stay.
    void SetPodpis(std::string_view text);

    /// Splits a sentence of count words (without the answer) around its gap: words before
    /// the first "..." go before the gap, the others after it; every "..." itself is
    /// dropped, and without a marker the gap stands at the end of the sentence. The texts
    /// are kept in store: read in place where the words stand in it one space apart.
    static Texts Split(TextStore& store, const std::string_view* words, std::size_t count);

    /// Adds one sentence from its words without the answer, split as Split does.
    void AddZdanie(const std::vector<AnsiString>& words);
    /// The same for count words held elsewhere (the tokens of a line).
    void AddZdanie(const std::string_view* words, std::size_t count);
    /// Adds one sentence given by its texts before and after the gap, as they are (read in
    /// place when they lie in the exercise's store, else copied into it).
    void AddTexts(std::string_view beforeGap, std::string_view afterGap);
    /// Adds the sentences with their answers, as AddTexts and AddWyraz would one by one.
    void AddSentences(std::span<const Sentence> sentences);

    /// Adds the answer word of the sentence added last.
    void AddWyraz(const std::vector<char>& letters);
    /// The same for letters held elsewhere; read in place when they lie in the store.
    void AddWyraz(std::string_view letters);

    /// Text before / after the gap of sentence i; empty when there is no sentence i.
    AnsiString GetPrzed(unsigned i) const;
    AnsiString GetPo(unsigned i) const;

    /// Answer word of sentence i (a copy); empty when there is no sentence i.
    CWyraz GetWyraz(unsigned i) const;

    /// Number of sentences; 1 for a single-sentence exercise, more for a group.
    int LiczbaZdan() const { return static_cast<int>(Przed.size()); }

    /// The store the texts live in; null before the exercise has any text.
    const std::shared_ptr<TextStore>& Store() const { return m_store; }

private:
    /// The exercise's store, made when it has none yet.
    TextStore& OwnStore();

    std::shared_ptr<TextStore> m_store;
};
