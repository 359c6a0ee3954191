/*
 * Decides whether another form of the answer's noun, equally long but in the other number, fits a
 * sentence's gap too. The constructor turns the lexicon and the gap words into lookup tables,
 * which Warning then only reads. Warning splits the sentence at its gap and hands it to
 * UndecidedRival for each noun that has the answer as a form. That method takes the possible cases
 * from GapCases and asks NumberDecided whether the neighbouring words exclude each rival. Words
 * are compared in small letters and in code page 1250, where one byte is one letter.
 */
#include "material/FormRivals.h"

#include "material/Resdatfile.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

namespace {

// Keeps empty parts and returns at least one part even for an empty text, so a caller may read
// parts[0] unchecked. The parts are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// The runs of the text between white space.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at { 0 };
    while ((at = text.find_first_not_of(" \t\r\n", at)) != std::string_view::npos) {
        // The last word has no white space after it; min turns the resulting npos into the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// A member that is absent, unreadable or empty gives the same empty string, so the caller has one
// failure to test for.
std::string MemberText(RESDATFILE& archive, const char* name)
{
    const int index = archive.FindEntry(name);
    if (index < 0)
        return {};
    std::string text(archive.MemberSize(index), '\0');
    if (!archive.ReadMember(index, text.data()))
        return {};
    return text;
}

// True when the two sets share an item; an empty set meets nothing.
template <class Set>
bool Meet(const Set& a, const Set& b)
{
    return std::any_of(a.begin(), a.end(), [&b](const auto& item) { return b.contains(item); });
}

} // namespace

FormRivals::FormRivals(std::string_view lexicon, std::string_view gapWords)
{
    // A carriage return at a line's end needs no removing here, since Words counts it as white
    // space.
    for (std::string_view line : Split(gapWords, '\n')) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos)
            ReadGapWordsLine(line.substr(0, tab), line.substr(tab + 1));
    }
    for (std::string_view line : Split(lexicon, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ReadLexiconLine(Split(line, '\t'));
    }
}

FormRivals FormRivals::FromArchive(RESDATFILE& archive)
{
    const std::string lexicon = MemberText(archive, LexiconName);
    const std::string gapWords = MemberText(archive, GapWordsName);
    // One text without the other is not used: with no gap words nothing would govern a case, and
    // gaps that a preposition settles would look open.
    if (lexicon.empty() || gapWords.empty())
        return {};
    return FormRivals(lexicon, gapWords);
}

// Reads tags such as "sg.gen.m3,pl.gen.m3", which gives two. An entry without exactly three parts
// is dropped, so an empty text gives an empty set.
FormRivals::Tags FormRivals::ReadTags(std::string_view text)
{
    Tags tags;
    for (std::string_view tag : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(tag, '.');
        if (parts.size() == 3)
            tags.insert({ std::string(parts[0]), std::string(parts[1]), std::string(parts[2]) });
    }
    return tags;
}

// Takes two kinds of line: N, a noun with its forms, and W, a word with what it can be in a
// sentence. Any other first field or number of fields leaves the tables unchanged.
void FormRivals::ReadLexiconLine(const std::vector<std::string_view>& parts)
{
    if (parts[0] == "N" && parts.size() == 5) {
        Noun& noun = m_nouns.emplace_back();
        noun.Name = parts[1];
        noun.Lemma = parts[2];
        for (std::string_view cell : Words(parts[4])) {
            const std::size_t equals = cell.find('=');
            const std::string form(cell.substr(0, equals));
            noun.Forms[form] = ReadTags(equals == std::string_view::npos ? "" : cell.substr(equals + 1));
            // Nouns are referred to by index, because m_nouns moves its elements as it grows. One
            // form may belong to several nouns.
            m_nounsOfForm[form].push_back(m_nouns.size() - 1);
        }
        return;
    }
    if (parts[0] != "W" || parts.size() != 3)
        return;
    const std::string word(parts[1]);
    for (std::string_view cell : Words(parts[2])) {
        // The cell "V:sg,pl" splits into the kind "V" and the numbers sg and pl. A word may have
        // several cells and so land in several tables.
        const std::string_view kind = cell.substr(0, cell.find(':'));
        const std::string_view tags = cell.size() > kind.size() ? cell.substr(kind.size() + 1) : "";
        std::set<std::string> numbers;
        for (std::string_view number : Split(tags, ','))
            numbers.emplace(number);
        if (kind == "A")
            m_agreeing[word] = ReadTags(tags);
        else if (kind == "V")
            m_verbs[word] = numbers;
        else if (kind == "S")
            m_nounsOnly.insert(word);
        else if (kind == "N")
            m_subjects[word] = numbers;
    }
}

// A kind other than the four named ones is taken as a case its words govern. A word listed under
// both "gen" and "acc" collects the two cases.
void FormRivals::ReadGapWordsLine(std::string_view kind, std::string_view words)
{
    for (std::string_view word : Words(words)) {
        const std::string text(word);
        if (kind == "plural")
            m_pluralQuantity.insert(text);
        else if (kind == "mass")
            m_massNouns.insert(text);
        else if (kind == "and")
            m_conjunctions.insert(text);
        else if (kind == "strip")
            m_strip += text;
        else
            m_governs[text].emplace(kind);
    }
}

// Marks inside the word stay, and a word made of marks alone becomes empty. If the comma is among
// the marks, "Domu," gives "domu".
std::string FormRivals::Plain(std::string_view word) const
{
    const std::size_t first = word.find_first_not_of(m_strip);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = word.find_last_not_of(m_strip);
    return LowerCase(AnsiString(word.substr(first, last - first + 1)));
}

const FormRivals::Tags* FormRivals::Agreeing(const std::string& word) const
{
    auto found = m_agreeing.find(word);
    return found != m_agreeing.end() ? &found->second : nullptr;
}

std::vector<std::string> FormRivals::BesideGap(const Sentence& s) const
{
    std::vector<std::string> words;
    if (!s.Before.empty())
        words.push_back(Plain(s.Before.back()));
    if (!s.After.empty())
        words.push_back(Plain(s.After.front()));
    return words;
}

// Returns the cases the gap can still have, starting from the answer's own without the vocative
// and narrowing them by the words around it. An empty set means there is nothing to warn about.
// The answer must be one of the noun's forms, or at() throws; Warning ensures this by finding the
// noun through that form.
std::set<std::string> FormRivals::GapCases(
    const Sentence& s, const std::string& answer, const Noun& noun) const
{
    const Tags& own = noun.Forms.at(answer);
    std::set<std::string> cases;
    std::set<std::string> allCases;
    for (const Tag& tag : own) {
        allCases.insert(tag.Case);
        if (tag.Case != "voc")
            cases.insert(tag.Case);
    }
    auto keepOnly = [&cases](const std::set<std::string>& allowed) {
        std::erase_if(cases, [&allowed](const std::string& c) { return !allowed.contains(c); });
    };
    // An adjective beside the gap agrees with the answer in some of its cases only.
    for (const std::string& word : BesideGap(s)) {
        const Tags* tags = Agreeing(word);
        std::set<std::string> shared;
        for (const Tag& tag : own)
            if (tags != nullptr && tags->contains(tag))
                shared.insert(tag.Case);
        // A word that also governs a case is left to the step for governing words below, so its
        // adjective reading does not narrow the cases.
        if (!shared.empty() && !Governs(word))
            keepOnly(shared);
    }
    std::vector<std::string> words;
    for (const std::string& word : s.Before)
        words.push_back(Plain(word));
    // Adjectives between the governing word and the gap are taken off: if "swojego" is listed as
    // agreeing, "bez swojego ..." leaves "bez" last. Words that govern or are verbs stop this, as
    // they have their own say.
    while (!words.empty() && Agreeing(words.back()) != nullptr && !Governs(words.back())
        && !m_verbs.contains(words.back()))
        words.pop_back();
    if (!words.empty() && Governs(words.back())) {
        keepOnly(m_governs.at(words.back()));
    } else if (!words.empty() && m_nounsOnly.contains(words.back())) {
        // A noun right before the gap takes the answer as its genitive.
        keepOnly({ "gen" });
    } else if (std::find(words.begin(), words.end(), "nie") != words.end() && cases.contains("acc")) {
        // A negated verb takes its object in the genitive.
        cases.erase("acc");
        // Looked up in allCases because the agreement step may already have removed the genitive
        // from cases.
        if (allCases.contains("gen"))
            cases.insert("gen");
    }
    // What follows only settles whether the gap can be the subject, which matters for the
    // nominative alone.
    if (!cases.contains("nom"))
        return cases;
    std::set<std::string> numbers;
    for (const Tag& tag : own)
        if (tag.Case == "nom")
            numbers.insert(tag.Number);
    std::vector<std::string> all;
    for (const auto* side : { &s.Before, &s.After })
        for (const std::string& word : *side)
            all.push_back(Plain(word));
    bool anyVerb { false };
    for (std::size_t k = 0; k < all.size(); ++k) {
        auto verb = m_verbs.find(all[k]);
        if (verb == m_verbs.end())
            continue;
        anyVerb = true;
        // A verb in the answer's number alone makes the gap its subject, unless a noun
        // before that verb could be its subject instead.
        const bool onlyMine = std::all_of(verb->second.begin(), verb->second.end(),
            [&numbers](const std::string& n) { return numbers.contains(n); });
        // With the gap as subject, the verb's number already excludes a rival in the other number,
        // so no case is returned. For the answer "kot" and a verb listed as sg only, both sets are
        // {sg} and the test holds.
        if (Meet(verb->second, numbers) && onlyMine
            && !OtherSubject(std::vector<std::string>(all.begin(), all.begin() + k), verb->second))
            return {};
    }
    // A known verb that did not claim the gap as its subject rules the nominative out; without any
    // known verb it stays possible.
    if (anyVerb)
        cases.erase("nom");
    return cases;
}

// Tells whether a noun among the words before a verb could be its subject, sharing a number with
// it.
bool FormRivals::OtherSubject(const std::vector<std::string>& words, const std::set<std::string>& verb) const
{
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!m_nounsOnly.contains(words[k]) || Governs(words[k]))
            continue;
        // A noun right after a governing word or a conjunction does not count: in "bez kota" the
        // noun is passed over when "bez" governs.
        if (k > 0 && (Governs(words[k - 1]) || m_conjunctions.contains(words[k - 1])))
            continue;
        auto subject = m_subjects.find(words[k]);
        if (subject != m_subjects.end() && Meet(subject->second, verb))
            return true;
    }
    return false;
}

// Tells whether a word near the gap admits the answer's number and gender but not the rival's.
// Both pairs hold number, then gender. If "swojego" is tagged sg.gen.m3 but not pl.gen.m3, it
// settles "klucza" against "kluczy".
bool FormRivals::NumberDecided(const Sentence& s, const std::string& gapCase,
    const std::pair<std::string, std::string>& mine, const std::pair<std::string, std::string>& theirs) const
{
    auto decides = [&](const Tags* tags) {
        return tags != nullptr && tags->contains({ mine.first, gapCase, mine.second })
            && !tags->contains({ theirs.first, gapCase, theirs.second });
    };
    // Goes outwards from the gap and stops at the first word that is no adjective in the gap's
    // case, since words beyond it no longer describe the answer.
    for (auto word = s.Before.rbegin(); word != s.Before.rend(); ++word) {
        const std::string plain = Plain(*word);
        // A plural quantity word settles the matter at once, and only in favour of a plural
        // answer.
        if (m_pluralQuantity.contains(plain))
            return mine.first == "pl";
        const Tags* tags = Agreeing(plain);
        if (tags == nullptr || std::none_of(tags->begin(), tags->end(), [&gapCase](const Tag& t) {
                return t.Case == gapCase;
            }))
            break;
        if (decides(tags))
            return true;
    }
    return !s.After.empty() && decides(Agreeing(Plain(s.After.front())));
}

// Stops at the first rival found and fills in rival; when it returns false, rival is left as it
// was. Cases and forms are visited in sorted order, so the same sentence gives the same rival.
bool FormRivals::UndecidedRival(
    const Sentence& s, const std::string& answer, const Noun& noun, Rival& rival) const
{
    if (m_massNouns.contains(noun.Name) || m_massNouns.contains(noun.Lemma))
        return false;
    const Tags& own = noun.Forms.at(answer);
    for (const std::string& gapCase : GapCases(s, answer, noun)) {
        std::set<std::pair<std::string, std::string>> mine;
        std::set<std::string> myNumbers;
        for (const Tag& tag : own)
            if (tag.Case == gapCase) {
                mine.emplace(tag.Number, tag.Gender);
                myNumbers.insert(tag.Number);
            }
        for (const auto& [other, tags] : noun.Forms) {
            // Only a form of equal length competes: "klucza" and "kluczy" both have six letters.
            if (other == answer || other.size() != answer.size())
                continue;
            std::set<std::pair<std::string, std::string>> theirs;
            // A number the answer itself can have in this case is no rival, as only a difference
            // of number is warned about.
            for (const Tag& tag : tags)
                if (tag.Case == gapCase && !myNumbers.contains(tag.Number))
                    theirs.emplace(tag.Number, tag.Gender);
            for (const auto& candidate : theirs) {
                // One reading of the answer that the words settle against this candidate is enough
                // to dismiss it.
                const bool decided = std::any_of(mine.begin(), mine.end(),
                    [&](const auto& m) { return NumberDecided(s, gapCase, m, candidate); });
                if (!decided) {
                    rival = { other, gapCase, candidate.first };
                    return true;
                }
            }
        }
    }
    return false;
}

std::string FormRivals::Warning(const AnsiString& answer, const AnsiString& sentence) const
{
    const std::size_t gap = sentence.find("...");
    if (gap == AnsiString::npos)
        return {};
    Sentence s;
    for (std::string_view word : Words(std::string_view(sentence).substr(0, gap)))
        s.Before.emplace_back(word);
    // The gap is the first three dots. In "bez ...." the fourth dot is left over and becomes a
    // word after the gap.
    for (std::string_view word : Words(std::string_view(sentence).substr(gap + 3)))
        s.After.emplace_back(word);
    const std::string form = LowerCase(answer);
    auto nouns = m_nounsOfForm.find(form);
    if (nouns == m_nounsOfForm.end())
        return {};
    // The answer may be a form of several nouns; the first one with an undecided rival gives the
    // warning.
    for (std::size_t index : nouns->second) {
        Rival rival;
        if (!UndecidedRival(s, form, m_nouns[index], rival))
            continue;
        return "dopuszcza też formę „" + Cp1250ToUtf8(rival.Form) + "” ("
            + (rival.Number == "pl" ? "liczba mnoga" : "liczba pojedyncza")
            + "): dodaj słowo, które rozstrzyga liczbę, np. „dwa”, „wszystkie”, „ten”, „swojego”";
    }
    return {};
}
