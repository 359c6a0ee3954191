/*
 * Runs pairs of word and attempt through ClassifyAttempt and compares the whole error list, order
 * and positions included. AttemptKind is then checked on lists made the same way, and kind names
 * are turned back into kinds. The tests share no state, so they can run in any order.
 */
#include "spelling/SpellingErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ErrorKind;

// Errors must match exactly, since SpellingError compares kind, position and both texts; an empty
// list stands for a right answer.
struct Case {
    const char* Target;
    const char* Typed;
    std::vector<SpellingError> Errors;
};

TEST(SpellingErrors, AphasicLikeErrorsAreClassifiedByKind)
{
    // Positions count letters, not bytes: in "żółw" the ł is at 2 although its UTF-8 starts at
    // byte 4. In "mamma" the extra m could go before letter 2 or 3, and the earlier place is
    // expected. "zeka" for "rzeka" is an omitted r, since a plain z is no rz/ż confusion.
    const Case cases[] = {
        { "kot", "kot", {} },
        { "Żaba", "żABA", {} }, // case does not count, as in the check
        { "dom", "dom  ", {} }, // cells left empty past the word are no letters
        { "chleb", "hleb ", { { K::ChH, 0, "ch", "h" } } },
        { "dom", " om", { { K::Omission, 0, "d", "" } } },
        { "kot", "kto", { { K::Transposition, 1, "ot", "to" } } },
        { "żaba", "zaba", { { K::Diacritic, 0, "ż", "z" } } },
        { "ręka", "reka", { { K::Diacritic, 1, "ę", "e" } } },
        { "zima", "źima", { { K::Diacritic, 0, "z", "ź" } } },
        { "żółw", "ZOLW",
            { { K::Diacritic, 0, "ż", "z" }, { K::Diacritic, 1, "ó", "o" }, { K::Diacritic, 2, "ł", "l" } } },
        { "góra", "gura", { { K::OU, 1, "ó", "u" } } },
        { "kura", "kóra", { { K::OU, 1, "u", "ó" } } },
        { "rzeka", "żeka", { { K::RzZh, 0, "rz", "ż" } } },
        { "żaba", "rzaba", { { K::RzZh, 0, "ż", "rz" } } },
        { "chleb", "hleb", { { K::ChH, 0, "ch", "h" } } },
        { "herbata", "cherbata", { { K::ChH, 0, "h", "ch" } } },
        { "szafa", "safa", { { K::Omission, 1, "z", "" } } },
        { "dom", "do ", { { K::Omission, 2, "m", "" } } },
        { "dom", "do", { { K::Omission, 2, "m", "" } } },
        { "kot", "",
            { { K::Omission, 0, "k", "" }, { K::Omission, 1, "o", "" }, { K::Omission, 2, "t", "" } } },
        { "krzesło", "kszesło", { { K::Substitution, 1, "r", "s" } } },
        { "rzeka", "zeka", { { K::Omission, 0, "r", "" } } },
        { "lis", "lisa", { { K::Insertion, 3, "", "a" } } },
        { "mama", "mamma", { { K::Insertion, 2, "", "m" } } },
        { "lew", "lis", { { K::Substitution, 1, "e", "i" }, { K::Substitution, 2, "w", "s" } } },
        { "auto", "ałto", { { K::Substitution, 1, "u", "ł" } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyAttempt(c.Target, c.Typed), c.Errors) << c.Target << " -> " << c.Typed;
}

TEST(SpellingErrors, AnAttemptIsNamedByItsOneKindOrMixed)
{
    struct Named {
        const char* Target;
        const char* Typed;
        const char* Kind;
    };
    // "żekka" for "rzeka" holds an rz/ż confusion and an inserted k, hence mixed; "zolw" has three
    // errors but one kind, so it keeps that kind's name.
    const Named cases[] = {
        { "kot", "KOT", "correct" },
        { "żółw", "zolw", "diacritic" },
        { "chleb", "hleb", "ch_h" },
        { "góra", "gura", "o_u" },
        { "rzeka", "żeka", "rz_z" },
        { "rzeka", "żekka", "mixed" },
    };
    for (const Named& c : cases)
        EXPECT_EQ(AttemptKind(ClassifyAttempt(c.Target, c.Typed)), c.Kind) << c.Target << " -> " << c.Typed;
}

TEST(SpellingErrors, EveryKindIsFoundAgainByItsName)
{
    // A kind left out of kErrorKinds would go untested here.
    for (ErrorKind kind : kErrorKinds)
        EXPECT_EQ(ErrorKindFromName(ErrorKindName(kind)), kind) << ErrorKindName(kind);
    // AttemptKind can return "correct", but it names no kind and must not convert back.
    EXPECT_FALSE(ErrorKindFromName("correct"));
    EXPECT_FALSE(ErrorKindFromName(""));
}

TEST(SpellingErrors, TextThatIsNoUtf8IsStillClassified)
{
    // A stray byte, or a letter the exercise has none of, counts as one unknown letter
    // rather than stopping the classification.
    for (const char* typed : { "k\xC3t", "k\u00F8t" }) {
        std::vector<SpellingError> errors = ClassifyAttempt("kot", typed);
        // ASSERT rather than EXPECT, because the lines below read errors[0], which an empty list
        // does not have.
        ASSERT_EQ(errors.size(), 1u) << typed;
        EXPECT_EQ(errors[0].Kind, K::Substitution);
        EXPECT_EQ(errors[0].Position, 1);
        EXPECT_EQ(errors[0].Typed, "?");
    }
}

} // namespace
