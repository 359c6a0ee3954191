#pragma once

#include "toolkit/Colors.h"
#include "toolkit/TForm.h"

#include <initializer_list>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TRadioButton;
class TUpDown;

/// Which optional rows the basic settings group has, and which of its rows show their
/// check box. A row whose check box is not shown carries a plain label with the same
/// caption instead; the hidden check box keeps its default, so the row's value then always
/// applies (or never does).
struct PanelOptions {
    bool WierszPowtorzen { false }; ///< the "Dod. prez. słuch." row exists
    bool WierszMinZadan { false };  ///< the "Min. liczba zadań" row exists
    bool WierszInformacji { true }; ///< the "Informacja" row exists
    bool WidocznyCkPoziom { true };
    bool WidocznyCkCzasTreningu { true };
    bool WidocznyCkCzasReakcji { true };
    bool WidocznyCkLiczbaPoprawek { true };
    bool WidocznyCkLiczbaPowtPrez { true };
};

/// The settings form every exercise module of the suite offers: it builds, in code, the
/// common groups (basic settings, level thresholds, input devices, performance feedback,
/// error information) and the dialog buttons, with the rules between their controls and
/// the validation of their edit boxes. The settings live only in the controls; a deriving
/// module form adds its own groups and places everything on one embeddable panel.
/// The groups and their controls are owned by the owner given to the Buduj* operations, the
/// dialog buttons by the form given to BudujPrzyciski; the fields below point at them (null
/// for rows and groups not built).
class CBasePanelCont : public TForm {
public:
    /// An empty form (owner frees it) with the given rows; nothing is built until the
    /// Buduj* operations run. The list font follows the screen's pixels per inch.
    CBasePanelCont(TComponent* owner, const PanelOptions& options);

    /// Font size for the panel and its lists: 7 on screens of more than 96 pixels per inch,
    /// else 9.
    static int UstalCzcionke();

    /// Builds the basic settings group on panel. A negative groupHeight or rowStep is
    /// computed from the number of rows present.
    void BudujUstawienia(
        TWinControl* panel, TComponent* owner, TColor groupColour, int groupHeight, int rowStep);
    /// Builds the level thresholds group (along the panel's bottom edge).
    void BudujProgi(TWinControl* panel, TComponent* owner, TColor groupColour);
    /// Builds the input devices group (bottom right).
    void BudujUrzadzenia(TWinControl* panel, TComponent* owner, TColor groupColour);
    /// Builds the performance feedback group (top right).
    void BudujInfZwrotna(TWinControl* panel, TComponent* owner, TColor groupColour);
    /// Builds the error information group (right, below the feedback).
    void BudujInfOBledzie(TWinControl* panel, TComponent* owner, TColor groupColour);
    /// Puts "&Zastosuj" and "&Anuluj" below panel and makes form a centred dialog around
    /// them. Does nothing when either is null.
    void BudujPrzyciski(TPanel* panel, TForm* form);

    /// Renames every control in holder, at any depth: an unnamed one first gets the
    /// decimal text of LicznikNazw (which then counts up), then every name gets prefix in
    /// front. Panels and group boxes are descended into after being renamed.
    void NadajNazwy(TWinControl* holder, const AnsiString& prefix);

    /// The basic settings group's height, trunc((k + 1.1) * 25), where k is 5 plus the
    /// number of optional rows present (the information row counts as one).
    int SettingsHeight() const;
    /// The basic settings group's row step for its height: trunc(groupHeight / (k + 1.3)).
    int RowStep(int groupHeight) const;

    /// The construction options.
    const PanelOptions Options;

    /// Font size of the lists and of the panel.
    int RozmiarCzcionkiList { 9 };
    /// The text an edit box of the common groups had when it received the focus.
    AnsiString ZapisanyTekst;
    /// Counts the names given to unnamed components by NadajNazwy.
    int LicznikNazw { 0 };

    // Basic settings.
    TPanel* PUstawieniaPodstawowe { nullptr };
    TCheckBox* CkPoziom { nullptr };
    TLabel* LPoziom { nullptr };
    TUpDown* UDPoziom { nullptr };
    TEdit* EPoziom { nullptr };
    TCheckBox* CkCzasTreningu { nullptr };
    TLabel* LCzasTreningu { nullptr };
    TUpDown* UDCzasTreningu { nullptr };
    TEdit* ECzasTreningu { nullptr };
    TCheckBox* CkCzasReakcji { nullptr };
    TLabel* LCzasReakcji { nullptr };
    TUpDown* UDCzasReakcji { nullptr };
    TEdit* ECzasReakcji { nullptr };
    TCheckBox* CkLiczbaPoprawek { nullptr };
    TLabel* LLiczbaPoprawek { nullptr };
    TUpDown* UDLiczbaPoprawek { nullptr };
    TEdit* ELiczbaPoprawek { nullptr };
    TCheckBox* CkLiczbaPowtPrez { nullptr };
    TLabel* LLiczbaPowtPrez { nullptr };
    TUpDown* UDLiczbaPowtPrez { nullptr };
    TEdit* ELiczbaPowtPrez { nullptr };
    TLabel* LMinLiczbaZadan { nullptr };
    TUpDown* UDMinLiczbaZadan { nullptr };
    TEdit* EMinLiczbaZadan { nullptr };
    TLabel* LInformacja { nullptr };
    TComboBox* CBInfoPanel { nullptr };
    TLabel* LSzybkosc { nullptr };
    TComboBox* CBSzybkosc { nullptr };

    // Level thresholds.
    TPanel* PRegulacjaPoziomuTrudnosci { nullptr };
    TUpDown* UDPoziomWyzszy { nullptr };
    TEdit* EPoziomWyzszy { nullptr };
    TUpDown* UDPoziomNizszy { nullptr };
    TEdit* EPoziomNizszy { nullptr };
    TEdit* EPoziomAktualny { nullptr };

    // Input devices.
    TPanel* PUrzadzeniaPeryferyjne { nullptr };
    TCheckBox* CkKlawiatura { nullptr };
    TCheckBox* CkPanel { nullptr };
    TCheckBox* CkMysz { nullptr };
    TCheckBox* CkEkran { nullptr };

    // Performance feedback.
    TPanel* PInformacjaZwrotna { nullptr };
    TCheckBox* CkInformacjaWzrokowa { nullptr };
    TCheckBox* CkInformacjaSluchowa { nullptr };
    TCheckBox* CkInformacjaZmianyPoziomu { nullptr };

    // Error information.
    TPanel* PInformacjaOBledzie { nullptr };
    TRadioButton* RBDetekcja { nullptr };
    TRadioButton* RBAnaliza { nullptr };

    // Dialog buttons.
    TButton* BZastosuj { nullptr };
    TButton* BAnuluj { nullptr };

protected:
    /// A group: a borderless panel with a shape in the group colour filling it and the
    /// underlined title centred at its top.
    TPanel* NewGroup(TWinControl* panel, TComponent* owner, TColor groupColour, const char* name,
        const char* titleUtf8, int left, int top, int width, int height);
    /// A check box on its group, in the group's colour.
    TCheckBox* NewCheckBox(TPanel* group, TComponent* owner, const char* name, const char* descriptionUtf8,
        int left, int top, int width, bool checked);
    /// A radio button on its group, in the group's colour.
    TRadioButton* NewRadio(TPanel* group, TComponent* owner, const char* name, const char* descriptionUtf8,
        int left, int top, int width, bool checked);
    /// A label; an empty name leaves it unnamed.
    TLabel* NewLabel(
        TPanel* group, TComponent* owner, const char* name, const char* descriptionUtf8, int left, int top);
    /// An edit box 21 high in the tooltip colour with a flat border.
    TEdit* NewEdit(
        TPanel* group, TComponent* owner, const char* name, int left, int top, int width, const char* text);
    /// A spinner of 17 x 24 that keeps edit showing its position.
    TUpDown* NewSpinner(TPanel* group, TComponent* owner, const char* name, int left, int top, int min,
        int max, int position, int step, TEdit* edit);
    /// A drop-down list (no free text) of 80 x 24 in the tooltip colour, with position selected.
    TComboBox* NewList(TPanel* group, TComponent* owner, const char* name, int left, int top,
        std::initializer_list<const char*> itemsUtf8, int position);
    /// Sets the (CP1250) hint on each control given.
    static void AttachHint(const char* hintUtf8, std::initializer_list<TControl*> controls);

    /// Remembers the trimmed text of an edit box on entry, and checks it on leaving:
    /// digits only, within spinner's current range; otherwise a message box and the
    /// remembered text comes back. A valid value moves the spinner to it and runs afterValid.
    void GuardEdit(
        TEdit* edit, TUpDown* spinner, AnsiString& saved, void (CBasePanelCont::*afterValid)(int) = nullptr);

    /// Enables an edit box and its spinner exactly when the check box is checked.
    static void EnableBy(TCheckBox* ck, TEdit* edit, TUpDown* spinner);

    /// True while a rule is applying its consequences, so the clicks its own changes raise
    /// do not run rules again.
    bool RuleRunning() const { return m_ruleRunning; }
    /// Runs rule with RuleRunning set, unless a rule is already running.
    template <class F>
    void Rule(F&& rule)
    {
        if (m_ruleRunning)
            return;
        m_ruleRunning = true;
        struct RuleEnd {
            bool& running;
            ~RuleEnd() { running = false; }
        } end { m_ruleRunning };
        rule();
    }

    /// Shows a refused edit-box entry: error icon, a single button.
    static void ShowError(const AnsiString& message);

    /// The threshold coupling after the upper value changed: the lower one moves down so
    /// that upper - lower stays at least 15, then RefreshThresholds.
    void UpperThresholdChanged(int valueText);
    /// The same after the lower value changed: the upper one moves up.
    void LowerThresholdChanged(int valueText);
    /// Both threshold edit boxes show their spinners, and the current-range box shows
    /// (lower + 1) "-" (upper - 1).
    void RefreshThresholds();

private:
    struct SettingsRow;

    int RowCount() const;
    /// One basic settings row at top; a read-only row's edit box is not checked on leaving.
    void BuildRow(TPanel* group, TComponent* owner, const SettingsRow& row, int top, bool visibleCheckBox,
        bool readOnly);
    void BuildMinTasksRow(TPanel* group, TComponent* owner, int top);
    void BuildInfoRow(TPanel* group, TComponent* owner, int top);
    void BuildTempoRow(TPanel* group, TComponent* owner, int top);
    void RestoreDevice(TCheckBox* clicked);

    bool m_ruleRunning { false };
};
