#pragma once

#include "material/Resdatfile.h"
#include "toolkit/TPanel.h"

#include <array>

class CClock;
class ControlButton;
class TImage;
class TLabel;
class TShape;

/// The control bar along the bottom of the exercise screen: the answer buttons of one of
/// fifteen layouts, an optional countdown clock and speaker picture, a status text that
/// replaces them between tasks, and the info box with the training counters. It only gives
/// press feedback; the exercise attaches its own click handlers (SetClickHandler).
///
/// Every control it makes is owned by the bar and placed on it; the info labels are owned
/// by the info box. A control's Tag is 1 while an operation hid it on purpose
/// (SetButtonVisible(false, …), HideClock), so RestoreControls(false) keeps it hidden.
class ControlPanel : public TPanel {
public:
    /// Status kinds for ShowStatus: "DOBRZE", "ŹLE", "MINĄŁ CZAS", "PROSZĘ POPRAWIĆ",
    /// "PRAWIDŁOWE WYKONANIE", and none (every control hidden, no text).
    enum Status : unsigned char {
        StatusGood = 0,
        StatusWrong = 1,
        StatusTimeOut = 2,
        StatusCorrectPlease = 3,
        StatusDoneRight = 4,
        StatusNone = 5,
    };

    /// Opens its own archive reader on archivePath (a missing archive leaves the pictures empty).
    ControlPanel(TComponent* owner, const AnsiString& archivePath);
    /// Frees the bar's controls, then closes its archive.
    ~ControlPanel() override;

    /// Frees every control of the bar and forgets them.
    void ClearControls();
    /// Rebuilds the bar for layout 0..14 (others leave it empty). Call after the bar has its
    /// final size and after SetInfoMode. rightSharePercent below 10 counts as 10.
    void BuildLayout(int layout, bool withSpeaker, bool withClock, int rightSharePercent, bool boldStatus,
        bool boldButtons);
    /// Attaches handler to the target of index 0..8 and returns that button; null for index
    /// 3 (the speaker picture, which still gets the handler), above 8, or a button the
    /// layout lacks. A rebuild drops all handlers.
    ControlButton* SetClickHandler(int index, TNotifyEvent handler);

    /// Hides every control and shows one status text in the middle (kind 5: nothing). The
    /// text is sized on "PROSZĘ POPRAWIĆ" whatever the kind; a kind above 5 leaves that
    /// sizing text visible.
    void ShowStatus(int kind);
    /// Frees the status text, if one is shown; the controls stay hidden.
    void RemoveStatus();
    /// Removes the status and shows the controls: all of them (clearing the hidden marks)
    /// with forceAll, otherwise those not hidden on purpose.
    void RestoreControls(bool forceAll);

    /// High-contrast feedback (off at construction, the exercise's own look): status texts
    /// black in a white box (yellow for "ŹLE") framed in the verdict's colour, and the info
    /// box black on white, widened over the free left part of the bar, with its text as
    /// large as the bar's height allows (the level number at least the buttons' text size).
    /// Set before BuildLayout.
    void SetHighContrast(bool on) { m_highContrast = on; }
    bool HighContrast() const { return m_highContrast; }
    /// The box behind the status text in high contrast; null otherwise.
    TShape* StatusBox() const { return m_statusBox; }

    /// Hands x (the share of the reaction time left) to the clock; nothing without a clock.
    void SetClockFraction(float x);
    /// Hides the clock and marks it hidden on purpose; nothing without a clock.
    void HideClock();
    /// Shows the clock and clears its mark; nothing without a clock.
    void ShowClock();
    /// The mouse cursor of the bar and of each of its direct children.
    void SetControlsCursor(TCursor cursor);

    /// The modal "Przyspieszenie" dialog: returns the chosen tempo 1..3, or 0 when none is
    /// marked; current 1..3 is marked at the start. Esc, or closing the dialog, cancels it:
    /// current comes back (0 when it is not 1..3), whatever was marked meanwhile.
    int AskTempo(int current);

    // Button operations; each acts on the bar's direct children that are ControlButtons.
    /// The face colour of every button, then a repaint.
    void SetButtonsColor(TColor color);
    /// Caption colours by button name; other names get otherColor.
    void SetButtonsFontColor(TColor otherColor);
    /// The frame width of every button, then a repaint.
    void SetButtonsFrameWidth(int width);
    /// Shows or hides the buttons of that component name and sets their hidden mark.
    void SetButtonVisible(bool visible, const AnsiString& name);
    /// Grows the drawing fonts of up to four buttons (null ones skipped) in step until a
    /// caption with a "." no longer fits below maxWidth x maxHeight.
    void FitButtonFonts(ControlButton* b1, ControlButton* b2, ControlButton* b3, ControlButton* b4,
        int maxWidth, int maxHeight);
    /// Press feedback of the centred layouts: yellow while held, white after.
    void ButtonMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void ButtonMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    // The info box.
    /// 0 none, 1 level number only, 2 everything; -1 counts as 1. Call before BuildLayout.
    void SetInfoMode(int mode);
    /// Sets the value text of row 1..7 when that label exists.
    void SetInfoText(int row, const AnsiString& text);
    /// Makes the info box PanelInfo at the bar's left end, its width by the bar's width.
    void CreateInfoPanel();
    /// Adds row 1..6 (caption and value label) or 7 (the large level number) to the info
    /// box, fonts and tops by the form's height; nothing without the box.
    void AddInfoRow(int row, const AnsiString& caption);
    /// Shows the labels of mode 0 (none), 1 (level number) or 2 (all rows); nothing unless
    /// all thirteen labels exist, or for another mode.
    void ApplyInfoMode(int mode);

    // The state the last BuildLayout and SetInfoMode left; the references are null while the
    // current layout lacks their control.
    bool BoldStatus() const { return m_boldStatus; }
    bool BoldButtons() const { return m_boldButtons; }
    float MarginFactor() const { return m_marginFactor; }
    RESDATFILE& Archive() { return m_archive; }
    int RightSharePercent() const { return m_rightSharePercent; }
    /// Whether layouts build the info box: every mode but 0.
    bool InfoEnabled() const { return m_infoMode != 0; }
    int InfoMode() const { return m_infoMode; }

    ControlButton* PTak() const { return m_yes; }
    ControlButton* PNie() const { return m_no; }
    ControlButton* PGotowe() const { return m_done; }
    ControlButton* PDobrze() const { return m_right; }
    ControlButton* PZle() const { return m_wrong; }
    ControlButton* PMinalCzas() const { return m_timeUp; }
    ControlButton* PDalej() const { return m_continue; }
    ControlButton* PNext() const { return m_next; }
    TImage* SpeakerImage() const { return m_speaker; }
    CClock* Clock() const { return m_clock; }
    TLabel* StatusLabel() const { return m_statusLabel; }
    TPanel* PanelInfo() const { return m_panelInfo; }

    /// The info labels in the order LabelNazwa, LabelModuleName, LabelCzasMiniony,
    /// LabelTimeExpired, LabelCzasPozostaly, LabelTimeLeft, LabelPoziomTrudn, LabelLevel,
    /// LabelPoprawne, LabelCorrect, LabelBledne, LabelFailed, LabelLevelNumber.
    static constexpr int kInfoLabelCount = 13;
    TLabel* InfoLabel(int i) const { return m_infoLabels.at(i); }

private:
    /// The quantities every layout works from.
    struct Frame {
        int w, h, a, l0, r, t, b;
    };
    Frame LayoutFrame() const;
    ControlButton* MakeButton(ControlButton*& slot, const char* name, const char* captionUtf8, bool centred);
    /// Places the clock and the speaker at the right end (from r leftwards); returns the new r.
    int PlaceIcons(const Frame& f, bool withSpeaker, bool withClock, int top);
    int IconSide(const Frame& f, bool withSpeaker, bool withClock) const;
    void MakeClock(int side, int left, int top);
    void MakeSpeaker(int side, int left, int top);
    void BuildCentred(int layout, bool withSpeaker, bool withClock);
    void BuildRightPart(int layout, bool withSpeaker, bool withClock);
    void BuildInfoBox();
    void ForgetControls();
    // High contrast (UntcontrolpanelContrast.cpp).
    /// Puts the status text of kind into its box, framed in the kind's colour.
    void BoxStatus(int kind);
    /// The info box black on white, wider, its rows in two columns at the largest size.
    void ContrastInfoBox();

    bool m_boldStatus = false;
    bool m_boldButtons = false;
    const float m_marginFactor = 0.06f;
    RESDATFILE m_archive;
    ControlButton* m_yes = nullptr;
    ControlButton* m_no = nullptr;
    ControlButton* m_done = nullptr;
    ControlButton* m_right = nullptr;
    ControlButton* m_wrong = nullptr;
    ControlButton* m_timeUp = nullptr;
    ControlButton* m_continue = nullptr;
    ControlButton* m_next = nullptr;
    TImage* m_speaker = nullptr;
    CClock* m_clock = nullptr;
    TLabel* m_statusLabel = nullptr;
    TShape* m_statusBox = nullptr;
    bool m_highContrast = false;
    int m_rightSharePercent = 10;
    TPanel* m_panelInfo = nullptr;
    std::array<TLabel*, kInfoLabelCount> m_infoLabels {};
    int m_infoMode = 1;
};
