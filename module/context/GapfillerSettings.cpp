/*
 * Moves the panel's controls into Settings in two passes: the numbers first, then the switches,
 * which overrule some of those numbers. SpisanieUstawien then logs the record it ends with.
 * PanelParameterText asks the live controls again instead of reading Settings, so the two can
 * differ if the panel changed in between. Both also work when there is no panel form.
 */
#include "module/context/Gapfiller.h"

// The settings panel side of the context: reading the panel into the settings record
// and writing the panel's state out as parameter text.

#include "module/context/ReportItem.h"
#include "module/log/Log.h"
#include "settings/Panelcont.h"
#include "settings/Parlist.h"
#include "toolkit/Exception.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"

#include <iterator>

namespace {

/// The numeric fields, in the order they are read; a text that is not a decimal integer
/// raises EConvertError and leaves the rest unread.
void ReadNumbers(const TGapfillPanelForm& panel, CProperties& s)
{
    // The panel counts levels from 1 and the record from 0: position 3 is stored as 2, and
    // SettingsLine adds the 1 back.
    s.Poziom = panel.UDPoziom->Position() - 1;
    s.CzasTreningu = StrToInt(panel.ECzasTreningu->Text());
    s.CzasReakcji = StrToInt(panel.ECzasReakcji->Text());
    s.LiczbaPoprawek = StrToInt(panel.ELiczbaPoprawek->Text());
    // A panel without this field keeps the record's earlier value.
    if (panel.EMinLiczbaZadan != nullptr)
        s.MinLiczbaZadan = StrToInt(panel.EMinLiczbaZadan->Text());
    s.Kategoria = panel.CBKategoria->ItemIndex();
    s.BrakujaceLiteryProcent = StrToInt(panel.EBrakujaceLitery->Text());
    s.ProgNizszy = StrToInt(panel.EPoziomNizszy->Text());
    s.ProgWyzszy = StrToInt(panel.EPoziomWyzszy->Text());
}

/// The appearance group; a panel without it (or with no size chosen) gives the exercise's
/// own look.
void ReadLook(const TGapfillPanelForm& panel, CProperties& s)
{
    // A missing box and a box with no choice both end as -1, which fails the range test below, so
    // the size table is indexed only within its bounds.
    const int size = panel.CBRozmiarTekstu != nullptr ? panel.CBRozmiarTekstu->ItemIndex() : -1;
    const auto& sizes = CThisPanelCont::TextSizes;
    s.RozmiarTekstu = size >= 0 && size < static_cast<int>(std::size(sizes)) ? sizes[size] : 100;
    s.WysokiKontrast = panel.CkWysokiKontrast != nullptr && panel.CkWysokiKontrast->Checked();
    s.KolorOdpowiedzi = panel.CkKolorOdpowiedzi != nullptr && panel.CkKolorOdpowiedzi->Checked();
    s.PodpowiedzSluchowa = panel.CkPodpowiedzSluchowa != nullptr && panel.CkPodpowiedzSluchowa->Checked();
    s.CaleZdanie = panel.CkCaleZdanie != nullptr && panel.CkCaleZdanie->Checked();
}

void ReadSwitches(const TGapfillPanelForm& panel, CProperties& s)
{
    // These lines must run after ReadNumbers: a cleared box overwrites the number just read, so
    // "12" in the reaction time field still ends as NoLimit. For corrections the off value is 0.
    if (!panel.CkCzasReakcji->Checked())
        s.CzasReakcji = CProperties::NoLimit;
    if (!panel.CkCzasTreningu->Checked())
        s.CzasTreningu = CProperties::NoLimit;
    if (!panel.CkLiczbaPoprawek->Checked())
        s.LiczbaPoprawek = 0;

    s.Klawiatura = panel.CkKlawiatura->Checked();
    s.Ekran = panel.CkEkran->Checked();
    s.Panel = panel.CkPanel->Checked();
    s.Mysz = panel.CkMysz->Checked();
    s.Analiza = panel.RBAnaliza->Checked();
    // One radio button decides both modes, so exactly one of them is on.
    s.Detekcja = !s.Analiza;
    s.InformacjaWzrokowa = panel.CkInformacjaWzrokowa->Checked();
    s.InformacjaSluchowa = panel.CkInformacjaSluchowa->Checked();
    s.InformacjaZmianyPoziomu = panel.CkInformacjaZmianyPoziomu->Checked();
    s.InfoNaPasku = panel.CBInfoPanel->ItemIndex();
    // The first entry gives tempo 1; with nothing chosen, index -1 gives 0.
    s.Tempo = panel.CBSzybkosc->ItemIndex() + 1;
    s.PierwszaLit = panel.CkLitera->Checked();
    s.PierwszaSyl = panel.CkPierwszaSylaba->Checked();
    s.Obrazek = panel.CkObrazek->Checked();
    s.PodpisObr = panel.CkPodpisObrazka->Checked();
    s.Pojedyncze = panel.RBPojedyncze->Checked();
    // Set mode is the opposite of the level box: clearing CkPoziom turns Zestaw on.
    s.Zestaw = !panel.CkPoziom->Checked();
    s.BrakujLitery = panel.CkBrakujaceLitery->Checked();
    s.Litery = panel.CkLiteryNaEkranie->Checked();
    s.Samogloski = panel.CkBrakujaceSamogloski->Checked();
    s.Rozsypanka = panel.CkRozsypankaLiterowa->Checked();
    s.PlynneKasowanie = panel.CkCofanie->Checked();
    ReadLook(panel, s);
}

AnsiString SettingsLine(const CProperties& s)
{
    return Utf8ToCp1250("Właściwości: ") + ReportItem("Poziom", s.Poziom + 1)
        + ReportItem("CzasTreningu", s.CzasTreningu) + ReportItem("Zestaw", s.Zestaw)
        + ReportItem("Kategoria", s.Kategoria) + ReportItem("Analiza", s.Analiza)
        + ReportItem("PierwszaLit", s.PierwszaLit) + ReportItem("PierwszaSyl", s.PierwszaSyl)
        + ReportItem("Obrazek", s.Obrazek) + ReportItem("PodpisObr", s.PodpisObr)
        + ReportItem("Pojedyncze", s.Pojedyncze) + ReportItem("BrakujLitery", s.BrakujLitery)
        + ReportItem("Litery", s.Litery) + ReportItem("Samogloski", s.Samogloski)
        + ReportItem("Rozsypanka", s.Rozsypanka) + ReportItem("PlynneKasowanie", s.PlynneKasowanie);
}

} // namespace

void CGapfiller::SpisanieUstawien()
{
    // Without a settings form the training runs on the record as it stands.
    if (GapfillPanelForm != nullptr) {
        const TGapfillPanelForm& panel = *GapfillPanelForm;
        try {
            ReadNumbers(panel, Settings);
        } catch (const Exception&) {
            // The fields read so far keep their new values, the rest their old ones.
            ShowMessage(Utf8ToCp1250("kol_Gapfiller - błąd w metodzie SpisanieUstawien()."));
        }
        // Kept outside the try, so a number that does not parse does not stop the switches from
        // being applied.
        ReadSwitches(panel, Settings);
    }
    // Logged with or without a panel, so the line shows the values the record holds after any
    // failed read.
    LogWrite(GapfillLogName, SettingsLine(Settings));
}

AnsiString CGapfiller::PanelParameterText() const
{
    if (GapfillPanelForm == nullptr)
        return "";
    LPAR params;
    // The controls are gathered into a parameter list first, then the list is written out as text;
    // FinishResults stores the outcome in Results.Props.
    ZbierzParametry(GapfillPanelForm->Panel_Gapfill, params);
    AnsiString text;
    ParametryNaTekst(params, text);
    return text;
}
