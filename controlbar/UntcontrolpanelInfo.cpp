// The info box at the left end of the control bar: module name, times, level and answer
// counts, or the level number alone, as the therapist chose.

#include "controlbar/Untcontrolpanel.h"

#include "toolkit/FontFit.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TLabel.h"

#include <memory>

namespace {

// TColor keeps blue in its high byte and red in its low one, so 0xFF0000 is blue and 0x0000FF is
// red.
constexpr TColor kInfoBoxColor = 0xD1A883;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;
constexpr TColor kRed = 0x0000FF;

struct InfoRow {
    const char* captionName;
    const char* valueName;
    int valueLeft;
    TColor valueColor;
};
// Indexed by row - 1; left offsets and widths are pixels inside the box. The order must match the
// label slots: row r puts its caption in slot 2 * (r - 1) and its value in the next one, so six
// rows fill 0..11 and leave 12 to the level number.
constexpr InfoRow kInfoRows[] = {
    { "LabelNazwa", "LabelModuleName", 60, kBlue },
    { "LabelCzasMiniony", "LabelTimeExpired", 100, kBlue },
    { "LabelCzasPozostaly", "LabelTimeLeft", 100, kBlue },
    { "LabelPoziomTrudn", "LabelLevel", 136, kBlue },
    { "LabelPoprawne", "LabelCorrect", 136, kGreen },
    { "LabelBledne", "LabelFailed", 136, kRed },
};
constexpr int kLevelNumberLabel = 12;

TLabel* makeInfoLabel(TPanel* box, const char* name, int size, bool bold)
{
    auto* label = new TLabel(box);
    label->SetParent(box);
    label->SetName(name);
    // The style before the size: every size and style the label passes through is a font to
    // load.
    if (bold)
        label->Font().SetStyle(fsBold);
    label->Font().SetName("Arial");
    label->Font().SetSize(size);
    return label;
}

} // namespace

void ControlPanel::SetInfoMode(int mode)
{
    // Other values are stored unchecked; an unknown mode still counts as enabled, but
    // ApplyInfoMode ignores it. Nothing on screen changes here.
    if (mode == -1)
        mode = 1;
    m_infoMode = mode;
}

void ControlPanel::SetInfoText(int row, const AnsiString& text)
{
    if (row < 1 || row > 7)
        return;
    // Row 5 maps to slot 9, the value beside its caption in slot 8. The slot is null while the box
    // is not built, so callers may set texts in any mode.
    TLabel* label = m_infoLabels[row == 7 ? kLevelNumberLabel : 2 * row - 1];
    if (label)
        label->SetCaption(text);
}

void ControlPanel::CreateInfoPanel()
{
    const int w = Width();
    auto* box = new TPanel(this);
    box->SetParent(this);
    box->SetName("PanelInfo");
    box->SetCaption("");
    box->Font().SetName("Arial");
    box->SetColor(kInfoBoxColor);
    // The size is taken once from the bar's current size. The eighth set here stands only above
    // 1280: 1366 gives 170, while 1024 falls to the sixth below, also 170.
    box->SetBounds(8, 8, w / 8, Height() - 2 * 8);
    box->SetBevelInner(bvLowered);
    box->SetBevelOuter(bvNone);
    box->SetBevelWidth(1);
    box->Show();
    box->BringToFront();
    // Narrow screens give the box a larger share of the bar.
    if (w <= 800)
        box->SetWidth(w / 5);
    else if (w <= 1024)
        box->SetWidth(w / 6);
    else if (w <= 1280)
        box->SetWidth(w / 7);
    m_panelInfo = box;
}

void ControlPanel::AddInfoRow(int row, const AnsiString& caption)
{
    if (!m_panelInfo || row < 1 || row > 7)
        return;
    // Without a parent the height counts as 0, which selects the smallest font and the tightest
    // top margin.
    const int hp = Parent() ? Parent()->Height() : 0;
    const int hc = ClientHeight();
    const int p = m_panelInfo->Height();

    int size = 8;
    bool bold = false;
    int top = 0;
    if (hp <= 600) {
        size = 7;
        top = hc / 64 + (p / 7 + 1) * (row - 1);
    } else if (hp <= 768) {
        // With a bar of 96 and a box of 80 the first row is at 96 / 32 = 3 and each next one 80 /
        // 7 + 1 = 12 lower: 3, 15, 27 and so on.
        top = hc / 32 + (p / 7 + 1) * (row - 1);
    } else {
        bold = true;
        top = hc / 16 + (row - 1) * p / 7;
    }

    // The font shrinks until a sample line fits a sixth of the box (down to 0).
    {
        // Only the height is tested, so a long text can still be wider than the box. The probe is
        // a child of the box and has to go before the real labels are made; the block's end
        // deletes it.
        std::unique_ptr<TLabel> probe(makeInfoLabel(m_panelInfo, "LabelTestCzcionki", size, false));
        probe->SetCaption("Kolaris - panel kontrolny");
        size = LargestFittingSize(1, size, size, [&](int tried) {
            probe->Font().SetSize(tried);
            return probe->Height() <= p / 6;
        });
    }

    if (row <= 6) {
        const InfoRow& layout = kInfoRows[row - 1];
        TLabel* name = makeInfoLabel(m_panelInfo, layout.captionName, size, bold);
        name->SetCaption(caption);
        name->SetLeft(8);
        name->SetTop(top);

        TLabel* value = makeInfoLabel(m_panelInfo, layout.valueName, size, bold);
        value->Font().SetColor(layout.valueColor);
        value->SetCaption("");
        // A fixed width keeps the value from resizing with its text. In a box 170 wide, a value at
        // 136 gets 170 - 136 - 2 = 32 pixels.
        value->SetAutoSize(false);
        value->SetLeft(layout.valueLeft);
        value->SetTop(top);
        value->SetWidth(m_panelInfo->Width() - layout.valueLeft - 2);
        m_infoLabels[2 * (row - 1)] = name;
        m_infoLabels[2 * (row - 1) + 1] = value;
        return;
    }

    TLabel* number = makeInfoLabel(m_panelInfo, "LabelLevelNumber", 4 * size, true);
    number->SetCaption("");
    number->SetAutoSize(false);
    number->SetWidth(m_panelInfo->Width() - 8);
    number->SetAlignment(taCenter);
    number->SetLeft(4);
    // The height depends on the font, so the centring has to follow makeInfoLabel, which sets four
    // times the row size.
    number->SetTop(p / 2 - number->Height() / 2);
    number->Font().SetColor(kBlue);
    m_infoLabels[kLevelNumberLabel] = number;
}

void ControlPanel::ApplyInfoMode(int mode)
{
    // All or nothing: one empty slot leaves every label as it was, so all seven rows have to be
    // added before a mode can take effect.
    for (TLabel* label : m_infoLabels) {
        if (!label)
            return;
    }
    if (mode < 0 || mode > 2)
        return;
    for (int i = 0; i < kInfoLabelCount; ++i) {
        bool levelNumber = i == kLevelNumberLabel;
        m_infoLabels[i]->SetVisible(mode == 1 ? levelNumber : mode == 2 ? !levelNumber : false);
    }
}
