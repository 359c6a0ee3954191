#pragma once

#include "settings/Cbasepanelcont.h"

/// The module's settings form base: the common groups of CBasePanelCont plus the writing
/// exercise's own groups (aids, working mode, hints, task options, material) and the rules
/// that tie their controls together, all placed on one panel by Buduj.
class CThisPanelCont : public CBasePanelCont {
public:
    /// The common groups without the repetitions and minimum-tasks rows, with the training
    /// time and the corrections rows always applying (labels instead of check boxes).
    explicit CThisPanelCont(TComponent* owner);

    /// The panel's own colour.
    static constexpr TColor PanelColour = RGB(140, 169, 217);
    /// The colour of every group.
    static constexpr TColor GroupColour = RGB(166, 202, 240);
    /// The shipped sets of the set list, in the material's order.
    static constexpr int ShippedSetCount = 9;
    /// The shipped set whose tasks never show the caption (the describing words).
    static constexpr int CaptionlessSet = ShippedSetCount - 1;
    /// The set list's entry of the patient's own words, after the shipped sets.
    static constexpr const char* OwnSetName = "Własne słowa";

    /// Adds "Własne słowa" after the shipped sets of the set list when shown, else takes it
    /// away (a selection of it then falls back to the first set).
    void ShowOwnSet(bool shown);

    /// Builds every group and control on panel (owned by owner), names them all with the
    /// "Gapfill" prefix and adds the dialog buttons to form. Unless keepColour is set,
    /// the panel takes PanelColour.
    void Buduj(TPanel* panel, TComponent* owner, TForm* form, bool keepColour, TColor groupColour);

    /// The text EBrakujaceLitery had when it received the focus.
    AnsiString SavedMissingLettersText;

    // Aids.
    TPanel* PPomoce { nullptr };
    TCheckBox* CkBrakujaceLitery { nullptr };
    TUpDown* UDBrakujaceLitery { nullptr };
    TEdit* EBrakujaceLitery { nullptr };
    TCheckBox* CkLiteryNaEkranie { nullptr };
    TCheckBox* CkBrakujaceSamogloski { nullptr };
    TCheckBox* CkRozsypankaLiterowa { nullptr };

    // Working mode.
    TPanel* PTrybPracy { nullptr };
    TRadioButton* RBPojedyncze { nullptr };
    TRadioButton* RBGrupy { nullptr };

    // Hints.
    TPanel* PPodpowiedzi { nullptr };
    TCheckBox* CkLitera { nullptr };
    TCheckBox* CkPierwszaSylaba { nullptr };
    TCheckBox* CkObrazek { nullptr };
    TCheckBox* CkPodpisObrazka { nullptr };

    // Task options.
    TPanel* POpcjeZadania { nullptr };
    TCheckBox* CkCofanie { nullptr };

    // Material.
    TPanel* PMaterial { nullptr };
    TCheckBox* CkZestawy { nullptr };
    TComboBox* CBKategoria { nullptr };

    // Appearance of the exercise screen, beyond the exercise's own settings; every default
    // gives the screen as it always was.
    TPanel* PWyglad { nullptr };
    TLabel* LRozmiarTekstu { nullptr };
    TComboBox* CBRozmiarTekstu { nullptr };   ///< "100 %" .. "200 %": sentence, letters, keys
    TCheckBox* CkWysokiKontrast { nullptr };  ///< verdicts and the bar's info in contrasting boxes
    TCheckBox* CkKolorOdpowiedzi { nullptr }; ///< the answer given after a miss in a colour of its own

    // The word spoken on request: the speaker picture on the bar and the Space key say the
    // answer of the cursor's row; off, the screen is as it always was.
    TPanel* PMowa { nullptr };
    TCheckBox* CkPodpowiedzSluchowa { nullptr }; ///< "Podpowiedź słuchowa": the spoken cue offered
    TCheckBox* CkCaleZdanie { nullptr };         ///< the whole sentence with the word in place

    /// The text sizes CBRozmiarTekstu offers, in percent, in the order of its items.
    static constexpr int TextSizes[] { 100, 125, 150, 200 };
    /// How much taller the panel is for the appearance group below the others.
    static constexpr int LookStripHeight = 80;

private:
    void BuildAids(TPanel* panel, TComponent* owner, TColor groupColour);
    void BuildWorkingMode(TPanel* panel, TComponent* owner, TColor groupColour);
    void BuildHints(TPanel* panel, TComponent* owner, TColor groupColour);
    void BuildMaterial(TPanel* panel, TComponent* owner, TColor groupColour);
    void BuildTaskOptions(TPanel* panel, TComponent* owner, TColor groupColour);
    /// The appearance group in a strip added below the other groups (the panel grows by
    /// LookStripHeight); it takes the left two columns, the spoken cue the right one.
    void BuildLook(TPanel* panel, TComponent* owner, TColor groupColour);
    /// The spoken-cue group in the right column of the appearance strip.
    void BuildSpokenCue(TPanel* panel, TComponent* owner, TColor groupColour);

    /// Levels or thematic sets: the set list is usable only with sets, the level spinner
    /// only with levels; then the caption rule.
    void ApplyMaterial();
    /// The working mode: single sentences always show the picture; with changeTime the
    /// reaction time also takes the mode's range and start value.
    void ApplyMode(bool changeTime);
    /// The caption needs the picture, and the last set has no captions: otherwise it is
    /// unchecked and disabled.
    void ApplyCaption();
    /// The missing-vowels aid cannot work when every letter is missing already, and at
    /// most one on-screen keyboard aid is on.
    void ApplyVowels();
    /// At most one on-screen keyboard aid: a click on one of the three turns the other two
    /// off, since the screen has room for one keyboard only.
    void OneKeyboard(TCheckBox* clicked);
};
