#pragma once
// The warning the material's check gives a sentence, for an own word's sentence: another form
// of the answer's noun, as long and in the other number, that fits the gap as well, so the
// patient could type it and be told it is wrong.

#include "toolkit/Types.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class RESDATFILE;

/// What the lexicon knows of the material's words, and the words beside a gap that decide
/// its case or number: the material check's rule of a rival form, read from the archive. It
/// knows the material's nouns only: an answer that is no form of one (a name, a street) is
/// never warned about. It reads words, not whole sentences, so now and then it asks for a
/// word a reader would not need; it is a warning, never a refusal.
class FormRivals {
public:
    /// The archive's members: the lexicon (as the material check reads it) and the gap words.
    static constexpr const char* LexiconName = "kol_Gapfill_leksykon.txt";
    static constexpr const char* GapWordsName = "kol_Gapfill_luka.txt";

    /// Knows nothing: never warns.
    FormRivals() = default;
    /// Reads the lexicon's and the gap words' texts (code page 1250); lines it does not know
    /// are passed over.
    FormRivals(std::string_view lexicon, std::string_view gapWords);
    /// Reads both members of the archive; knows nothing when it lacks one.
    static FormRivals FromArchive(RESDATFILE& archive);

    /// The warning (Polish, UTF-8, a phrase after "zdanie N ") for the sentence (code page
    /// 1250, its gap "...") filled with answer (code page 1250), or empty.
    std::string Warning(const AnsiString& answer, const AnsiString& sentence) const;

private:
    /// Number, case and gender of a form, as the lexicon writes them ("sg", "gen", "m3").
    struct Tag {
        std::string Number;
        std::string Case;
        std::string Gender;
        auto operator<=>(const Tag&) const = default;
    };
    using Tags = std::set<Tag>;
    struct Noun {
        std::string Name; ///< the picture name and the lemma, either
        std::string Lemma;
        std::map<std::string, Tags> Forms; ///< form -> its tags, in byte order
    };
    /// The sentence's words on either side of the gap, as the material check splits them.
    struct Sentence {
        std::vector<std::string> Before;
        std::vector<std::string> After;
    };
    /// A rival: the form, the gap's case, the form's number.
    struct Rival {
        std::string Form;
        std::string Case;
        std::string Number;
    };

    static Tags ReadTags(std::string_view text);
    void ReadLexiconLine(const std::vector<std::string_view>& parts);
    void ReadGapWordsLine(std::string_view kind, std::string_view words);
    /// The word with the marks off its ends, in small letters.
    std::string Plain(std::string_view word) const;
    const Tags* Agreeing(const std::string& word) const;
    bool Governs(const std::string& word) const { return m_governs.contains(word); }

    std::set<std::string> GapCases(const Sentence& s, const std::string& answer, const Noun& noun) const;
    bool OtherSubject(const std::vector<std::string>& words, const std::set<std::string>& verb) const;
    std::vector<std::string> BesideGap(const Sentence& s) const;
    bool UndecidedRival(const Sentence& s, const std::string& answer, const Noun& noun, Rival& rival) const;
    bool NumberDecided(const Sentence& s, const std::string& gapCase,
        const std::pair<std::string, std::string>& mine,
        const std::pair<std::string, std::string>& theirs) const;

    std::vector<Noun> m_nouns;
    std::unordered_map<std::string, std::vector<std::size_t>> m_nounsOfForm;
    std::unordered_map<std::string, Tags> m_agreeing;
    std::unordered_map<std::string, std::set<std::string>> m_verbs;
    std::unordered_set<std::string> m_nounsOnly;
    std::unordered_map<std::string, std::set<std::string>> m_subjects;
    std::unordered_map<std::string, std::set<std::string>> m_governs;
    std::unordered_set<std::string> m_pluralQuantity;
    std::unordered_set<std::string> m_massNouns;
    std::unordered_set<std::string> m_conjunctions;
    std::string m_strip;
};
