#include "screen/Kbdpanel.h"

#include "screen/KbdDescriptor.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStartFontSize = 24;
constexpr const char* kKeyFontName = "Verdana";

/// Width of a key in key units: one for a single letter, half a unit more per further character.
float KeyUnits(int i)
{
    return 1.0f + float(AnsiString(KbdKeys[std::size_t(i)].Label).size() - 1) * 0.5f;
}

} // namespace

TKbdPanel::TKbdPanel(
    TPanel* container, TButton* pressNotifier, TButton* activeNotifier, TButton* escapeNotifier)
    : m_container(container)
    , m_pressNotifier(pressNotifier)
    , m_escapeNotifier(escapeNotifier)
    , m_activeNotifier(activeNotifier)
    , m_colour(container->Color())
{
    TComponent* owner = m_container->Owner();
    auto mouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        MouseDownKey(sender, button, shift, x, y);
    };
    for (int i = 0; i < KbdKeyCount; ++i) {
        auto* face = new TShape(owner);
        face->SetParent(m_container);
        face->OnMouseDown = mouseDown;
        auto* label = new TLabel(owner);
        label->SetParent(m_container);
        label->OnMouseDown = mouseDown;
        label->SetCaption(LowerCase(KbdKeys[std::size_t(i)].Label));
        m_keys[std::size_t(i)] = face;
        m_keyLabels[std::size_t(i)] = label;
    }
    ComputePositions();
    Layout();
}

TKbdPanel::~TKbdPanel()
{
    for (int i = KbdKeyCount - 1; i >= 0; --i) {
        delete m_keyLabels[std::size_t(i)];
        delete m_keys[std::size_t(i)];
    }
}

bool TKbdPanel::IsVisible(int i) const
{
    return i >= 0 && i < m_visibleKeys;
}

void TKbdPanel::ComputePositions()
{
    m_rowWidths.fill(0.0f);
    if (m_subset)
        ComputeSubsetPositions();
    else
        ComputeFullPositions();
    m_maxRowWidth = *std::max_element(m_rowWidths.begin(), m_rowWidths.end());
    if (!m_subset)
        m_columns = m_maxRowWidth;
}

void TKbdPanel::ComputeFullPositions()
{
    m_rows = KbdFullRows;
    m_visibleKeys = KbdKeyCount;
    for (int i = 0; i < KbdKeyCount; ++i) {
        KbdKey const& key = KbdKeys[std::size_t(i)];
        float const w = KeyUnits(i);
        float x = key.Row == 0 ? float(key.Column) : m_keyX[std::size_t(key.Column)];
        // A longer key further left may reach into this slot: move on by half units.
        for (bool moved = true; moved;) {
            moved = false;
            for (int j = 0; j < i; ++j) {
                if (m_keyRow[std::size_t(j)] != key.Row)
                    continue;
                float const left = m_keyX[std::size_t(j)];
                if (left <= x && x < left + w) {
                    x += 0.5f;
                    moved = true;
                }
            }
        }
        m_keyX[std::size_t(i)] = x;
        m_keyRow[std::size_t(i)] = key.Row;
        float& rowWidth = m_rowWidths[std::size_t(key.Row)];
        rowWidth = std::max(rowWidth, x + w);
    }
}

void TKbdPanel::ComputeSubsetPositions()
{
    // The subset keeps the full keyboard's columns, so its keys are as large as those of
    // the full keyboard. Keys that do not fit across go on to a second row.
    int const perRow = std::max(1, int(m_columns));
    m_rows = std::max(1, (m_visibleKeys + perRow - 1) / perRow);
    m_rows = std::min(m_rows, KbdFullRows);
    int const lastRow = m_visibleKeys > 0 ? std::min((m_visibleKeys - 1) / perRow, m_rows - 1) : 0;
    for (int i = 0; i < KbdKeyCount; ++i) {
        if (IsVisible(i)) {
            int const row = std::min(i / perRow, m_rows - 1);
            m_keyRow[std::size_t(i)] = row;
            m_keyX[std::size_t(i)] = float(i - row * perRow);
            m_rowWidths[std::size_t(row)] += 1.0f;
            continue;
        }
        // A hidden slot sits at the end of the keys and takes no room.
        m_keyRow[std::size_t(i)] = lastRow;
        m_keyX[std::size_t(i)] = m_rowWidths[std::size_t(lastRow)];
    }
}

void TKbdPanel::Layout()
{
    m_container->SetBevelOuter(bvNone);
    m_container->SetBevelInner(bvNone);
    m_container->SetCaption("");
    m_container->SetColor(m_colour);

    m_rowPitch = float(m_container->Height()) / float(m_rows);
    m_keyHeight = std::int32_t(m_rowPitch * 0.88f);
    m_colPitch = m_columns > 0 ? float(m_container->Width()) / m_columns : 0.0f;
    m_keyWidth = std::int32_t(m_colPitch * 0.91f);
    m_keyWidth2 = std::int32_t(m_colPitch * 0.5f + float(m_keyWidth));
    m_penNormal = std::int32_t(std::min(m_rowPitch * 0.12f, m_colPitch * 0.09f));
    m_penHighlight = std::int32_t(std::min(m_rowPitch * 0.18f, m_colPitch * 0.13f));
    // The letters are read by people with poor eyesight: start from a size as tall as the
    // inside of a key (at least 24 points) and let the fitting below bring it down.
    int const insidePixels = m_keyHeight - 2 * m_penNormal;
    m_fontSize = std::max(kStartFontSize, insidePixels * 72 / TFont::PixelsPerInch());

    PlaceKeys();
    for (int i = 0; i < KbdKeyCount; ++i) {
        TShape* face = m_keys[std::size_t(i)];
        face->Brush().SetColor(FaceColor);
        face->SetShape(stRectangle);
        FitFont(i);
        TLabel* label = m_keyLabels[std::size_t(i)];
        label->SetColor(FaceColor);
        label->Font().SetColor(clBlack);
        label->SetParentColor(false);
        label->SetParentFont(false);
        label->BringToFront();
    }
    PlaceKeys();
}

void TKbdPanel::FitFont(int i)
{
    TShape* face = m_keys[std::size_t(i)];
    TLabel* label = m_keyLabels[std::size_t(i)];
    label->SetAutoSize(true);
    label->Font().SetName(kKeyFontName);
    label->Font().SetSize(m_fontSize);
    int const pen = face->Pen().Width();
    auto fits = [&] {
        return face->Width() - 2 * pen >= label->Width() && face->Height() - 2 * pen >= label->Height() + 2;
    };
    // One size for all keys: it only ever shrinks from one key to the next.
    while (m_fontSize > 0 && !fits()) {
        --m_fontSize;
        label->Font().SetSize(m_fontSize);
    }
}

int TKbdPanel::PenOf(int i) const
{
    return ShowHighlight && i == m_current ? m_penHighlight : m_penNormal;
}

void TKbdPanel::PlaceKeys()
{
    for (int i = 0; i < KbdKeyCount; ++i) {
        TShape* face = m_keys[std::size_t(i)];
        int const pen = PenOf(i);
        int const grow = pen - m_penNormal;
        bool const oneChar = m_keyLabels[std::size_t(i)]->Caption().size() <= 1;
        int const width = (oneChar ? m_keyWidth : m_keyWidth2) + 2 * grow;
        int const height = m_keyHeight + 2 * grow;
        int const left = int(
            (m_colPitch - float(m_keyWidth)) * 0.5f + m_colPitch * m_keyX[std::size_t(i)] - float(grow));
        int const top = int((m_rowPitch - float(m_keyHeight)) * 0.5f
            + m_rowPitch * float(m_keyRow[std::size_t(i)]) - float(grow));
        face->Pen().SetWidth(pen);
        if (i == m_current && ShowHighlight)
            face->Pen().SetColor(m_focused ? FrameFocused : FrameUnfocused);
        else
            face->Pen().SetColor(FrameNormal);
        face->SetBounds(left, top, width, height);
    }
    for (int i = 0; i < KbdKeyCount; ++i) {
        TShape* face = m_keys[std::size_t(i)];
        TLabel* label = m_keyLabels[std::size_t(i)];
        label->Font().SetSize(m_fontSize);
        label->SetLeft(face->Left() + (face->Width() - label->Width()) / 2);
        label->SetTop(face->Top() + (face->Height() - label->Height()) / 2);
    }
}

void TKbdPanel::SetLetters(const std::optional<AnsiString>& descriptor, bool resize)
{
    m_subset = descriptor.has_value();
    m_letters = descriptor.value_or(AnsiString());
    int slot = 0;
    for (int i = 0; i < KbdKeyCount && slot < KbdKeyCount; ++i) {
        AnsiString const letter = LowerCase(KbdKeys[std::size_t(i)].Label);
        int const asked = m_subset ? KeysAskedFor(m_letters, letter) : 1;
        // There are only so many key slots: a descriptor asking for more is cut short.
        for (int n = 0; n < asked && slot < KbdKeyCount; ++n, ++slot) {
            m_keys[std::size_t(slot)]->Show();
            m_keyLabels[std::size_t(slot)]->SetCaption(letter);
            m_keyLabels[std::size_t(slot)]->Show();
        }
    }
    m_visibleKeys = slot;
    for (; slot < KbdKeyCount; ++slot) {
        m_keys[std::size_t(slot)]->Hide();
        m_keyLabels[std::size_t(slot)]->Hide();
    }
    m_current = m_visibleKeys > 0 ? 0 : KbdKeyCount - 1;

    ComputePositions();
    Layout();
    if (!resize)
        return;
    m_container->SetHeight(int(PreferredHeight()));
    Layout();
}

float TKbdPanel::PreferredHeight() const
{
    // The height at which a key is 0.94 times as tall as it is wide. A container with no
    // height yet has no key height to scale: take the key geometry directly.
    if (m_keyHeight <= 0)
        return float(m_rows) * 0.94f * float(m_keyWidth) / 0.88f;
    return float(m_container->Height()) * 0.94f * float(m_keyWidth) / float(m_keyHeight);
}

float TKbdPanel::KeysWidth() const
{
    return m_colPitch * m_maxRowWidth;
}

AnsiString TKbdPanel::CurrentLetter() const
{
    if (!IsVisible(m_current))
        return AnsiString();
    return m_keyLabels[std::size_t(m_current)]->Caption();
}
