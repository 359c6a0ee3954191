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
struct OpcjePanelu {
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
    CBasePanelCont(TComponent* owner, const OpcjePanelu& opcje);

    /// Font size for the panel and its lists: 7 on screens of more than 96 pixels per inch,
    /// else 9.
    static int UstalCzcionke();

    /// Builds the basic settings group on panel. A negative wysokosc or krokWiersza is
    /// computed from the number of rows present.
    void BudujUstawienia(
        TWinControl* panel, TComponent* owner, TColor kolorGrupy, int wysokosc, int krokWiersza);
    /// Builds the level thresholds group (along the panel's bottom edge).
    void BudujProgi(TWinControl* panel, TComponent* owner, TColor kolorGrupy);
    /// Builds the input devices group (bottom right).
    void BudujUrzadzenia(TWinControl* panel, TComponent* owner, TColor kolorGrupy);
    /// Builds the performance feedback group (top right).
    void BudujInfZwrotna(TWinControl* panel, TComponent* owner, TColor kolorGrupy);
    /// Builds the error information group (right, below the feedback).
    void BudujInfOBledzie(TWinControl* panel, TComponent* owner, TColor kolorGrupy);
    /// Puts "&Zastosuj" and "&Anuluj" below panel and makes form a centred dialog around
    /// them. Does nothing when either is null.
    void BudujPrzyciski(TPanel* panel, TForm* form);

    /// Renames every control in kontener, at any depth: an unnamed one first gets the
    /// decimal text of LicznikNazw (which then counts up), then every name gets prefix in
    /// front. Panels and group boxes are descended into after being renamed.
    void NadajNazwy(TWinControl* kontener, const AnsiString& prefix);

    /// The basic settings group's height, trunc((k + 1.1) * 25), where k is 5 plus the
    /// number of optional rows present (the information row counts as one).
    int WysokoscUstawien() const;
    /// The basic settings group's row step for its height: trunc(wysokosc / (k + 1.3)).
    int KrokWiersza(int wysokosc) const;

    /// The construction options.
    const OpcjePanelu Opcje;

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
    TPanel* NowaGrupa(TWinControl* panel, TComponent* owner, TColor kolorGrupy, const char* nazwa,
        const char* tytulUtf8, int left, int top, int width, int height);
    /// A check box on its group, in the group's colour.
    TCheckBox* NowyCheckBox(TPanel* grupa, TComponent* owner, const char* nazwa, const char* opisUtf8,
        int left, int top, int width, bool zaznaczony);
    /// A radio button on its group, in the group's colour.
    TRadioButton* NowyRadio(TPanel* grupa, TComponent* owner, const char* nazwa, const char* opisUtf8,
        int left, int top, int width, bool zaznaczony);
    /// A label; an empty nazwa leaves it unnamed.
    TLabel* NowaEtykieta(
        TPanel* grupa, TComponent* owner, const char* nazwa, const char* opisUtf8, int left, int top);
    /// An edit box 21 high in the tooltip colour with a flat border.
    TEdit* NowaEdycja(
        TPanel* grupa, TComponent* owner, const char* nazwa, int left, int top, int width, const char* tekst);
    /// A spinner of 17 x 24 that keeps edycja showing its position.
    TUpDown* NowySpinner(TPanel* grupa, TComponent* owner, const char* nazwa, int left, int top, int min,
        int max, int pozycja, int krok, TEdit* edycja);
    /// A drop-down list (no free text) of 80 x 24 in the tooltip colour, with pozycja selected.
    TComboBox* NowaLista(TPanel* grupa, TComponent* owner, const char* nazwa, int left, int top,
        std::initializer_list<const char*> elementyUtf8, int pozycja);
    /// Sets the (CP1250) hint on each control given.
    static void NadajPodpowiedz(const char* podpowiedzUtf8, std::initializer_list<TControl*> kontrolki);

    /// Remembers the trimmed text of an edit box on entry, and checks it on leaving:
    /// digits only, within spinner's current range; otherwise a message box and the
    /// remembered text comes back. A valid value moves the spinner to it and runs poPoprawnej.
    void PilnujEdycji(TEdit* edycja, TUpDown* spinner, AnsiString& zapisany,
        void (CBasePanelCont::*poPoprawnej)(int) = nullptr);

    /// Enables an edit box and its spinner exactly when the check box is checked.
    static void WlaczWedlug(TCheckBox* ck, TEdit* edycja, TUpDown* spinner);

    /// True while a rule is applying its consequences, so the clicks its own changes raise
    /// do not run rules again.
    bool RegulaTrwa() const { return m_regulaTrwa; }
    /// Runs regula with RegulaTrwa set, unless a rule is already running.
    template <class F>
    void Regula(F&& regula)
    {
        if (m_regulaTrwa)
            return;
        m_regulaTrwa = true;
        struct Koniec {
            bool& trwa;
            ~Koniec() { trwa = false; }
        } koniec { m_regulaTrwa };
        regula();
    }

    /// Shows a refused edit-box entry: error icon, a single button.
    static void PokazBlad(const AnsiString& komunikat);

    /// The threshold coupling after the upper value changed: the lower one moves down so
    /// that upper - lower stays at least 15, then OdswiezProgi.
    void ProgWyzszyZmieniony(int wartosc);
    /// The same after the lower value changed: the upper one moves up.
    void ProgNizszyZmieniony(int wartosc);
    /// Both threshold edit boxes show their spinners, and the current-range box shows
    /// (lower + 1) "-" (upper - 1).
    void OdswiezProgi();

private:
    struct WierszUstawien;

    int LiczbaWierszy() const;
    /// One basic settings row at top; a read-only row's edit box is not checked on leaving.
    void BudujWiersz(TPanel* grupa, TComponent* owner, const WierszUstawien& wiersz, int top, bool widocznyCk,
        bool tylkoOdczyt);
    void BudujWierszMinZadan(TPanel* grupa, TComponent* owner, int top);
    void BudujWierszInformacji(TPanel* grupa, TComponent* owner, int top);
    void BudujWierszTempa(TPanel* grupa, TComponent* owner, int top);
    void PrzywrocUrzadzenie(TCheckBox* klikniety);

    bool m_regulaTrwa { false };
};
