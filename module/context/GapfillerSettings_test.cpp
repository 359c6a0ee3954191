/*
 * Drives the settings form through its controls and checks what the context takes from it. Each
 * test changes controls, calls SpisanieUstawien or PanelParameterText, and then compares the
 * Settings record, the log line, the parameter text or the recorded message boxes. The context
 * gets no form handed to it: it reads the one GapfillPanelForm points at, so that global has to be
 * set before either call. The fixture builds and publishes a new form for each test, and no real
 * dialog needs an answer.
 */
#include "module/context/Gapfiller.h"

#include "settings/Panelcont.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings form published as the module's, a context whose log goes to a folder of
// the test's own, and message boxes answered and recorded.
class SpisanieUstawienTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The form is built and published before the context exists, so the context never meets an
        // unset global here.
        m_form = std::make_unique<TGapfillPanelForm>(nullptr);
        GapfillPanelForm = m_form.get();
        m_context = std::make_unique<CGapfiller>();
    }

    void TearDown() override
    {
        // Teardown runs in reverse: the context goes first, then the global is cleared, and only
        // then is the form freed, so the global never points at a destroyed form.
        m_context.reset();
        GapfillPanelForm = nullptr;
        m_form.reset();
    }

    /// The last line of today's log, without its time stamp, as UTF-8.
    std::string LastLogLine() const { return m_folders.LastLogLine(); }

    TempAppData m_folders { "settings_capture" };
    MessageBoxAnswers m_answers;
    // Initialised from m_answers, so it must stay declared after it.
    Simulation* m_headless { &m_answers.Headless() };
    std::unique_ptr<TGapfillPanelForm> m_form;
    std::unique_ptr<CGapfiller> m_context;
};

TEST_F(SpisanieUstawienTest, FreshPanelGivesTheSettingsAndTheirLine)
{
    m_context->SpisanieUstawien();
    const CProperties& s = m_context->Settings;
    EXPECT_EQ(LastLogLine(),
        "Właściwości: Poziom=1;CzasTreningu=30;Zestaw=0;Kategoria=0;Analiza=0;PierwszaLit=0;PierwszaSyl=0;"
        "Obrazek=1;PodpisObr=0;Pojedyncze=1;BrakujLitery=0;Litery=0;Samogloski=0;Rozsypanka=0;"
        "PlynneKasowanie=0;");
    // The log line counts levels from 1 and the record from 0: the panel's level 1 is logged as
    // Poziom=1 and stored as 0.
    EXPECT_EQ(s.Poziom, 0);
    EXPECT_EQ(s.CzasReakcji, CProperties::NoLimit) << "the reaction-time box starts unchecked";
    EXPECT_EQ(s.LiczbaPoprawek, 2);
    EXPECT_EQ(s.MinLiczbaZadan, 3) << "this panel has no minimum-tasks row";
    EXPECT_EQ(s.BrakujaceLiteryProcent, 50);
    EXPECT_EQ(s.ProgNizszy, 60);
    EXPECT_EQ(s.ProgWyzszy, 80);
    EXPECT_TRUE(s.Klawiatura && s.Mysz && !s.Panel && !s.Ekran);
    EXPECT_TRUE(s.Detekcja && !s.Analiza);
    EXPECT_TRUE(s.InformacjaWzrokowa && !s.InformacjaSluchowa && !s.InformacjaZmianyPoziomu);
    EXPECT_EQ(s.InfoNaPasku, 1);
    EXPECT_EQ(s.Tempo, 2);
    EXPECT_TRUE(m_headless->MessageBoxes().empty());
}

TEST_F(SpisanieUstawienTest, ChangedControlsReachTheRecord)
{
    m_form->CkZestawy->Click();
    m_form->CBKategoria->ChooseItem(3);
    m_form->UDPoziom->SetPosition(7);
    m_form->CkCzasReakcji->Click();
    m_form->RBAnaliza->SetChecked(true);
    // The pace is stored as the item's index plus one, so item 2 gives Tempo 3.
    m_form->CBSzybkosc->ChooseItem(2);
    // This switch appears in the log line under another key, PlynneKasowanie.
    m_form->CkCofanie->Click();
    m_context->SpisanieUstawien();
    const CProperties& s = m_context->Settings;
    EXPECT_EQ(LastLogLine(),
        "Właściwości: Poziom=7;CzasTreningu=30;Zestaw=1;Kategoria=3;Analiza=1;PierwszaLit=0;PierwszaSyl=0;"
        "Obrazek=1;PodpisObr=0;Pojedyncze=1;BrakujLitery=0;Litery=0;Samogloski=0;Rozsypanka=0;"
        "PlynneKasowanie=1;");
    EXPECT_EQ(s.Poziom, 6);
    EXPECT_EQ(s.CzasReakcji, 1);
    EXPECT_TRUE(s.Analiza && !s.Detekcja);
    EXPECT_EQ(s.Tempo, 3);
}

// The numeric fields are read in sequence and one unreadable box ends that sequence, while the
// switches, the pace and the log line still follow. Both cases leave the reaction time's box
// empty; they differ in whether its limit is ticked.
TEST_F(SpisanieUstawienTest, ANonNumberStopsTheNumbersButNotTheSwitches)
{
    struct Case {
        bool reactionLimit;
        std::int32_t expectedReaction;
    };
    // The reaction time's box holds no number: the fields after it keep their old values.
    const Case cases[] = { { true, 9 }, { false, CProperties::NoLimit } };
    for (const Case& c : cases) {
        m_form = std::make_unique<TGapfillPanelForm>(nullptr);
        // The assignment above destroyed the previous form, so the global has to be moved to the
        // new one before anything reads it. The context is kept across both passes.
        GapfillPanelForm = m_form.get();
        // Without this the second pass would also count the first pass's box.
        m_headless->ClearMessageBoxes();
        if (c.reactionLimit)
            m_form->CkCzasReakcji->Click();
        // Empty text stops the reading even with the limit off; in that case NoLimit is still
        // stored, but the later numbers are not.
        m_form->ECzasReakcji->SetText("");
        m_form->ECzasTreningu->SetText("45");
        m_form->CkLitera->Click();
        CProperties& s = m_context->Settings;
        // Values the panel would not give (its own are 2 corrections, 50, 60 and 80 percent), so a
        // field that was skipped can be told from one that was read.
        s.CzasReakcji = 9;
        s.LiczbaPoprawek = 77;
        s.Kategoria = 55;
        s.BrakujaceLiteryProcent = 66;
        s.ProgNizszy = 11;
        s.ProgWyzszy = 22;
        s.Tempo = 0;

        m_context->SpisanieUstawien();
        ASSERT_EQ(m_headless->MessageBoxes().size(), 1u);
        EXPECT_EQ(m_headless->MessageBoxes()[0].text,
            Utf8ToCp1250("kol_Gapfiller - błąd w metodzie SpisanieUstawien()."));
        // Only the button and icon bits are compared. MB_OK is zero, so equality means a lone OK
        // button and no icon.
        EXPECT_EQ(m_headless->MessageBoxes()[0].flags & (MB_TYPEMASK | MB_ICONMASK), MB_OK);
        EXPECT_EQ(s.CzasTreningu, 45) << "read before the failure";
        EXPECT_EQ(s.CzasReakcji, c.expectedReaction);
        EXPECT_EQ(s.LiczbaPoprawek, 77);
        EXPECT_EQ(s.Kategoria, 55);
        EXPECT_EQ(s.BrakujaceLiteryProcent, 66);
        EXPECT_EQ(s.ProgNizszy, 11);
        EXPECT_EQ(s.ProgWyzszy, 22);
        EXPECT_TRUE(s.PierwszaLit) << "the switches are still read";
        EXPECT_EQ(s.Tempo, 2);
        EXPECT_NE(LastLogLine().find("CzasTreningu=45;"), std::string::npos);
    }
}

TEST_F(SpisanieUstawienTest, ParameterTextIsThePanels)
{
    m_form->CkZestawy->Click();
    m_form->CBKategoria->ChooseItem(3);
    const AnsiString text = m_context->PanelParameterText();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("GapfillCBInfoPanel=poziom; GapfillCBKategoria=Dom; ", 0), 0u) << text;
    EXPECT_NE(text.find("; GapfillCkPoziom=0; "), std::string::npos);
    EXPECT_NE(text.find("; GapfillCkZestawy=1; "), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "; ");

    // With no form published the text is empty instead of the call failing. TearDown clears the
    // global again, which does no harm.
    GapfillPanelForm = nullptr;
    EXPECT_EQ(m_context->PanelParameterText(), "");
}

} // namespace
