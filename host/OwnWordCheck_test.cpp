/*
 * Pins down the own word rules with two tables of words, judged without an exercise check, so only
 * the rules that need no exercise are covered. The first table looks at the single reason that
 * refuses a word, the second at the complete list of issues with field, sentence number, text and
 * warning flag. The texts are compared exactly, so rewording a reason means changing it here too.
 */
#include "host/OwnWordCheck.h"

#include <gtest/gtest.h>

namespace {

// Each case but the first two starts from the good word and changes one field, so the expected
// reason can come only from that change.
TEST(OwnWordCheckTest, EachBadInputIsRefusedWithItsReason)
{
    // The first sentence ends in four dots: the gap and its full stop, which count as one gap. The
    // word has no picture, which only warns, so its fault is still empty.
    const OwnWord good { "apteka", "apteka", 3, { "Lekarstwa kupuję w ....", "Idę do ... po syrop." } };
    struct Case {
        const char* name;
        OwnWord word;
        const char* fault; ///< "" when the word may be trained
    };
    // Works on a copy, so one case's change cannot leak into the next.
    auto with = [&good](auto change) {
        OwnWord word = good;
        change(word);
        return word;
    };
    // The length limit is tried on both sides: "konstantynopola" has 15 letters and passes,
    // "konstantynopolab" has 16 and is refused.
    const Case cases[] = {
        { "good", good, "" },
        { "Polish letters, own set only", with([](OwnWord& w) {
             // Replaces the whole word, including the level, which becomes 0 for the patient's own
             // set.
             w = { "żółw", "żółw", 0, { "Mój ... je sałatę." } };
         }),
            "" },
        { "fifteen letters", with([](OwnWord& w) { w.Answer = "konstantynopola"; }), "" },
        { "no gap", with([](OwnWord& w) { w.Sentences[1] = "Idę do apteki."; }),
            "zdanie 2 nie ma luki „...”" },
        { "two gaps", with([](OwnWord& w) { w.Sentences[0] = "W ... kupuję ...."; }),
            "zdanie 1 ma więcej niż jedną lukę „...”" },
        { "digits in the answer", with([](OwnWord& w) { w.Answer = "apteka2"; }),
            "wyraz do wpisania może mieć tylko litery" },
        { "a space in the answer", with([](OwnWord& w) { w.Answer = "ap teka"; }),
            "wyraz do wpisania może mieć tylko litery" },
        { "no answer", with([](OwnWord& w) { w.Answer.clear(); }), "brak wyrazu do wpisania" },
        { "longer than the cells", with([](OwnWord& w) { w.Answer = "konstantynopolab"; }),
            "wyraz do wpisania dłuższy niż 15 liter" },
        { "repeated sentence", with([](OwnWord& w) { w.Sentences[1] = w.Sentences[0]; }),
            "zdanie 2 powtarza zdanie 1" },
        { "answer given away",
            with([](OwnWord& w) { w.Sentences[1] = "Ta Apteka jest blisko, idę do ...."; }),
            "zdanie 2 zdradza odpowiedź słowem „Apteka”" },
        { "level too high", with([](OwnWord& w) { w.Level = 24; }), "poziom 24 poza zakresem 1..23" },
        { "no sentence", with([](OwnWord& w) { w.Sentences.clear(); }), "liczba zdań 0 poza zakresem 1..4" },
        { "five sentences", with([](OwnWord& w) {
             // Each of the five has its gap and none repeats another, so only their number is at
             // fault.
             w.Sentences = { "A ....", "B ....", "C ....", "D ....", "E ...." };
         }),
            "liczba zdań 5 poza zakresem 1..4" },
        { "a letter the material cannot hold", with([](OwnWord& w) { w.Sentences[0] = "Kupuję ... ☺"; }),
            "zdanie 1 ma znak spoza polskiego alfabetu" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnWordFault(c.word), c.fault) << c.name;
}

// The lists are compared as vectors, so the order of the issues counts as well as their content.
TEST(OwnWordCheckTest, EachReasonIsGivenForItsFieldAndWarningsDoNotRefuse)
{
    using F = OwnWordField;
    struct Case {
        const char* name;
        OwnWord word;
        std::vector<OwnWordIssue> issues;
    };
    // In the case with every field at fault, sentences 1 and 3 are equal, yet both are reported
    // for the missing gap, which is tested before repetition. In the next case the caption's
    // warning stands ahead of the refusal.
    const Case cases[] = {
        { "a word with its caption and a shipped picture",
            { "dom", "dom", 1, { "Mój ... jest duży." }, "", "dom" }, {} },
        { "every field at fault at once", { "dom1", "☺", 30, { "Mój dom.", "Mój ... i ....", "Mój dom." } },
            { { F::Answer, 0, "wyraz do wpisania może mieć tylko litery", false },
                { F::Caption, 0, "podpis ma znak spoza polskiego alfabetu", false },
                { F::Level, 0, "poziom 30 poza zakresem 1..23", false },
                { F::Sentence, 1, "zdanie 1 nie ma luki „...”", false },
                { F::Sentence, 2, "zdanie 2 ma więcej niż jedną lukę „...”", false },
                { F::Sentence, 3, "zdanie 3 nie ma luki „...”", false },
                { F::Picture, 0, "bez obrazka pomoc „obrazek” nic nie pokaże", true } } },
        { "the answer given away is refused, no caption and no picture only warned",
            { "dom", "", 0, { "Mój ... jest duży.", "Dom, mój ...." } },
            { { F::Caption, 0, "bez podpisu pomoc „podpis obrazka” nic nie pokaże", true },
                { F::Sentence, 2, "zdanie 2 zdradza odpowiedź słowem „Dom”", false },
                { F::Picture, 0, "bez obrazka pomoc „obrazek” nic nie pokaże", true } } },
        { "no sentence is the first sentence's reason", { "dom", "dom", 0, {}, "", "dom" },
            { { F::Sentence, 1, "liczba zdań 0 poza zakresem 1..4", false } } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwnWordIssues(c.word), c.issues) << c.name;
        // Ties the two functions together: the fault has to be the first refusal in the expected
        // list, with warnings ahead of it passed over.
        EXPECT_EQ(OwnWordFault(c.word), FirstRefusal(c.issues)) << c.name;
    }
}

} // namespace
