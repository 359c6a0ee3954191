#pragma once
// What the exercise itself says of an own word before it is written into the own material:
// whether each sentence can be shown on the smallest screen the exercise is made for, laid
// out as a task is laid out, and whether the material's line format can hold it.

#include "toolkit/TFont.h"
#include "toolkit/Types.h"

#include <string>
#include <string_view>
#include <vector>

class FormRivals;

/// The verdict on one sentence of an own word, in Polish (UTF-8), each a phrase that
/// follows "zdanie 2 " ("jest za długie na ekran 1024 × 768"); both empty when it is fine.
struct OwnSentenceVerdict {
    std::string Refusal; ///< why the sentence cannot be trained; empty when it can
    std::string Warning; ///< what the therapist should look at (never a refusal)
};

/// Checks own sentences against the exercise's own layout on a 1024 × 768 screen (one unit
/// a pixel there) in the exercise form's font.
class OwnExerciseCheck {
public:
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;
    /// The smallest font size (points) a sentence may need on that screen. The layout
    /// shrinks the text and the cells of a long sentence step by step, down to a size nobody
    /// reads; the shipped material never needs less than this.
    static constexpr int SmallestFontSize = 18;

    /// formFont is the exercise form's font (name and size); rivals, when not null, gives the
    /// warning of another form of the answer's noun that fits the gap (it outlives the check).
    explicit OwnExerciseCheck(const TFont& formFont, const FormRivals* rivals = nullptr);

    /// The font size (points) the layout gives the task of the one sentence (UTF-8, its gap
    /// "...") with the answer (UTF-8) on the 1024 × 768 screen; 0 when the sentence is not in
    /// the material's code page.
    int FontSize(std::string_view answer, std::string_view sentence) const;

    /// One verdict per sentence, in order: refused when the material's line cannot hold it
    /// (more words than a line takes, a word longer than a line's word, not in the code page)
    /// or when the layout needs a font below SmallestFontSize for it; else warned when rivals
    /// finds another form of the noun that fits. The answer's own rules are the host's.
    std::vector<OwnSentenceVerdict> Check(
        std::string_view answer, const std::vector<std::string>& sentences) const;

private:
    TFont m_font;
    const FormRivals* m_rivals { nullptr };
};

/// The sentence line the own material holds for the sentence and the answer (code page 1250),
/// as kolaris writes it: "1. ", the sentence with its gap "..." a word of its own ("w ...."
/// is "w ... ."), a space and the answer.
AnsiString OwnSentenceLine(const AnsiString& answer, const AnsiString& sentence);
