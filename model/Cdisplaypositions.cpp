/*
 * Lays out the gap sentences on the exercise screen so that their gaps start at one common x.
 * Dopasuj picks the font and box sizes, shrinking them until the line fits or the minimum is
 * reached, and stores them with Margines and XLuki. Rozmiesc then places the controls by those
 * stored values, so Dopasuj has to run before it. Missing boxes, frames and labels are null
 * pointers and are skipped; the vertical places come from the boxes themselves.
 */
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

// Used both for measuring and for the label, so the width counts the "." that stands in for an
// empty text.
AnsiString TekstPo(const AnsiString& po)
{
    return po.empty() ? AnsiString(".") : po;
}

CDisplayPositions::CDisplayPositions(
    CAktualneCw& zadanie, const CProperties& ustawienia, const TaskControls& kontrolki, Generator rand)
    : m_zadanie(zadanie)
    , m_ustawienia(ustawienia)
    , m_kontrolki(kontrolki)
    , m_rand(std::move(rand))
{
    m_miara.Font().Assign(kontrolki.Font);
}

int CDisplayPositions::LiczbaWierszy() const
{
    const int zdania = std::min(m_zadanie.LiczbaZdan(), TaskControls::Wiersze);
    return m_ustawienia.Pojedyncze ? std::min(zdania, 1) : zdania;
}

int CDisplayPositions::Litery(int zdanie) const
{
    // The index is not checked here: callers take it from below LiczbaWierszy.
    const auto& znaki = m_zadanie.ZnakiWyrazow[zdanie].Znaki;
    return std::min(static_cast<int>(znaki.size()), TaskControls::Komorki);
}

int CDisplayPositions::SzerokoscTekstu(const AnsiString& text)
{
    m_miara.Font().SetSize(RozmiarCzcionki);
    return m_miara.TextWidth(text);
}

void CDisplayPositions::Zmierz()
{
    MaxPrzed = 0;
    MaxPo = 0;
    MaxLitery = 0;
    // The maxima are taken column by column and may come from different rows, since the rows share
    // one gap position.
    for (int i = 0; i < LiczbaWierszy(); ++i) {
        MaxPrzed = std::max(MaxPrzed, SzerokoscTekstu(m_zadanie.GetPrzed(i)));
        MaxPo = std::max(MaxPo, SzerokoscTekstu(TekstPo(m_zadanie.GetPo(i))));
        // Neighbours overlap by the border, so three boxes of 40 take 3 * 38 + 2 = 116.
        MaxLitery = std::max(MaxLitery, Litery(i) * (SzerokoscKratki - kBoxBorder) + kBoxBorder);
    }
}

void CDisplayPositions::Dopasuj()
{
    const int W = m_kontrolki.Width;
    RozmiarCzcionki = W < WaskiEkran ? RozmiarNaWaskimEkranie : m_kontrolki.Font.Size();
    SzerokoscKratki = W / 20;
    WysokoscKratki = W / 20;
    Zmierz();
    // Every step makes the font or the boxes smaller, down to the minimum; a line that
    // does not fit even then is left to overflow.
    while (Calosc() > W && (RozmiarCzcionki > MinRozmiarCzcionki || SzerokoscKratki > MinKratka)) {
        RozmiarCzcionki = std::max(RozmiarCzcionki - 1, MinRozmiarCzcionki);
        // The width gives way twice as fast as the height, so the boxes turn narrower than they
        // are high until the minimum stops them.
        SzerokoscKratki = std::max(SzerokoscKratki - 2, MinKratka);
        WysokoscKratki = std::max(WysokoscKratki - 1, MinKratka);
        Zmierz();
    }
    // An overflowing line starts at the left edge, and its gap stays on the screen: the
    // text before it is cut on the left, the text after it on the right.
    Margines = std::max((W - Calosc()) / 2, 0);
    // The second bound leaves room for the longest word, the frame margins and the 2 units before
    // the following text. With W = 800, MaxPrzed = 700, MaxLitery = 300 and Margines = 0, the gap
    // starts at 800 - 300 - 16 - 2 = 482 instead of 700.
    XLuki = std::min(Margines + MaxPrzed, std::max(W - MaxLitery - 2 * kFrameMargin - kBoxBorder, 0));
}

void CDisplayPositions::Rozmiesc()
{
    for (int i = 0; i < LiczbaWierszy(); ++i)
        UmiescZdanie(i);
    Samogloski();
    BrakujaceLitery();
    Podpis();
    if (TShape* first = m_kontrolki.Kratki[0][0])
        YPierwszego = first->Top();
}

void CDisplayPositions::UmiescZdanie(int zdanie)
{
    const int r = zdanie; // single-sentence mode lays out sentence 0 only, in row 0
    const int n = Litery(zdanie);
    TShape* firstBox = m_kontrolki.Kratki[r][0];
    const int boxTop = firstBox != nullptr ? firstBox->Top() : 0;

    int labelTop = boxTop + 2;
    if (TLabel* before = m_kontrolki.LZdanie[r]) {
        before->SetAutoSize(false);
        SetFontSize(before, m_kontrolki.Font, RozmiarCzcionki);
        before->SetCaption(m_zadanie.GetPrzed(zdanie));
        // The label ends at XLuki; capping its width there keeps its left edge from going below 0.
        const int width = std::min(SzerokoscTekstu(before->Caption()), XLuki);
        before->SetBounds(XLuki - width, labelTop, width, WysokoscKratki);
        before->Show();
    }

    for (int j = 0; j < n; ++j)
        UmiescLitere(zdanie, j);
    // UmiescLitere has just blanked the letter captions, so the hints have to come after that
    // loop.
    if (m_ustawienia.PierwszaLit)
        PierwszaLitera(zdanie);
    if (m_ustawienia.PierwszaSyl)
        PierwszaSylaba(zdanie);

    // For three letters and boxes of 40 this is 38 * 3 + 16 + 2 = 132: the 116 of the boxes and a
    // margin of 8 at either end.
    const int gapWidth = (SzerokoscKratki - kBoxBorder) * n + 2 * kFrameMargin + kBoxBorder;
    if (TShape* gap = m_kontrolki.SWyraz[r]) {
        gap->SetBounds(XLuki, boxTop - kFrameMargin, gapWidth, WysokoscKratki + 2 * kFrameMargin);
        gap->Hide();
    }

    if (TLabel* after = m_kontrolki.LSpec[r]) {
        after->SetAutoSize(false);
        SetFontSize(after, m_kontrolki.Font, RozmiarCzcionki);
        after->SetCaption(TekstPo(m_zadanie.GetPo(zdanie)));
        const int left = std::min(XLuki + gapWidth + 2, m_kontrolki.Width);
        // Never wider than what is left of the screen.
        const int width = std::min(SzerokoscTekstu(after->Caption()), std::max(m_kontrolki.Width - left, 0));
        after->SetBounds(left, labelTop, width, WysokoscKratki);
        after->Show();
    }
}

void CDisplayPositions::UmiescLitere(int zdanie, int j)
{
    const int r = zdanie;
    TShape* box = m_kontrolki.Kratki[r][j];
    if (box == nullptr)
        return;
    box->SetParent(m_kontrolki.CenterPanel);
    box->BringToFront();
    const int left = j * (SzerokoscKratki - kBoxBorder) + XLuki + kFrameMargin;
    box->SetBounds(left, box->Top(), SzerokoscKratki, WysokoscKratki);
    box->Pen().SetWidth(kBoxBorder);
    box->Show();

    if (TLabel* letter = m_kontrolki.EtykietyLiter[r][j]) {
        letter->SetAutoSize(false);
        letter->SetBounds(left + 2, box->Top() + 2, SzerokoscKratki - 4, WysokoscKratki - 4);
        SetFontSize(letter, m_kontrolki.Font, RozmiarCzcionki);
        letter->BringToFront();
        letter->SetCaption("");
        letter->Show();
    }

    if (TShape* frame = m_kontrolki.Podswietlenia[r][j]) {
        frame->SetParent(m_kontrolki.CenterPanel);
        frame->SetBounds(left - kFrameMargin, box->Top() - kFrameMargin, SzerokoscKratki + 2 * kFrameMargin,
            WysokoscKratki + 2 * kFrameMargin);
        frame->Pen().SetWidth(kFrameMargin);
        frame->Pen().SetColor(TaskControls::CursorFrameColor);
        frame->Hide();
    }
}

void CDisplayPositions::Podpis()
{
    TLabel* caption = m_kontrolki.LWyraz;
    if (caption == nullptr)
        return;
    caption->Font().SetColor(clBlack);
    caption->SetColor(kCaptionBackground);
    caption->SetTransparent(false);
    if (m_ustawienia.PodpisObr)
        caption->Show();
    // Tested last, so without a picture the caption ends up hidden whatever PodpisObr says. With a
    // picture and PodpisObr off, neither call runs and the label keeps the visibility it had.
    if (!m_ustawienia.Obrazek)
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
