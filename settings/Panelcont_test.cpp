/*
 * Drives the settings form as a user would, on a simulated screen, and checks where controls sit,
 * their defaults, hints, dependencies, ranges and colours. The rule tables go through
 * PanelRulesTest::Run, which plays a case's steps on the current form, gathers the panel's
 * parameters once, then compares values, enabled states and the message boxes recorded so far. A
 * table whose cases assume the defaults therefore needs a new form for each case. NadajNazwy and
 * the optional rows are tested on a bare CBasePanelCont instead.
 */
#include "settings/Panelcont.h"

#include "settings/Parlist.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/PngPicture.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The settings form as the module creates it, shown on the headless screen, with every
// message box answered and recorded.
class PanelFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        // With a null owner the unique_ptr is the form's only owner. Showing it runs FormShow, so
        // the tests start with the set list already re-selected.
        m_form = std::make_unique<TGapfillPanelForm>(nullptr);
        m_form->Show();
    }

    void TearDown() override { m_form.reset(); }

    // Searches depth first and returns the first match: a control's own name is compared before
    // its children are searched. The starting container itself is not compared, and null means
    // that no control below it has the name.
    static TControl* FindIn(const TWinControl& container, const AnsiString& name)
    {
        for (int i = 0; i < container.ControlCount(); ++i) {
            TControl* control = container.Controls(i);
            if (control->Name() == name)
                return control;
            if (const auto* inner = dynamic_cast<const TWinControl*>(control)) {
                if (TControl* found = FindIn(*inner, name))
                    return found;
            }
        }
        return nullptr;
    }

    /// The panel's control of that (prefixed) name; fails the test when there is none.
    template <class T = TControl>
    T& Get(const AnsiString& name)
    {
        // A control of another type counts as missing too, because dynamic_cast gives null for
        // both. Throwing, unlike an ASSERT, also works in a function that has to return a
        // reference.
        auto* control = dynamic_cast<T*>(FindIn(*m_form->Panel_Gapfill, name));
        if (control == nullptr)
            throw std::runtime_error("no control " + name);
        return *control;
    }

    // Gathers the parameters from the controls anew on each call, so the result shows the panel as
    // the steps so far have left it. Callers look values up by the prefixed control name.
    std::map<AnsiString, AnsiString> Params()
    {
        LPAR list;
        ZbierzParametry(m_form->Panel_Gapfill, list);
        return { list.begin(), list.end() };
    }

    /// Gives the edit box the focus, puts text in it and moves the focus on, as the
    /// therapist does.
    void TypeAndLeave(const AnsiString& name, const AnsiString& text)
    {
        // The entry is judged when the box loses the focus, so setting the text alone would leave
        // it unchecked. The mouse box serves merely as the next stop: it gets the focus but no
        // click, so its setting stays as it was.
        auto& edit = Get<TEdit>(name);
        edit.SetFocus();
        edit.SetText(text);
        Get<TCheckBox>("GapfillCkMysz").SetFocus();
    }

    // The texts come in the order in which the boxes were recorded, and the record reaches back to
    // the last ClearMessageBoxes, not just to the last step.
    std::vector<AnsiString> Messages() const
    {
        std::vector<AnsiString> texts;
        for (const auto& box : m_headless->MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // The order of these three members matters. m_headless is initialised from m_answers, so it
    // has to follow it, and m_form comes last so that it would be destroyed first, while the
    // simulated screen still exists.
    MessageBoxAnswers m_answers;
    Simulation* m_headless { &m_answers.Headless() };
    std::unique_ptr<TGapfillPanelForm> m_form;
};

// One user action. Choose and Type use arg, while Up and Down use times; Click needs the name
// alone. A spinner step therefore has to fill arg with "" to reach times, as in { Step::Up,
// "GapfillUDBrakujaceLitery", "", 9 }.
struct Step {
    enum Kind { Click, Choose, Type, Up, Down } kind;
    const char* name;
    const char* arg = ""; // UTF-8: the item to choose, or the text to type
    int times = 1;
};

// The two checks are independent: { "GapfillUDPoziom", nullptr, 0 } asks only that the spinner is
// disabled, and { "GapfillCkPoziom", "0" } asks only for the value.
struct Expect {
    const char* name;
    const char* value; // the parameter value, or null when it does not matter
    int enabled = -1;  // 0 or 1, or -1 when it does not matter
};

// A case that leaves messages out still makes a claim: Run compares the whole record, so an empty
// list means that no message box may have appeared.
struct RuleCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<Expect> expects;
    std::vector<const char*> messages = {}; // UTF-8
};

class PanelRulesTest : public PanelFormTest {
protected:
    // Neither renews the form nor clears the recorded boxes, so the caller decides whether cases
    // build on each other. A failing ASSERT in here leaves only this function: the rest of that
    // case is skipped, and the caller's loop goes on to the next one.
    void Run(const RuleCase& c)
    {
        // Adds the case's description to each failure below, which would otherwise name only the
        // control and not the steps that led there.
        SCOPED_TRACE(c.what);
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Click:
                Get(step.name).Click();
                break;
            case Step::Choose: {
                auto& combo = Get<TComboBox>(step.name);
                // The item is found by its text and not by a fixed index, so a case names the set
                // it means even when the list gains an item. The table is in UTF-8 and the list in
                // CP1250, hence the conversion.
                combo.ChooseItem(combo.Items().IndexOf(Utf8ToCp1250(step.arg)));
                break;
            }
            case Step::Type:
                TypeAndLeave(step.name, Utf8ToCp1250(step.arg));
                break;
            case Step::Up:
            case Step::Down:
                // Each round is one press of the spinner's arrow, and how far it moves the value
                // depends on the spinner: nine presses take the missing letters from 50 to 95, so
                // 5 at a time, while ten take the upper threshold from 80 to 70.
                for (int i = 0; i < step.times; ++i)
                    Get<TUpDown>(step.name).Step(step.kind == Step::Up ? btNext : btPrev);
                break;
            }
        }
        // Taken once, after the last step, so states between the steps are not checked.
        const auto params = Params();
        for (const Expect& e : c.expects) {
            if (e.value != nullptr) {
                // Without this guard a misspelt or unlisted name would make at() throw instead of
                // failing with the name printed.
                ASSERT_TRUE(params.count(e.name)) << e.name;
                EXPECT_EQ(params.at(e.name), e.value) << e.name;
            }
            if (e.enabled >= 0) {
                EXPECT_EQ(Get(e.name).Enabled(), e.enabled == 1) << e.name;
            }
        }
        std::vector<AnsiString> expected;
        for (const char* m : c.messages)
            expected.push_back(Utf8ToCp1250(m));
        // Number, order and wording must all match. An unexpected extra box fails the case as
        // surely as a missing one.
        EXPECT_EQ(Messages(), expected);
    }
};

TEST_F(PanelFormTest, EveryGroupAndKeyControlSitsInItsPlace)
{
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Left and top count from the control's own parent: GapfillEPoziom at 153, 27 lies in the
    // basic group at 15, 15, so it is at 168, 42 on the panel. The row spacing can be read off the
    // spinners: the level's top is 26 and that of the corrections is 98, three rows of 24 further
    // down. Moving a group changes only the group's entry here.
    const Place places[] = {
        { "GapfillPUstawieniaPodstawowe", 15, 15, 200, 177 },
        { "GapfillPRegulacjaPoziomuTrudnosci", 225, 273, 185, 120 },
        { "GapfillPUrzadzeniaPeryferyjne", 420, 273, 175, 120 },
        { "GapfillPInformacjaZwrotna", 420, 15, 175, 86 },
        { "GapfillPInformacjaOBledzie", 420, 108, 175, 62 },
        { "GapfillPPomoce", 225, 105, 185, 120 },
        { "GapfillPTrybPracy", 225, 15, 185, 70 },
        { "GapfillPPodpowiedzi", 15, 275, 200, 118 },
        { "GapfillPOpcjeZadania", 420, 175, 175, 50 },
        { "GapfillPMaterial", 15, 196, 200, 75 },
        // Basic settings rows, 24 apart.
        { "GapfillCkPoziom", 16, 29, 133, 17 },
        { "GapfillUDPoziom", 178, 26, 17, 24 },
        { "GapfillEPoziom", 153, 27, 25, 21 },
        { "GapfillCkCzasReakcji", 16, 77, 133, 17 },
        { "GapfillUDLiczbaPoprawek", 178, 98, 17, 24 },
        { "GapfillCBSzybkosc", 116, 148, 80, 24 },
        // Thresholds, devices and the module's groups.
        { "GapfillEPoziomWyzszy", 111, -1, 25, 21 },
        { "GapfillUDPoziomNizszy", 136, -1, 17, 24 },
        { "GapfillEPoziomAktualny", 111, -1, 42, 21 },
        { "GapfillCkEkran", 21, 90, 140, 17 },
        { "GapfillRBAnaliza", 21, 40, 140, 17 },
        { "GapfillCkBrakujaceLitery", 15, 28, 111, 17 },
        { "GapfillUDBrakujaceLitery", 150, 25, 17, 24 },
        { "GapfillRBGrupy", 23, 45, 148, 17 },
        { "GapfillCkPodpisObrazka", 25, 84, 160, 17 },
        { "GapfillCkCofanie", 15, 25, 140, 17 },
        { "GapfillCBKategoria", 30, 43, 140, 24 },
    };
    EXPECT_EQ(m_form->Panel_Gapfill->Width(), 608);
    // The constructor gives the panel a height of 408, and building its contents adds the strip.
    // The buttons below are measured from the same sum: their top of 416 plus the strip leaves a
    // gap of 8 under the panel.
    EXPECT_EQ(m_form->Panel_Gapfill->Height(), 408 + CThisPanelCont::LookStripHeight);
    for (const Place& p : places) {
        const TControl& c = Get(p.name);
        EXPECT_EQ(c.Left(), p.left) << p.name;
        // A top of -1 marks a row whose vertical place is left open; its left edge and size are
        // still checked.
        if (p.top >= 0) {
            EXPECT_EQ(c.Top(), p.top) << p.name;
        }
        EXPECT_EQ(c.Width(), p.width) << p.name;
        EXPECT_EQ(c.Height(), p.height) << p.name;
    }
    // The rows hidden behind labels still count: their boxes stay checked.
    EXPECT_FALSE(Get("GapfillCkCzasTreningu").Visible());
    EXPECT_TRUE(Get("GapfillLCzasTreningu").Visible());
    EXPECT_FALSE(Get("GapfillCkLiczbaPoprawek").Visible());

    // The dialog buttons sit under the panel's right edge.
    EXPECT_EQ(m_form->BZastosuj->Left() + m_form->BZastosuj->Width(), 608);
    EXPECT_EQ(m_form->BZastosuj->Top(), 416 + CThisPanelCont::LookStripHeight);
    EXPECT_EQ(m_form->BAnuluj->Left() + m_form->BAnuluj->Width(), m_form->BZastosuj->Left() - 8);
    // Default and Cancel tie the buttons to Enter and Esc, and the modal results are what
    // ShowModal returns to the host.
    EXPECT_TRUE(m_form->BZastosuj->Default());
    EXPECT_TRUE(m_form->BAnuluj->Cancel());
    EXPECT_EQ(m_form->BZastosuj->ModalResult(), mrOk);
    EXPECT_EQ(m_form->BAnuluj->ModalResult(), mrCancel);
}

TEST_F(PanelFormTest, FreshPanelListsEveryPrefixedControlWithItsDefault)
{
    LPAR list;
    ZbierzParametry(m_form->Panel_Gapfill, list);
    AnsiString text;
    ParametryNaTekst(list, text);
    // The text is one run of name=value pairs in byte order of the names, each closed by "; ", the
    // last one included. A new control on the panel therefore has to be added at its sorted place.
    // A spinner and its edit box are listed separately and must agree, as with GapfillEPoziom=1
    // and GapfillUDPoziom=1. Hidden controls are listed too, for example GapfillCkCzasTreningu.
    EXPECT_EQ(text,
        "GapfillCBInfoPanel=poziom; GapfillCBKategoria=Ludzie; GapfillCBRozmiarTekstu=100 %; "
        "GapfillCBSzybkosc=normalne; GapfillCkBrakujaceLitery=0; GapfillCkBrakujaceSamogloski=0; "
        "GapfillCkCaleZdanie=0; GapfillCkCofanie=0; "
        "GapfillCkCzasReakcji=0; GapfillCkCzasTreningu=1; GapfillCkEkran=0; "
        "GapfillCkInformacjaSluchowa=0; GapfillCkInformacjaWzrokowa=1; GapfillCkInformacjaZmianyPoziomu=0; "
        "GapfillCkKlawiatura=1; GapfillCkKolorOdpowiedzi=0; GapfillCkLiczbaPoprawek=1; GapfillCkLitera=0; "
        "GapfillCkLiteryNaEkranie=0; "
        "GapfillCkMysz=1; GapfillCkObrazek=1; GapfillCkPanel=0; GapfillCkPierwszaSylaba=0; "
        "GapfillCkPodpisObrazka=0; GapfillCkPodpowiedzSluchowa=0; GapfillCkPoziom=1; "
        "GapfillCkRozsypankaLiterowa=0; "
        "GapfillCkWysokiKontrast=0; "
        "GapfillCkZestawy=0; "
        "GapfillEBrakujaceLitery=50; GapfillECzasReakcji=1; GapfillECzasTreningu=30; "
        "GapfillELiczbaPoprawek=2; "
        "GapfillEPoziom=1; GapfillEPoziomAktualny=60-80; GapfillEPoziomNizszy=60; GapfillEPoziomWyzszy=80; "
        "GapfillRBAnaliza=0; GapfillRBDetekcja=1; GapfillRBGrupy=0; GapfillRBPojedyncze=1; "
        "GapfillUDBrakujaceLitery=50; GapfillUDCzasReakcji=1; GapfillUDCzasTreningu=30; "
        "GapfillUDLiczbaPoprawek=2; GapfillUDPoziom=1; GapfillUDPoziomNizszy=60; GapfillUDPoziomWyzszy=80; ");

    // Every control at any depth carries the prefix, the unnamed ones too.
    std::vector<const TWinControl*> open { m_form->Panel_Gapfill };
    // Walks the tree with a work list instead of recursion. The order of the visits does not
    // matter, since each name is judged by itself.
    while (!open.empty()) {
        const TWinControl* container = open.back();
        open.pop_back();
        for (int i = 0; i < container->ControlCount(); ++i) {
            const TControl* c = container->Controls(i);
            // rfind with position 0 can match only at the very start, so a result of 0 means that
            // the name begins with the prefix, and npos that it does not.
            EXPECT_EQ(c->Name().rfind("Gapfill", 0), 0u) << c->Name();
            if (const auto* inner = dynamic_cast<const TWinControl*>(c))
                open.push_back(inner);
        }
    }
    // Ranges the module sets on the common rows.
    EXPECT_EQ(m_form->UDPoziom->Max(), 23);
    EXPECT_EQ(m_form->UDLiczbaPoprawek->Min(), 0);
    EXPECT_EQ(m_form->UDCzasReakcji->Max(), 5);
}

TEST_F(PanelFormTest, RowsCarryTheirHints)
{
    const struct {
        const char* name;
        const char* hint;
    } hints[] = {
        { "GapfillPUstawieniaPodstawowe", "Ustawienia podstawowe." },
        { "GapfillUDPoziom", "Początkowy poziom trudności." },
        { "GapfillECzasReakcji",
            "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania." },
        { "GapfillCBSzybkosc", "Opóźnienia pomiędzy zdarzeniami podczas zadania." },
        { "GapfillEPoziomNizszy",
            "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy." },
        { "GapfillPRegulacjaPoziomuTrudnosci", "Progi poziomu trudności" },
    };
    // The hints are kept in CP1250 like the other texts of the panel, so the UTF-8 literals are
    // converted first. A line break inside a hint is part of the comparison.
    for (const auto& h : hints)
        EXPECT_EQ(Get(h.name).Hint(), Utf8ToCp1250(h.hint)) << h.name;
    EXPECT_TRUE(m_form->Panel_Gapfill->ShowHint());
}

TEST_F(PanelRulesTest, WithThePatientsOwnSetListedTheDescribingWordsStayTheSetWithoutCaptions)
{
    // Adds the own set as a tenth item behind the nine fixed ones. "Okreslenia" is then no longer
    // the last item, so the caption rule has to follow the set itself and not the end of the list.
    m_form->ShowOwnSet(true);
    const RuleCase cases[] = {
        { "the describing words have no captions",
            { { Step::Click, "GapfillCkZestawy" }, { Step::Choose, "GapfillCBKategoria", "Okreslenia" } },
            { { "GapfillCkPodpisObrazka", "0", 0 } } },
        { "the own words, listed last, have them", { { Step::Choose, "GapfillCBKategoria", "Własne słowa" } },
            { { "GapfillCkPodpisObrazka", nullptr, 1 } } },
    };
    // Both cases run on the same form on purpose. The second one does not click GapfillCkZestawy
    // and relies on the first having switched to sets; on a new form its caption box would be
    // enabled whatever set was chosen, and the case would show nothing.
    for (const RuleCase& c : cases)
        Run(c);
    // The nine fixed sets have the indexes 0 to 8, so the own set is item 9. Once it is withdrawn
    // that index no longer exists, and the choice has to move to a set that does.
    EXPECT_EQ(Get<TComboBox>("GapfillCBKategoria").ItemIndex(), 9);
    m_form->ShowOwnSet(false);
    EXPECT_EQ(Get<TComboBox>("GapfillCBKategoria").ItemIndex(), 0) << "the own set's choice falls back";
    EXPECT_EQ(Get<TComboBox>("GapfillCBKategoria").Items().Count(), 9);
}

TEST_F(PanelRulesTest, ControlsKeepEachOtherConsistent)
{
    // The thresholds are kept at least 15 apart, and the one being moved wins. Ten presses down
    // take the upper from 80 to 70, so the lower goes from 60 to 70 - 15 = 55; 25 presses up take
    // the lower from 60 to 85, so the upper goes to 85 + 15 = 100. GapfillEPoziomAktualny then
    // shows what lies strictly between them: 56-69 and 86-99.
    const RuleCase cases[] = {
        { "sets instead of levels", { { Step::Click, "GapfillCkZestawy" } },
            { { "GapfillCkZestawy", "1" }, { "GapfillCkPoziom", "0" }, { "GapfillUDPoziom", nullptr, 0 },
                { "GapfillEPoziom", nullptr, 0 }, { "GapfillCBKategoria", nullptr, 1 } } },
        { "levels again", { { Step::Click, "GapfillCkZestawy" }, { Step::Click, "GapfillCkPoziom" } },
            { { "GapfillCkZestawy", "0" }, { "GapfillCkPoziom", "1" }, { "GapfillUDPoziom", nullptr, 1 },
                { "GapfillEPoziom", nullptr, 1 }, { "GapfillCBKategoria", nullptr, 0 } } },
        { "unchecking the level box means sets", { { Step::Click, "GapfillCkPoziom" } },
            { { "GapfillCkZestawy", "1" }, { "GapfillUDPoziom", nullptr, 0 },
                { "GapfillCBKategoria", nullptr, 1 } } },
        { "the last set has no captions",
            { { Step::Click, "GapfillCkZestawy" }, { Step::Click, "GapfillCkPodpisObrazka" },
                { Step::Choose, "GapfillCBKategoria", "Okreslenia" } },
            { { "GapfillCkPodpisObrazka", "0", 0 }, { "GapfillCBKategoria", "Okreslenia" } } },
        { "another set allows captions again, unchecked",
            { { Step::Click, "GapfillCkZestawy" }, { Step::Choose, "GapfillCBKategoria", "Okreslenia" },
                { Step::Choose, "GapfillCBKategoria", "Dom" } },
            { { "GapfillCkPodpisObrazka", "0", 1 } } },
        { "the last item matters only with sets", { { Step::Choose, "GapfillCBKategoria", "Okreslenia" } },
            { { "GapfillCkPodpisObrazka", nullptr, 1 } } },
        { "sentence groups", { { Step::Click, "GapfillRBGrupy" } },
            { { "GapfillUDCzasReakcji", "4" }, { "GapfillECzasReakcji", "4" }, { "GapfillCkObrazek", "1", 1 },
                { "GapfillRBPojedyncze", "0" } } },
        { "single sentences again",
            { { Step::Click, "GapfillRBGrupy" }, { Step::Click, "GapfillCkObrazek" },
                { Step::Click, "GapfillRBPojedyncze" } },
            { { "GapfillUDCzasReakcji", "1" }, { "GapfillECzasReakcji", "1" }, { "GapfillCkObrazek", "1", 0 },
                { "GapfillCkPodpisObrazka", nullptr, 1 } } },
        { "no picture, no caption",
            { { Step::Click, "GapfillRBGrupy" }, { Step::Click, "GapfillCkPodpisObrazka" },
                { Step::Click, "GapfillCkObrazek" } },
            { { "GapfillCkObrazek", "0" }, { "GapfillCkPodpisObrazka", "0", 0 } } },
        { "a picture, but the last set: no caption",
            { { Step::Click, "GapfillRBGrupy" }, { Step::Click, "GapfillCkObrazek" },
                { Step::Click, "GapfillCkZestawy" }, { Step::Choose, "GapfillCBKategoria", "Okreslenia" },
                { Step::Click, "GapfillCkObrazek" } },
            { { "GapfillCkObrazek", "1" }, { "GapfillCkPodpisObrazka", "0", 0 } } },
        { "first letter drops the first syllable",
            { { Step::Click, "GapfillCkPierwszaSylaba" }, { Step::Click, "GapfillCkLitera" } },
            { { "GapfillCkLitera", "1" }, { "GapfillCkPierwszaSylaba", "0" } } },
        { "first syllable drops the first letter",
            { { Step::Click, "GapfillCkLitera" }, { Step::Click, "GapfillCkPierwszaSylaba" } },
            { { "GapfillCkLitera", "0" }, { "GapfillCkPierwszaSylaba", "1" } } },
        { "missing letters switch their value on and off",
            { { Step::Click, "GapfillCkBrakujaceLitery" }, { Step::Click, "GapfillCkBrakujaceLitery" } },
            { { "GapfillCkBrakujaceLitery", "0" }, { "GapfillEBrakujaceLitery", nullptr, 0 },
                { "GapfillUDBrakujaceLitery", nullptr, 0 } } },
        { "vowels cannot be missing when every letter is",
            { { Step::Click, "GapfillCkBrakujaceLitery" }, { Step::Type, "GapfillEBrakujaceLitery", "100" },
                { Step::Click, "GapfillCkBrakujaceSamogloski" } },
            { { "GapfillCkBrakujaceLitery", "0" }, { "GapfillCkBrakujaceSamogloski", "1" },
                { "GapfillEBrakujaceLitery", "100", 0 } } },
        { "vowels with fewer letters missing",
            { { Step::Click, "GapfillCkBrakujaceLitery" }, { Step::Up, "GapfillUDBrakujaceLitery", "", 9 },
                { Step::Click, "GapfillCkBrakujaceSamogloski" } },
            { { "GapfillCkBrakujaceLitery", "1" }, { "GapfillEBrakujaceLitery", "95", 1 } } },
        { "one on-screen keyboard at a time",
            { { Step::Click, "GapfillCkLiteryNaEkranie" }, { Step::Click, "GapfillCkRozsypankaLiterowa" } },
            { { "GapfillCkLiteryNaEkranie", "0" }, { "GapfillCkRozsypankaLiterowa", "1" },
                { "GapfillCkBrakujaceSamogloski", "0" } } },
        { "vowels replace the scramble",
            { { Step::Click, "GapfillCkRozsypankaLiterowa" },
                { Step::Click, "GapfillCkBrakujaceSamogloski" } },
            { { "GapfillCkRozsypankaLiterowa", "0" }, { "GapfillCkBrakujaceSamogloski", "1" } } },
        { "letters on the screen replace the vowels",
            { { Step::Click, "GapfillCkBrakujaceSamogloski" }, { Step::Click, "GapfillCkLiteryNaEkranie" } },
            { { "GapfillCkBrakujaceSamogloski", "0" }, { "GapfillCkLiteryNaEkranie", "1" } } },
        { "the last device stays chosen",
            { { Step::Click, "GapfillCkKlawiatura" }, { Step::Click, "GapfillCkMysz" } },
            { { "GapfillCkKlawiatura", "0" }, { "GapfillCkMysz", "1" }, { "GapfillCkPanel", "0" },
                { "GapfillCkEkran", "0" } } },
        { "any other device may go",
            { { Step::Click, "GapfillCkEkran" }, { Step::Click, "GapfillCkKlawiatura" },
                { Step::Click, "GapfillCkMysz" } },
            { { "GapfillCkKlawiatura", "0" }, { "GapfillCkMysz", "0" }, { "GapfillCkEkran", "1" } } },
        { "reaction time limit on", { { Step::Click, "GapfillCkCzasReakcji" } },
            { { "GapfillECzasReakcji", nullptr, 1 }, { "GapfillUDCzasReakcji", nullptr, 1 } } },
        { "reaction time limit off by default", {},
            { { "GapfillECzasReakcji", nullptr, 0 }, { "GapfillUDCzasReakcji", nullptr, 0 },
                { "GapfillCBKategoria", nullptr, 0 } } },
        { "lowering the upper threshold pushes the lower one",
            { { Step::Down, "GapfillUDPoziomWyzszy", "", 10 } },
            { { "GapfillEPoziomWyzszy", "70" }, { "GapfillEPoziomNizszy", "55" },
                { "GapfillUDPoziomNizszy", "55" }, { "GapfillEPoziomAktualny", "56-69" } } },
        { "raising the lower threshold pushes the upper one",
            { { Step::Up, "GapfillUDPoziomNizszy", "", 25 } },
            { { "GapfillEPoziomNizszy", "85" }, { "GapfillEPoziomWyzszy", "100" },
                { "GapfillEPoziomAktualny", "86-99" } } },
    };
    for (const RuleCase& c : cases) {
        // The steps count on the defaults: a click on GapfillCkPoziom unchecks it only because a
        // new form starts with it checked. The assignment frees the form of the previous case.
        // Recorded boxes are not cleared here, which is harmless as long as no case in this table
        // expects any.
        m_form = std::make_unique<TGapfillPanelForm>(nullptr);
        m_form->Show();
        Run(c);
    }
    // Looks at the form of the last case, which stayed with single sentences, so the lower limit
    // is still that of the single mode.
    EXPECT_EQ(m_form->UDCzasReakcji->Min(), 1);
}

TEST_F(PanelFormTest, GroupModeGivesTheReactionTimeItsOwnRange)
{
    // The default of 1 lies below the group range, so the value has to rise to 4 along with the
    // limits, as the "sentence groups" case checks.
    Get("GapfillRBGrupy").Click();
    EXPECT_EQ(m_form->UDCzasReakcji->Min(), 4);
    EXPECT_EQ(m_form->UDCzasReakcji->Max(), 20);
    // The value does not merely get clamped on the way back: 4 would fit into 1 to 5, yet the
    // "single sentences again" case expects 1.
    Get("GapfillRBPojedyncze").Click();
    EXPECT_EQ(m_form->UDCzasReakcji->Min(), 1);
    EXPECT_EQ(m_form->UDCzasReakcji->Max(), 5);
}

TEST_F(PanelRulesTest, EditBoxesTakeOnlyNumbersInRange)
{
    const char* kInvalid = "\nMusi być wprowadzona wartość numeryczna dodatnia.";
    // These strings are named variables because RuleCase stores bare pointers. They have to live
    // as long as the table; c_str() of a temporary would dangle by the time Run reads it.
    const std::string invalid8a = std::string("Nieprawidłowa wartość: 8a.") + kInvalid;
    const std::string invalidSign = std::string("Nieprawidłowa wartość: -5.") + kInvalid;
    const std::string invalidColon = std::string("Nieprawidłowa wartość: 1:2.") + kInvalid;
    const std::string invalidBlank = std::string("Nieprawidłowa wartość: 8 5.") + kInvalid;
    const std::string invalidEmpty = std::string("Nieprawidłowa wartość: .") + kInvalid;
    // A refused entry brings back the last accepted text, not the default: after 20 is taken, 21
    // is refused and the box shows 20 again. An accepted threshold can still move its partner:
    // with 90 above, a lower value of 80 leaves only 10 between them, so the upper becomes 80 + 15
    // = 95. Blanks at the ends are trimmed before the check, so " 85 " passes, while "8 5" is not
    // numeric.
    const RuleCase cases[] = {
        { "upper threshold far enough above", { { Step::Type, "GapfillEPoziomWyzszy", "90" } },
            { { "GapfillEPoziomWyzszy", "90" }, { "GapfillUDPoziomWyzszy", "90" },
                { "GapfillEPoziomNizszy", "60" }, { "GapfillEPoziomAktualny", "61-89" } } },
        { "upper threshold too close", { { Step::Type, "GapfillEPoziomWyzszy", "70" } },
            { { "GapfillEPoziomWyzszy", "70" }, { "GapfillEPoziomNizszy", "55" },
                { "GapfillEPoziomAktualny", "56-69" } } },
        { "lower threshold too close",
            { { Step::Type, "GapfillEPoziomWyzszy", "90" }, { Step::Type, "GapfillEPoziomNizszy", "80" } },
            { { "GapfillEPoziomNizszy", "80" }, { "GapfillEPoziomWyzszy", "95" },
                { "GapfillEPoziomAktualny", "81-94" } } },
        { "blanks around are dropped", { { Step::Type, "GapfillEPoziomWyzszy", " 85 " } },
            { { "GapfillEPoziomWyzszy", "85" } } },
        { "upper threshold out of range", { { Step::Type, "GapfillEPoziomWyzszy", "101" } },
            { { "GapfillEPoziomWyzszy", "80" }, { "GapfillUDPoziomWyzszy", "80" },
                { "GapfillEPoziomNizszy", "60" } },
            { "Wartość poza zakresem: 101.\nDopuszczalny zakres to: 15 - 100." } },
        { "a letter", { { Step::Type, "GapfillEPoziomWyzszy", "8a" } }, { { "GapfillEPoziomWyzszy", "80" } },
            { invalid8a.c_str() } },
        { "a sign", { { Step::Type, "GapfillEPoziomNizszy", "-5" } }, { { "GapfillEPoziomNizszy", "60" } },
            { invalidSign.c_str() } },
        { "a colon", { { Step::Type, "GapfillECzasTreningu", "1:2" } }, { { "GapfillECzasTreningu", "30" } },
            { invalidColon.c_str() } },
        { "a blank inside", { { Step::Type, "GapfillELiczbaPoprawek", "8 5" } },
            { { "GapfillELiczbaPoprawek", "2" } }, { invalidBlank.c_str() } },
        { "cleared", { { Step::Type, "GapfillEPoziom", "" } }, { { "GapfillEPoziom", "1" } },
            { invalidEmpty.c_str() } },
        { "too long for any number", { { Step::Type, "GapfillEPoziom", "99999999999999999999" } },
            { { "GapfillEPoziom", "1" } },
            { "Wartość poza zakresem: 99999999999999999999.\nDopuszczalny zakres to: 1 - 23." } },
        { "the level within its 23", { { Step::Type, "GapfillEPoziom", "23" } },
            { { "GapfillEPoziom", "23" }, { "GapfillUDPoziom", "23" } } },
        { "no corrections allowed", { { Step::Type, "GapfillELiczbaPoprawek", "0" } },
            { { "GapfillELiczbaPoprawek", "0" }, { "GapfillUDLiczbaPoprawek", "0" } } },
        { "reaction time takes the group mode's range",
            { { Step::Click, "GapfillRBGrupy" }, { Step::Click, "GapfillCkCzasReakcji" },
                { Step::Type, "GapfillECzasReakcji", "20" }, { Step::Type, "GapfillECzasReakcji", "21" } },
            { { "GapfillECzasReakcji", "20" } },
            { "Wartość poza zakresem: 21.\nDopuszczalny zakres to: 4 - 20." } },
        { "missing letters out of range", { { Step::Type, "GapfillEBrakujaceLitery", "5" } },
            { { "GapfillEBrakujaceLitery", "50" } },
            { "Wartość poza zakresem: 5.\nDopuszczalny zakres to: 10 - 100." } },
        { "missing letters restore their own saved text",
            { { Step::Type, "GapfillEPoziomWyzszy", "90" }, { Step::Type, "GapfillEBrakujaceLitery", "x" } },
            { { "GapfillEBrakujaceLitery", "50" }, { "GapfillEPoziomWyzszy", "90" } },
            { "Nieprawidłowa wartość: x.\nMusi być wprowadzona wartość numeryczna dodatnia." } },
    };
    for (const RuleCase& c : cases) {
        // Run compares the whole record, so a box left from the previous case would fail this one.
        m_headless->ClearMessageBoxes();
        m_form = std::make_unique<TGapfillPanelForm>(nullptr);
        m_form->Show();
        Run(c);
    }
}

TEST_F(PanelFormTest, RefusedEntryIsAnErrorBox)
{
    TypeAndLeave("GapfillEPoziomWyzszy", "abc");
    // Has to stop the test when it fails, because the next lines read element 0.
    ASSERT_EQ(m_headless->MessageBoxes().size(), 1u);
    // The flags word combines several fields; each mask picks out one, here the icon and below the
    // set of buttons.
    EXPECT_EQ(m_headless->MessageBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(m_headless->MessageBoxes()[0].flags & MB_TYPEMASK, MB_OK);
}

TEST_F(PanelFormTest, ShowingReselectsTheSetFromItsText)
{
    // SetUp has already shown the form, and FormShow runs only on a new showing, so the form is
    // hidden first.
    m_form->Hide();
    // Item 8 is the last of the nine sets. FormShow passes through item 0 on its way, so ending at
    // 8 proves that the text was remembered and found again.
    m_form->CBKategoria->SetItemIndex(8);
    m_form->Show();
    EXPECT_EQ(m_form->CBKategoria->ItemIndex(), 8);

    // A text that names no set (possible only while the list takes free text) falls back
    // to the first set, and the list takes only its items again.
    m_form->Hide();
    // A drop-down list would not accept a text outside its items, so the style is loosened first.
    // FormShow has to tighten it again, which the last check confirms.
    m_form->CBKategoria->SetStyle(csDropDown);
    m_form->CBKategoria->SetText("Zwierzeta");
    m_form->Show();
    EXPECT_EQ(m_form->CBKategoria->ItemIndex(), 0);
    EXPECT_EQ(m_form->CBKategoria->Style(), csDropDownList);
}

TEST_F(PanelFormTest, ClosingBringsSpinnerBoxesIntoRange)
{
    // Shown as a dialog and ended with its apply button, before any box lost the focus.
    m_form->Hide();
    // ShowModal does not return until the dialog ends, so the edits and the closing click are
    // scheduled beforehand and run while it is waiting.
    m_headless->Schedule(10, [this] {
        m_form->EBrakujaceLitery->SetText("150");
        m_form->EPoziomNizszy->SetText("abc");
        m_form->ECzasTreningu->SetText("2");
        m_form->BZastosuj->Click();
    });
    EXPECT_EQ(m_form->ShowModal(), mrOk);
    // 150 falls to the upper limit of 100, and the training time of 2 rises to its lower limit of
    // 5. "abc" is no number that could be brought into a range, so closing leaves it as typed,
    // without a message.
    EXPECT_EQ(m_form->EBrakujaceLitery->Text(), "100");
    EXPECT_EQ(m_form->EPoziomNizszy->Text(), "abc");
    EXPECT_EQ(m_form->ECzasTreningu->Text(), "5");

    // Cancelling goes through FormClose as well, so the boxes are corrected whichever button ends
    // the dialog: the level of 30 becomes 23, its maximum.
    m_headless->Schedule(10, [this] {
        m_form->EPoziom->SetText("30");
        m_form->BAnuluj->Click();
    });
    EXPECT_EQ(m_form->ShowModal(), mrCancel);
    EXPECT_EQ(m_form->EPoziom->Text(), "23");
}

TEST(NadajNazwy, PrefixesEveryNameAndNumbersTheUnnamed)
{
    // The form owns the controls created below, so the plain new expressions need no matching
    // delete.
    CBasePanelCont form(nullptr, PanelOptions {});
    auto* root = new TPanel(&form);
    root->SetParent(&form);
    auto* first = new TCheckBox(&form);
    first->SetParent(root);
    auto* named = new TEdit(&form);
    named->SetName("EWiek");
    named->SetParent(root);
    auto* inner = new TPanel(&form);
    inner->SetParent(root);
    auto* deep = new TCheckBox(&form);
    deep->SetParent(inner);

    // One counter serves the whole tree and advances only for unnamed controls: first takes P0,
    // EWiek keeps its name behind the prefix and uses no number, inner takes P1, and deep goes on
    // with P2 instead of starting again at 0. Names stay distinct across nesting levels that way.
    // The container passed in is not renamed.
    form.NadajNazwy(root, "P");
    EXPECT_EQ(first->Name(), "P0");
    EXPECT_EQ(named->Name(), "PEWiek");
    EXPECT_EQ(inner->Name(), "P1");
    EXPECT_EQ(deep->Name(), "P2");
    EXPECT_EQ(root->Name(), "");
}

TEST(CBasePanelCont, OptionalRowsGrowTheBasicGroup)
{
    struct Case {
        bool repetitions, minimum;
        int height, step;
    };
    // Each optional row adds 25 to the group's height, 177 to 202 to 227, and the row step has to
    // come out as 24 at all three heights. A wrong step would squeeze the rows or push the last
    // one out of the group.
    const Case cases[] = {
        { false, false, 177, 24 },
        { true, false, 202, 24 },
        { true, true, 227, 24 },
    };
    for (const Case& c : cases) {
        PanelOptions options;
        options.WierszPowtorzen = c.repetitions;
        options.WierszMinZadan = c.minimum;
        CBasePanelCont form(nullptr, options);
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 608, 408);
        form.BudujUstawienia(panel, &form, clWhite, -1, -1);
        EXPECT_EQ(form.PUstawieniaPodstawowe->Height(), c.height);
        EXPECT_EQ(form.RowStep(c.height), c.step);
        // The pointer to an optional row's edit box stays null when its option is off, so code
        // that uses these boxes has to test them first.
        EXPECT_EQ(form.EMinLiczbaZadan != nullptr, c.minimum);
        EXPECT_EQ(form.ELiczbaPowtPrez != nullptr, c.repetitions);
        // The speed list, the last row, stays inside the group and below every other row.
        EXPECT_LE(form.CBSzybkosc->Top() + form.CBSzybkosc->Height(), c.height);
        if (c.repetitions) {
            EXPECT_TRUE(form.ELiczbaPowtPrez->ReadOnly());
            EXPECT_GT(form.CBInfoPanel->Top(), form.ELiczbaPowtPrez->Top());
        }
        if (c.minimum) {
            // Compares the minimum row with the row that should come next below it: the
            // repetitions row when it was built, otherwise the info panel list. Together with the
            // check above, this fixes the order as minimum, repetitions, info panel.
            EXPECT_GT(form.ELiczbaPowtPrez ? form.ELiczbaPowtPrez->Top() : form.CBInfoPanel->Top(),
                form.EMinLiczbaZadan->Top());
        }
    }
}

TEST_F(PanelFormTest, RendersItsGroupsInTheirColours)
{
    const std::string path = std::string(ZAP_TEST_OUTPUT_DIR) + "/settings_panel.png";
    // Both checks here stop the test on failure, since sampling pixels makes no sense without a
    // readable picture.
    ASSERT_TRUE(m_headless->SaveFormPng(*m_form, path));
    PngPicture png(path);
    ASSERT_TRUE(png.Ok());

    // The panel's corner in the picture, which holds either the whole dialog (frame and
    // caption bar included) or its client area only.
    const TPoint onScreen = m_form->Panel_Gapfill->ClientToScreen(TPoint(0, 0));
    // The picture's width tells the two kinds apart: only a picture of the whole window is as wide
    // as the form. In that case the corner is the panel's screen position less the form's;
    // otherwise its position in the client area is enough.
    const bool wholeWindow = png.Width() == m_form->Width();
    const TPoint panel = wholeWindow ? TPoint(onScreen.x - m_form->Left(), onScreen.y - m_form->Top())
                                     : m_form->Panel_Gapfill->ClientToParent(TPoint(0, 0));
    // As 0x00RRGGBB.
    const auto at = [&](int x, int y) { return png.Argb(panel.x + x, panel.y + y) & 0xFFFFFF; };
    const std::uint32_t kPanel = 0x8CA9D9; // RGB(140, 169, 217)
    const std::uint32_t kGroup = 0xA6CAF0; // RGB(166, 202, 240)
    const std::uint32_t kInfoBk = 0xFFFFE1;
    // These three points lie in gaps between the groups. The left column starts at 15, so 8 is in
    // the margin; the aids end at 105 + 120 = 225 and the thresholds start at 273, with 250
    // between them; the middle column ends at 225 + 185 = 410 and the right one starts at 420,
    // with 415 between them.
    EXPECT_EQ(at(8, 200), kPanel);                       // left margin
    EXPECT_EQ(at(300, 250), kPanel);                     // between the aids and the thresholds
    EXPECT_EQ(at(415, 100), kPanel);                     // between the columns
    // Written as the group's corner plus an offset inside it, at a spot that no child control
    // covers. The thresholds group is 120 high, so 112 is still inside it. If a group moves or
    // gains a control, these offsets have to be looked at again.
    EXPECT_EQ(at(225 + 92, 273 + 112), kGroup);          // thresholds, below the rows
    EXPECT_EQ(at(420 + 160, 15 + 80), kGroup);           // feedback, right of the boxes
    EXPECT_EQ(at(15 + 190, 196 + 70), kGroup);           // material, bottom right corner
    EXPECT_EQ(at(15 + 100, 275 + 110), kGroup);          // hints, bottom
    // Three terms are added here: the group's corner, the control's place in the group and a point
    // within the control. The speed list starts at 116, 148 and is 24 high, so 12 is halfway down.
    EXPECT_EQ(at(15 + 116 + 5, 15 + 148 + 12), kInfoBk); // the speed list
    EXPECT_EQ(at(15 + 153 + 20, 15 + 27 + 10), kInfoBk); // the level's edit box
}

} // namespace
