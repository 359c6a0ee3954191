#include "model/Cdisplaypositions.h"

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "toolkit/TLabel.h"
#include "toolkit/TShape.h"
#include "toolkit/TWinControl.h"

#include <algorithm>
#include <utility>

namespace {

/// Neighbouring letter boxes share their border of this width.
constexpr int kBoxBorder = 2;
/// The gap frame and the cursor frames stand this far outside the boxes.
constexpr int kFrameMargin = 8;
constexpr TColor kCaptionBackground = RGB(255, 253, 206);

// Takes the typeface from base but the size from the caller; m_miara measures with the same base
// font, so its widths suit the label.
void SetFontSize(TLabel* label, const TFont& base, int size)
{
    label->Font().SetName(base.Name());
    label->Font().SetSize(size);
}

} // namespace

AnsiString TextAfter(const AnsiString& afterGap)
{
    return afterGap.empty() ? AnsiString(".") : afterGap;
}

CDisplayPositions::CDisplayPositions(
    CAktualneCw& task, const CProperties& settings, const TaskControls& controls, Generator rand)
    : m_task(task)
    , m_settings(settings)
    , m_controls(controls)
    , m_rand(std::move(rand))
{
    m_measure.Font().Assign(controls.Font);
}

int CDisplayPositions::RowCount() const
{
    const int sentences = std::min(m_task.LiczbaZdan(), TaskControls::SentenceRows);
    return m_settings.Pojedyncze ? std::min(sentences, 1) : sentences;
}

int CDisplayPositions::Litery(int sentence) const
{
    const auto& letters = m_task.ZnakiWyrazow[sentence].Znaki;
    return std::min(static_cast<int>(letters.size()), TaskControls::CellsPerRow);
}

int CDisplayPositions::TextPercent() const
{
    return std::max(m_settings.RozmiarTekstu, 100);
}

int CDisplayPositions::LetterFontSize()
{
    if (TextPercent() == 100)
        return RozmiarCzcionki;
    // A large letter must stay inside its box: the size goes down until its line does.
    const int inside = WysokoscKratki - 4;
    int size = RozmiarCzcionki;
    m_measure.Font().SetSize(size);
    while (size > MinFontSize && m_measure.TextHeight("Ż") > inside) {
        --size;
        m_measure.Font().SetSize(size);
    }
    return size;
}

int CDisplayPositions::TextHeightOf(const AnsiString& text)
{
    m_measure.Font().SetSize(RozmiarCzcionki);
    return m_measure.TextHeight(text);
}

int CDisplayPositions::TextWidthOf(const AnsiString& text)
{
    m_measure.Font().SetSize(RozmiarCzcionki);
    return m_measure.TextWidth(text);
}

void CDisplayPositions::Measure()
{
    MaxPrzed = 0;
    MaxPo = 0;
    MaxLitery = 0;
    for (int i = 0; i < RowCount(); ++i) {
        MaxPrzed = std::max(MaxPrzed, TextWidthOf(m_task.GetPrzed(i)));
        MaxPo = std::max(MaxPo, TextWidthOf(TextAfter(m_task.GetPo(i))));
        MaxLitery = std::max(MaxLitery, Litery(i) * (SzerokoscKratki - kBoxBorder) + kBoxBorder);
    }
}

void CDisplayPositions::Dopasuj()
{
    const int W = m_controls.Width;
    const int base = W < NarrowScreen ? NarrowScreenFontSize : m_controls.Font.Size();
    RozmiarCzcionki = base * TextPercent() / 100;
    SzerokoscKratki = W / 20;
    WysokoscKratki = W / 20;
    Measure();
    // A larger text size gives way first: the text shrinks back towards its usual size
    // before the boxes do.
    while (TotalWidth() > W && RozmiarCzcionki > base) {
        --RozmiarCzcionki;
        Measure();
    }
    // Every step makes the font or the boxes smaller, down to the minimum; a line that
    // does not fit even then is left to overflow.
    while (TotalWidth() > W && (RozmiarCzcionki > MinFontSize || SzerokoscKratki > MinCell)) {
        RozmiarCzcionki = std::max(RozmiarCzcionki - 1, MinFontSize);
        SzerokoscKratki = std::max(SzerokoscKratki - 2, MinCell);
        WysokoscKratki = std::max(WysokoscKratki - 1, MinCell);
        Measure();
    }
    // An overflowing line starts at the left edge, and its gap stays on the screen: the
    // text before it is cut on the left, the text after it on the right.
    Margines = std::max((W - TotalWidth()) / 2, 0);
    XLuki = std::min(Margines + MaxPrzed, std::max(W - MaxLitery - 2 * kFrameMargin - kBoxBorder, 0));
}

void CDisplayPositions::Rozmiesc()
{
    m_letterFontSize = LetterFontSize();
    for (int i = 0; i < RowCount(); ++i)
        PlaceSentence(i);
    Samogloski();
    MissingLetters();
    Podpis();
    if (TShape* first = m_controls.Kratki[0][0])
        YPierwszego = first->Top();
}

void CDisplayPositions::PlaceSentence(int sentence)
{
    const int r = sentence; // single-sentence mode lays out sentence 0 only, in row 0
    const int n = Litery(sentence);
    TShape* firstBox = m_controls.Kratki[r][0];
    const int boxTop = firstBox != nullptr ? firstBox->Top() : 0;

    int labelTop = boxTop + 2;
    int labelHeight = WysokoscKratki;
    // A text taller than the boxes keeps its middle on theirs.
    if (const int textHeight = TextHeightOf(m_task.GetPrzed(sentence) + "Ż");
        textHeight > labelHeight && TextPercent() > 100) {
        labelTop -= (textHeight - labelHeight) / 2;
        labelHeight = textHeight;
    }
    if (TLabel* before = m_controls.LZdanie[r]) {
        before->SetAutoSize(false);
        SetFontSize(before, m_controls.Font, RozmiarCzcionki);
        before->SetCaption(m_task.GetPrzed(sentence));
        const int width = std::min(TextWidthOf(before->Caption()), XLuki);
        before->SetBounds(XLuki - width, labelTop, width, labelHeight);
        before->Show();
    }

    for (int j = 0; j < n; ++j)
        PlaceLetter(sentence, j);
    if (m_settings.PierwszaLit)
        FirstLetter(sentence);
    if (m_settings.PierwszaSyl)
        FirstSyllable(sentence);

    const int gapWidth = (SzerokoscKratki - kBoxBorder) * n + 2 * kFrameMargin + kBoxBorder;
    if (TShape* gap = m_controls.SWyraz[r]) {
        gap->SetBounds(XLuki, boxTop - kFrameMargin, gapWidth, WysokoscKratki + 2 * kFrameMargin);
        gap->Hide();
    }

    if (TLabel* after = m_controls.LSpec[r]) {
        after->SetAutoSize(false);
        SetFontSize(after, m_controls.Font, RozmiarCzcionki);
        after->SetCaption(TextAfter(m_task.GetPo(sentence)));
        const int left = std::min(XLuki + gapWidth + 2, m_controls.Width);
        // Never wider than what is left of the screen.
        const int width = std::min(TextWidthOf(after->Caption()), std::max(m_controls.Width - left, 0));
        after->SetBounds(left, labelTop, width, labelHeight);
        after->Show();
    }
}

void CDisplayPositions::PlaceLetter(int sentence, int j)
{
    const int r = sentence;
    TShape* box = m_controls.Kratki[r][j];
    if (box == nullptr)
        return;
    box->SetParent(m_controls.CenterPanel);
    box->BringToFront();
    const int left = j * (SzerokoscKratki - kBoxBorder) + XLuki + kFrameMargin;
    box->SetBounds(left, box->Top(), SzerokoscKratki, WysokoscKratki);
    box->Pen().SetWidth(kBoxBorder);
    box->Show();

    if (TLabel* letter = m_controls.EtykietyLiter[r][j]) {
        letter->SetAutoSize(false);
        letter->SetBounds(left + 2, box->Top() + 2, SzerokoscKratki - 4, WysokoscKratki - 4);
        SetFontSize(letter, m_controls.Font, m_letterFontSize);
        // The answer shown after a miss may have coloured the letter.
        letter->Font().SetColor(clWindowText);
        letter->BringToFront();
        letter->SetCaption("");
        letter->Show();
    }

    if (TShape* frame = m_controls.Podswietlenia[r][j]) {
        frame->SetParent(m_controls.CenterPanel);
        frame->SetBounds(left - kFrameMargin, box->Top() - kFrameMargin, SzerokoscKratki + 2 * kFrameMargin,
            WysokoscKratki + 2 * kFrameMargin);
        frame->Pen().SetWidth(kFrameMargin);
        frame->Pen().SetColor(TaskControls::CursorFrameColor);
        frame->Hide();
    }
}

void CDisplayPositions::Podpis()
{
    TLabel* caption = m_controls.LWyraz;
    if (caption == nullptr)
        return;
    caption->Font().SetColor(clBlack);
    caption->SetColor(kCaptionBackground);
    caption->SetTransparent(false);
    if (m_settings.PodpisObr)
        caption->Show();
    if (!m_settings.Obrazek)
        caption->Hide();
    caption->BringToFront();
}

int CDisplayPositions::Pozycja(int kind) const
{
    // Nothing is measured here: the values are stored ones, so Dopasuj and Rozmiesc must have run
    // for them to be current.
    switch (kind) {
    case 1:
        return YPierwszego;
    case 2:
        return XLuki;
    default:
        return 0;
    }
}
