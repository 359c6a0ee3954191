#pragma once

#include "screen/KbdKeys.h"
#include "toolkit/Colors.h"
#include "toolkit/ControlTypes.h"
#include "toolkit/Keys.h"
#include "toolkit/TShiftState.h"
#include "toolkit/Types.h"

#include <array>
#include <cstdint>
#include <optional>

class TButton;
class TLabel;
class TObject;
class TPanel;
class TShape;

/// The on-screen letter keyboard of the exercise screen: 32 letter keys, drawn as framed
/// shapes with a label each, inside a panel the form gives it. It shows the whole Polish
/// alphabet on two rows, or only the letters a descriptor asks for on one row (the vowels,
/// the letters still missing from the word).
///
/// The keyboard never types: it tells the form what happened by clicking one of three
/// hidden buttons of the form, and the form then reads CurrentLetter():
/// - the press notifier when a key was chosen (Insert, numpad 0, or a click when
///   MousePresses is on);
/// - the active notifier when a key was clicked with the mouse (the form gives the
///   keyboard the focus);
/// - the escape notifier when the highlight leaves the keyboard downwards.
///
/// A plain class: the form creates it and frees it. Its key shapes and labels are owned by
/// the container's owner and freed by this destructor, so the keyboard must be freed before
/// its container or the container's owner goes.
class TKbdPanel {
public:
    /// Builds the 32 keys on `container` and lays them out as the full keyboard. None of the
    /// pointers may be null; the keyboard keeps them without owning them.
    TKbdPanel(TPanel* container, TButton* pressNotifier, TButton* activeNotifier, TButton* escapeNotifier);
    ~TKbdPanel();
    TKbdPanel(const TKbdPanel&) = delete;
    TKbdPanel& operator=(const TKbdPanel&) = delete;

    /// Chooses the keys shown. No descriptor: the full keyboard. A descriptor (see
    /// KeysAskedFor): its letters in alphabet order, each as many times as asked, side by side
    /// from the left on one row (a second row past 24 keys), keys as large as the full
    /// keyboard's. The highlight goes to the first key shown. With `resize` the container's
    /// height becomes PreferredHeight().
    void SetLetters(const std::optional<AnsiString>& descriptor, bool resize);

    /// Sizes the keys and their font to the container's current size and places them.
    /// Call after the form changes the container's bounds.
    void Layout();

    /// The container height at which the keys come out about as tall as they are wide.
    float PreferredHeight() const;
    /// The width in pixels the shown keys take, from the container's left edge.
    float KeysWidth() const;

    /// A key pressed while the keyboard has the focus: the arrows move the highlight (no
    /// wrapping; Down below the last row raises the escape notifier), Insert and numpad 0
    /// choose the highlighted key (press notifier). A navigation key is taken once until a
    /// KeyUp() or Activate(); other keys are ignored.
    void KeyDown(WORD key, TShiftState shift);
    /// A key released: re-arms KeyDown(). Tab raises the escape notifier.
    void KeyUp(WORD key);

    /// The keyboard takes the focus: the highlight shows in its focused colour, KeyDown is armed.
    void Activate();
    /// The keyboard loses the focus: the highlight stays, in its unfocused colour.
    void Deactivate();
    /// The highlight goes to the first key slot.
    void ResetHighlight();

    /// The letter of the highlighted key (lower case, code page 1250), or the empty text
    /// when that key is hidden (no key shown at all).
    AnsiString CurrentLetter() const;

    /// The descriptor last given to SetLetters (empty for the full keyboard).
    const AnsiString& Letters() const { return m_letters; }
    /// Index of the highlighted key slot.
    int Current() const { return m_current; }
    /// The keyboard has the focus (Activate), so keys steer its highlight.
    bool Focused() const { return m_focused; }
    /// Key slots shown: 0..VisibleKeys() - 1; the others are hidden.
    int VisibleKeys() const { return m_visibleKeys; }
    /// Rows of keys shown (1 or 2).
    int Rows() const { return m_rows; }
    /// The font size (points) of every key's letter after the last Layout.
    int FontSize() const { return m_fontSize; }
    /// The face and the label of key slot i, which must be 0..31 (for tests and look-ups).
    TShape* Key(int i) const { return m_keys[std::size_t(i)]; }
    TLabel* KeyLabel(int i) const { return m_keyLabels[std::size_t(i)]; }

    /// Draw the highlighted key's wider frame (on at construction).
    bool ShowHighlight = true;
    /// Down below the last row leaves the keyboard (on at construction).
    bool EscapeOnDown = true;
    /// Mouse clicks on keys are ignored (off at construction).
    bool MouseOff = false;
    /// A click on a key chooses it at once (press notifier) instead of only giving the
    /// keyboard the focus (active notifier); off at construction.
    bool MousePresses = false;

    /// Key face and label background: RGB 255, 252, 238.
    static constexpr TColor FaceColor = 15662335;
    /// Frame of a key that is not highlighted: RGB 0, 85, 43.
    static constexpr TColor FrameNormal = 2839808;
    /// Frame of the highlighted key while the keyboard has the focus: RGB 255, 232, 48.
    static constexpr TColor FrameFocused = 3205375;
    /// Frame of the highlighted key otherwise: RGB 128, 128, 48.
    static constexpr TColor FrameUnfocused = 3178624;

private:
    void ComputePositions();
    void ComputeFullPositions();
    void ComputeSubsetPositions();
    void PlaceKeys();
    void FitFont(int i);
    int PenOf(int i) const;
    bool IsVisible(int i) const;
    bool IsNavigationKey(WORD key) const;
    /// Moves the highlight one shown key along its row (step +1 right, -1 left), no wrapping.
    void MoveAlongRow(int step);
    /// Moves the highlight into the nearest row in the direction step (+1 down, -1 up) that
    /// has a shown key; false when there is none.
    bool MoveToRow(int step);
    /// The shown key of row t under the highlighted one, or -1 when row t shows none.
    int KeyBelowIn(int t) const;
    void MouseDownKey(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    AnsiString m_letters;
    TPanel* m_container;
    TButton* m_pressNotifier;
    TButton* m_escapeNotifier;
    TButton* m_activeNotifier;
    TColor m_colour;
    std::array<TShape*, KbdKeyCount> m_keys {};
    std::array<TLabel*, KbdKeyCount> m_keyLabels {};
    float m_rowPitch = 0;
    float m_colPitch = 0;
    float m_columns = 0;
    float m_maxRowWidth = 0;
    std::array<float, KbdFullRows> m_rowWidths {};
    std::array<float, KbdKeyCount> m_keyX {};
    std::int32_t m_keyHeight = 0;
    std::int32_t m_keyWidth = 0;
    std::int32_t m_keyWidth2 = 0;
    std::int32_t m_fontSize = 0;
    std::int32_t m_penNormal = 0;
    std::int32_t m_penHighlight = 0;
    std::int32_t m_rows = KbdFullRows;
    std::array<std::int32_t, KbdKeyCount> m_keyRow {};
    std::int32_t m_visibleKeys = KbdKeyCount;
    std::int32_t m_current = 0;
    bool m_focused = false;
    bool m_subset = false;
    bool m_held = false;
};
