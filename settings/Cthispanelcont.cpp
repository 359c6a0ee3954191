/*
 * Builds the writing exercise's settings groups on one panel and wires the handlers that keep
 * their controls consistent. Buduj sets the order: the base class's basic rows, this class's own
 * groups, a first pass of the mode and material rules, the remaining base groups, then the name
 * prefix and the buttons. Each click or change handler set here runs its rule inside Regula, and
 * the rules read the current state from the controls themselves. The mode and material rules both
 * end in UstawPodpis, which decides the caption box.
 */
#include "settings/Cthispanelcont.h"

#include "toolkit/SysUtils.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"

namespace {

OpcjePanelu OpcjeModulu()
{
    OpcjePanelu opcje;
    opcje.WierszPowtorzen = false;
    opcje.WierszMinZadan = false;
    opcje.WierszInformacji = true;
    opcje.WidocznyCkPoziom = true;
    // With no visible check box, the training time and corrections rows show a label instead, so
    // the user cannot switch them off.
    opcje.WidocznyCkCzasTreningu = false;
    opcje.WidocznyCkCzasReakcji = true;
    opcje.WidocznyCkLiczbaPoprawek = false;
    opcje.WidocznyCkLiczbaPowtPrez = true;
    return opcje;
}

/// Gives spinner a new range and position, and its edit box the position's text.
void UstawZakres(TUpDown* spinner, TEdit* edycja, int min, int max, int pozycja)
{
    spinner->SetMin(min);
    spinner->SetMax(max);
    // The position goes last, so that it meets the new limits and not the old ones: on a change
    // from 1-5 to 4-20, the 4 is set after both ends have moved.
    spinner->SetPosition(pozycja);
    if (edycja != nullptr)
        edycja->SetText(IntToStr(pozycja));
}

} // namespace

CThisPanelCont::CThisPanelCont(TComponent* owner)
    : CBasePanelCont(owner, OpcjeModulu())
{
}

void CThisPanelCont::Buduj(
    TPanel* panel, TComponent* owner, TForm* form, bool zachowajKolor, TColor kolorGrupy)
{
    // Without a panel nothing is built and the control pointers stay null, a state FormShow allows
    // for with its own null test.
    if (panel == nullptr)
        return;
    if (!zachowajKolor)
        panel->SetColor(KolorPanelu);
    panel->SetBevelOuter(bvNone);
    RozmiarCzcionkiList = UstalCzcionke();
    panel->Font().SetName("Arial");
    panel->Font().SetSize(RozmiarCzcionkiList);

    BudujUstawienia(panel, owner, kolorGrupy, -1, -1);
    // The basic rows belong to the base class, so their spinners exist only after BudujUstawienia;
    // the module then sets its own ranges on them.
    UstawZakres(UDPoziom, EPoziom, 1, LiczbaPoziomow, 1);
    UstawZakres(UDCzasReakcji, ECzasReakcji, 1, 5, 1);
    // Zero is a valid count here and means that no corrections are allowed.
    UDLiczbaPoprawek->SetMin(0);

    BudujPomoce(panel, owner, kolorGrupy);
    BudujTrybPracy(panel, owner, kolorGrupy);
    BudujPodpowiedzi(panel, owner, kolorGrupy);
    BudujMaterial(panel, owner, kolorGrupy);
    BudujOpcjeZadania(panel, owner, kolorGrupy);
    // This needs the groups above, since the mode rule changes CkObrazek and the caption rule
    // reads the set list. The false keeps the 1 to 5 range set a few lines earlier.
    UstawTryb(false);
    UstawMaterial();

    // Set here and not with the basic rows, because the rule needs CkZestawy, which BudujMaterial
    // has made by now. The two boxes are opposites, so clearing the levels box chooses sets.
    CkPoziom->OnClick = [this](TObject*) {
        Regula([this] {
            CkZestawy->SetChecked(!CkPoziom->Checked());
            UstawMaterial();
        });
    };

    BudujProgi(panel, owner, kolorGrupy);
    BudujInfZwrotna(panel, owner, kolorGrupy);
    BudujInfOBledzie(panel, owner, kolorGrupy);
    BudujUrzadzenia(panel, owner, kolorGrupy);

    // Naming follows the last group, so that the prefix reaches the controls of every group;
    // CkPoziom becomes GapfillCkPoziom.
    NadajNazwy(panel, "Gapfill");

    BudujPrzyciski(panel, form);
    if (form != nullptr)
        form->SetBounds(form->Left(), form->Top(), 630, 485);
}

void CThisPanelCont::BudujPomoce(TPanel* panel, TComponent* owner, TColor kolorGrupy)
{
    const int w = 185;
    PPomoce = NowaGrupa(panel, owner, kolorGrupy, "PPomoce", "Pomoce", 225, 105, w, 120);
    // Offsets come from the group's width in whole numbers: 185 / 12 = 15 for the left edge and 3
    // * 185 / 5 = 111 for the width.
    CkBrakujaceLitery
        = NowyCheckBox(PPomoce, owner, "CkBrakujaceLitery", "brakujące litery", w / 12, 28, 3 * w / 5, false);
    EBrakujaceLitery = NowaEdycja(PPomoce, owner, "EBrakujaceLitery", w - 60,
        CkBrakujaceLitery->Top() + (CkBrakujaceLitery->Height() - 21) / 2, 25, "50");
    // The spinner is centred on the check box: for one 17 high at 28, (17 - 24) / 2 is -3, which
    // gives a top of 25. It starts at 50 and moves by 5 between 10 and 100.
    UDBrakujaceLitery = NowySpinner(PPomoce, owner, "UDBrakujaceLitery", w - 35,
        CkBrakujaceLitery->Top() + (CkBrakujaceLitery->Height() - 24) / 2, 10, 100, 50, 5, EBrakujaceLitery);
    NowaEtykieta(PPomoce, owner, "", "%", UDBrakujaceLitery->Left() + UDBrakujaceLitery->Width() + 3,
        CkBrakujaceLitery->Top());
    CkLiteryNaEkranie = NowyCheckBox(
        PPomoce, owner, "CkLiteryNaEkranie", "litery na ekranie", w / 12, 48, 4 * w / 5, false);
    CkBrakujaceSamogloski = NowyCheckBox(
        PPomoce, owner, "CkBrakujaceSamogloski", "brakujące samogłoski", w / 12, 68, 4 * w / 5, false);
    CkRozsypankaLiterowa = NowyCheckBox(
        PPomoce, owner, "CkRozsypankaLiterowa", "rozsypanka literowa", w / 12, 88, 4 * w / 5, false);

    CkBrakujaceLitery->OnClick = [this](TObject*) {
        Regula([this] { WlaczWedlug(CkBrakujaceLitery, EBrakujaceLitery, UDBrakujaceLitery); });
    };
    CkLiteryNaEkranie->OnClick = [this](TObject*) { Regula([this] { JednaKlawiatura(CkLiteryNaEkranie); }); };
    CkRozsypankaLiterowa->OnClick
        = [this](TObject*) { Regula([this] { JednaKlawiatura(CkRozsypankaLiterowa); }); };
    CkBrakujaceSamogloski->OnClick = [this](TObject*) { Regula([this] { UstawSamogloski(); }); };
    // This box has its own saved text, so a refused entry brings back its own number and not
    // another field's.
    PilnujEdycji(EBrakujaceLitery, UDBrakujaceLitery, ZapisanyTekstBrakujacych);
}

void CThisPanelCont::UstawSamogloski()
{
    // The number is read from the edit box, and text that is no number counts as 0. Only exactly
    // 100 conflicts: at 95 both aids may stay on.
    if (CkBrakujaceSamogloski->Checked() && StrToIntDef(Trim(EBrakujaceLitery->Text()), 0) == 100) {
        CkBrakujaceLitery->SetChecked(false);
        // Unchecking from code must also disable the number, so the click handler's helper is
        // called directly.
        WlaczWedlug(CkBrakujaceLitery, EBrakujaceLitery, UDBrakujaceLitery);
    }
    JednaKlawiatura(CkBrakujaceSamogloski);
}

void CThisPanelCont::JednaKlawiatura(TCheckBox* klikniety)
{
    // The clicked box is left as the click made it, so unchecking it leaves all three off.
    for (TCheckBox* ck : { CkLiteryNaEkranie, CkBrakujaceSamogloski, CkRozsypankaLiterowa }) {
        if (ck != klikniety)
            ck->SetChecked(false);
    }
}

void CThisPanelCont::BudujTrybPracy(TPanel* panel, TComponent* owner, TColor kolorGrupy)
{
    const int w = 185;
    const int h = 70;
    PTrybPracy = NowaGrupa(panel, owner, kolorGrupy, "PTrybPracy", "Tryb pracy", 225, 15, w, h);
    RBPojedyncze = NowyRadio(
        PTrybPracy, owner, "RBPojedyncze", "pojedyncze zdania", w / 8, 7 * h / 20, 4 * w / 5, true);
    RBGrupy = NowyRadio(PTrybPracy, owner, "RBGrupy", "grupy zdań", w / 8, 13 * h / 20, 4 * w / 5, false);
    // Both buttons share one handler, because UstawTryb reads the mode from RBPojedyncze and needs
    // no sender.
    for (TRadioButton* rb : { RBPojedyncze, RBGrupy })
        rb->OnClick = [this](TObject*) { Regula([this] { UstawTryb(true); }); };
}

void CThisPanelCont::UstawTryb(bool zmienCzas)
{
    const bool pojedyncze = RBPojedyncze->Checked();
    if (pojedyncze)
        CkObrazek->SetChecked(true);
    CkObrazek->SetEnabled(!pojedyncze);
    // Either range starts at its lower end, so a change of mode drops the time chosen before: 20
    // in group mode becomes 1 with single sentences.
    if (zmienCzas) {
        if (pojedyncze)
            UstawZakres(UDCzasReakcji, ECzasReakcji, 1, 5, 1);
        else
            UstawZakres(UDCzasReakcji, ECzasReakcji, 4, 20, 4);
    }
    UstawPodpis();
}

void CThisPanelCont::BudujPodpowiedzi(TPanel* panel, TComponent* owner, TColor kolorGrupy)
{
    const int w = 200;
    const int h = 118;
    // The top is measured from the panel's bottom edge, so the panel needs its final height before
    // Buduj: 408 - 133 = 275, which leaves 15 below the group.
    PPodpowiedzi
        = NowaGrupa(panel, owner, kolorGrupy, "PPodpowiedzi", "Podpowiedzi", 15, panel->Height() - 133, w, h);
    CkLitera = NowyCheckBox(
        PPodpowiedzi, owner, "CkLitera", "pierwsza litera", w / 8, 6 * h / 25, 4 * w / 5, false);
    CkPierwszaSylaba = NowyCheckBox(
        PPodpowiedzi, owner, "CkPierwszaSylaba", "pierwsza sylaba", w / 8, 10 * h / 25, 3 * w / 5, false);
    CkObrazek
        = NowyCheckBox(PPodpowiedzi, owner, "CkObrazek", "obrazek", w / 8, 14 * h / 25, 3 * w / 5, true);
    CkPodpisObrazka = NowyCheckBox(
        PPodpowiedzi, owner, "CkPodpisObrazka", "podpis obrazka", w / 8, 18 * h / 25, 4 * w / 5, false);

    // The first letter and the first syllable are alternative hints.
    CkLitera->OnClick = [this](TObject*) {
        // Only checking clears the other box, so both hints may be off together.
        Regula([this] {
            if (CkLitera->Checked())
                CkPierwszaSylaba->SetChecked(false);
        });
    };
    CkPierwszaSylaba->OnClick = [this](TObject*) {
        Regula([this] {
            if (CkPierwszaSylaba->Checked())
                CkLitera->SetChecked(false);
        });
    };
    CkObrazek->OnClick = [this](TObject*) { Regula([this] { UstawPodpis(); }); };
}

void CThisPanelCont::UstawPodpis()
{
    // The set without captions is found by its place, index 8 of nine, so an item appended to the
    // list would take over this rule.
    const bool ostatniZestaw = CkZestawy != nullptr && CkZestawy->Checked()
        && CBKategoria->ItemIndex() == CBKategoria->Items().Count() - 1;
    const bool dozwolony = CkObrazek->Checked() && !ostatniZestaw;
    // The earlier choice is not remembered: when captions are allowed again, the box is enabled
    // but unchecked.
    if (!dozwolony)
        CkPodpisObrazka->SetChecked(false);
    CkPodpisObrazka->SetEnabled(dozwolony);
}

void CThisPanelCont::BudujMaterial(TPanel* panel, TComponent* owner, TColor kolorGrupy)
{
    const int w = 200;
    PMaterial = NowaGrupa(panel, owner, kolorGrupy, "PMaterial", "Materiał ćwiczeniowy", 15, 196, w, 75);
    CkZestawy = NowyCheckBox(PMaterial, owner, "CkZestawy", "Zestawy", 12, 23, 4 * w / 5, false);
    CBKategoria = NowaLista(PMaterial, owner, "CBKategoria", 30, 43,
        { "Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat", "Ubrania", "Transport",
            "Przedmioty rozne", "Okreslenia" },
        0);
    CBKategoria->SetWidth(140);

    CkZestawy->OnClick = [this](TObject*) {
        Regula([this] {
            CkPoziom->SetChecked(!CkZestawy->Checked());
            UstawMaterial();
        });
    };
    CBKategoria->OnChange = [this](TObject*) { Regula([this] { UstawPodpis(); }); };
}

void CThisPanelCont::UstawMaterial()
{
    // Only CkZestawy is read, so the click handlers bring the two opposite boxes in line before
    // they call this.
    const bool zestawy = CkZestawy->Checked();
    CBKategoria->SetEnabled(zestawy);
    UDPoziom->SetEnabled(!zestawy);
    EPoziom->SetEnabled(!zestawy);
    UstawPodpis();
}

void CThisPanelCont::BudujOpcjeZadania(TPanel* panel, TComponent* owner, TColor kolorGrupy)
{
    const int w = 175;
    POpcjeZadania = NowaGrupa(panel, owner, kolorGrupy, "POpcjeZadania", "Opcje zadania", 420, 175, w, 50);
    CkCofanie
        = NowyCheckBox(POpcjeZadania, owner, "CkCofanie", "płynne kasowanie", w / 11, 25, 40 * w / 50, false);
}
