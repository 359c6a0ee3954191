/*
 * Drives PanelSettings against a small panel shown in the real settings dialog on the headless
 * backend. The fixture's handlers write to a shared log, so the tests can see that clicks, leaving
 * an edit box and choosing an item ran the panel's own code, and in which order. Refusals are
 * checked by their message, the stored text by the controls' final state and its notes. The last
 * test follows the panel's way into the dialog and back.
 */
#include "host/PanelSettings.h"

#include "host/HostSettingsDialog.h"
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

namespace {

/// A settings panel in the small, on its own form, shown in the host's dialog.
class PanelSettingsTest : public ::testing::Test {
protected:
    // The form owns the control and frees it, while parent decides where it shows; the two differ
    // for controls inside the group.
    template <class T>
    T* Add(const char* name, TWinControl* parent, int top)
    {
        T* control = new T(m_home);
        control->SetName(name);
        control->SetParent(parent);
        control->SetBounds(10, top, 120, 21);
        return control;
    }

    void SetUp() override
    {
        // The headless backend has to be chosen before the first form is made.
        m_backend = &Application->UseHeadless();
        m_home = new TForm(nullptr);
        m_panel = new TPanel(m_home);
        m_panel->SetName("Panel_Gapfill");
        m_panel->SetParent(m_home);
        m_panel->SetBounds(0, 0, 300, 300);
        TPanel* group = Add<TPanel>("GapfillGroup", m_panel, 0);
        group->SetBounds(0, 0, 300, 200);
        m_box = Add<TCheckBox>("GapfillCkZestawy", group, 10);
        m_box->OnClick = [this](TObject*) { m_log += "box;"; };
        m_first = Add<TRadioButton>("GapfillRBDetekcja", group, 40);
        m_second = Add<TRadioButton>("GapfillRBAnaliza", group, 70);
        m_first->SetChecked(true);
        m_edit = Add<TEdit>("GapfillEPoziom", group, 100);
        m_edit->SetText("12");
        // Logs the text at the moment of leaving, which shows that the typing was finished by
        // then.
        m_edit->OnExit = [this](TObject*) { m_log += "left " + m_edit->Text() + ";"; };
        m_combo = Add<TComboBox>("GapfillCBKategoria", m_panel, 210);
        m_combo->Items().Add("Dom");
        // Items are kept in CP1250, while the tests pass UTF-8, so this one exercises the
        // conversion.
        m_combo->Items().Add(Utf8ToCp1250("Żywność"));
        m_combo->OnChange = [this](TObject*) { m_log += "combo;"; };
        Add<TUpDown>("GapfillUDPoziom", group, 130);
        // One control is hidden and the next disabled, for the two ways of being out of reach.
        Add<TCheckBox>("GapfillCkUkryty", group, 160)->Hide();
        Add<TCheckBox>("GapfillCkWylaczony", group, 180)->SetEnabled(false);

        // The dialog takes the panel over and must be showing: otherwise the parents' visibility
        // would put every control out of reach.
        m_dialog = new THostSettingsDialog(nullptr, m_panel);
        m_dialog->Show();
        // The OK button lies outside the panel, so moving the focus to it leaves the edit box.
        m_settings.emplace(m_panel, m_dialog->OkButton);
    }

    void TearDown() override
    {
        // The dialog goes first, since it gives the panel back to the home form, which then frees
        // it. After the last test the pointer is null, which delete accepts.
        delete m_dialog;
        delete m_home;
    }

    Simulation* m_backend = nullptr;
    TForm* m_home = nullptr;
    TPanel* m_panel = nullptr;
    TCheckBox* m_box = nullptr;
    TRadioButton* m_first = nullptr;
    TRadioButton* m_second = nullptr;
    TEdit* m_edit = nullptr;
    TComboBox* m_combo = nullptr;
    THostSettingsDialog* m_dialog = nullptr;
    // Optional because the panel and the button it is built from exist only after SetUp.
    std::optional<PanelSettings> m_settings;
    std::string m_log;
};

TEST_F(PanelSettingsTest, ActsOnEachKindAsAUserWould)
{
    m_settings->Apply("GapfillCkZestawy", "1");
    m_settings->Apply("gapfillckzestawy", "1"); // already checked: no second click
    EXPECT_TRUE(m_box->Checked());
    // The radio buttons have no handler in the fixture, so this leaves no trace in the log.
    m_settings->Apply("GapfillRBAnaliza", "1");
    EXPECT_TRUE(m_second->Checked());
    EXPECT_FALSE(m_first->Checked());
    m_settings->Apply("GapfillEPoziom", "5");
    EXPECT_EQ(m_edit->Text(), "5");
    // An empty value must clear the box, not leave the "5" in it; the log shows it as "left ;".
    m_settings->Apply("GapfillEPoziom", "");
    EXPECT_EQ(m_edit->Text(), "");
    m_settings->Apply("GapfillCBKategoria", "Żywność");
    EXPECT_EQ(m_combo->ItemIndex(), 1);
    m_settings->Apply("GapfillCkZestawy", "0");
    EXPECT_FALSE(m_box->Checked());
    // The panel's own handlers ran: the click, the leaving of the edit, the choice.
    EXPECT_EQ(m_log, "box;left 5;left ;combo;box;");
}

TEST_F(PanelSettingsTest, RefusesWhatAUserCouldNotDo)
{
    struct Case {
        const char* Name;
        const char* Value;
        const char* Reason;
    };
    // Each row pairs a setting with a part of its expected message. The category row also checks
    // that the items come back in UTF-8.
    const Case cases[] = {
        { "GapfillCkNieMa", "1", "no control of that name" },
        { "GapfillCkZestawy", "tak", "takes 0 or 1" },
        { "GapfillRBAnaliza", "0", "set by choosing it" },
        { "GapfillCBKategoria", "Ogród", "no such item (it has: Dom, Żywność)" },
        { "GapfillUDPoziom", "3", "set the edit box instead" },
        { "GapfillCkUkryty", "1", "hidden, disabled or read-only" },
        { "GapfillCkWylaczony", "1", "hidden, disabled or read-only" },
        { "GapfillGroup", "1", "no value to set" },
    };
    for (const Case& c : cases) {
        try {
            m_settings->Apply(c.Name, c.Value);
            // Records the failure without stopping, so the remaining rows are still tried.
            ADD_FAILURE() << "accepted " << c.Name << "=" << c.Value;
        } catch (const SettingError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(std::string("--set ") + c.Name + "=" + c.Value + ": "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        }
    }
    // Without a panel even a name that exists elsewhere is refused by an exception, not by a
    // crash.
    PanelSettings none(nullptr, nullptr);
    EXPECT_THROW(none.Apply("GapfillCkZestawy", "1"), SettingError);
}

TEST_F(PanelSettingsTest, AStoredTextGoesInControlByControlAndSkipsWhatAUserCouldNotSet)
{
    // A choice that enables another control: the stored value of that one must wait for it.
    auto* follower = dynamic_cast<TCheckBox*>(PanelSettings::FindControl(m_panel, "GapfillCkWylaczony"));
    ASSERT_NE(follower, nullptr);
    // Replaces the logging handler: from here the box enables the follower when checked and
    // disables it when unchecked.
    m_box->OnClick = [follower, this](TObject*) { follower->SetEnabled(m_box->Checked()); };
    auto* hidden = dynamic_cast<TCheckBox*>(PanelSettings::FindControl(m_panel, "GapfillCkUkryty"));

    // In the first round the hidden and the disabled box are put off, the unknown name becomes a
    // note and the check box, clicked later in the same round, enables the follower. The second
    // round sets the follower. The third finds only the hidden box, sets nothing and ends the
    // tries.
    std::vector<std::string> notes = m_settings->ApplyStored(
        "GapfillCBKategoria=Żywność; GapfillCkNieMa=1; GapfillCkUkryty=1; GapfillCkWylaczony=1; "
        "GapfillCkZestawy=1; GapfillEPoziom=7; GapfillRBAnaliza=1; GapfillRBDetekcja=0; GapfillUDPoziom=9; ");
    EXPECT_EQ(m_combo->ItemIndex(), 1);
    EXPECT_TRUE(m_box->Checked());
    EXPECT_TRUE(follower->Checked());
    EXPECT_FALSE(hidden->Checked());
    // The up-down's 9 was skipped, so the edit box keeps the 7 typed into it.
    EXPECT_EQ(m_edit->Text(), "7");
    EXPECT_TRUE(m_second->Checked());
    EXPECT_FALSE(m_first->Checked());
    // One note, for the unknown name; the hidden box, the up-down and the unchosen radio button
    // give none.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(
        notes[0].find("GapfillCkNieMa=1: the settings panel has no control of that name"), std::string::npos)
        << notes[0];

    // An empty text (a new patient) changes nothing.
    EXPECT_TRUE(m_settings->ApplyStored("").empty());
    EXPECT_EQ(m_edit->Text(), "7");
}

TEST_F(PanelSettingsTest, TheDialogGivesThePanelBackWhenItCloses)
{
    EXPECT_EQ(m_panel->Parent(), m_dialog);
    EXPECT_GE(m_dialog->ClientWidth(), m_panel->Width());
    m_dialog->Close();
    // Closing alone is enough to return the panel; the dialog object still exists and can be shown
    // again.
    EXPECT_EQ(m_panel->Parent(), m_home);
    EXPECT_EQ(m_panel->BoundsRect(), TRect(0, 0, 300, 300));

    // Destroyed while holding the panel, the dialog still gives it back instead of freeing it.
    m_dialog->Show();
    ASSERT_EQ(m_panel->Parent(), m_dialog);
    delete m_dialog;
    // Cleared so that TearDown does not delete the dialog a second time.
    m_dialog = nullptr;
    EXPECT_EQ(m_panel->Parent(), m_home);
    // Reading a name deep in the panel shows that its controls outlived the dialog too.
    EXPECT_EQ(m_box->Name(), "GapfillCkZestawy");
}

} // namespace
