// The host's window on the headless backend, with the built module loaded as kolaris loads it.

#include "host/HostMainForm.h"

#include "host/HostResults.h"
#include "host/ModuleLibrary.h"
#include "host/ResultsTable.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class HostWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folders.emplace("host_test");
        m_root = m_folders->Host();
        TestArchive()
            .Add("kol_Gapfill.txt",
                Utf8ToCp1250("POZIOM 1\nCWICZENIE 4 kot\n1. Ten ... śpi. kot\n"
                             "2. Ten ... je. kot\n3. Ten ... pije. kot\n4. Ten ... biega. kot\n"))
            .Write((m_root / "kol_Gapfill.dat").string());
        m_answers.emplace();
        m_backend = &m_answers->Backend();
        HostResults::Clear();
        m_module.emplace(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.so");
        m_window = new THostMainForm(nullptr);
        m_window->Show();
    }

    void TearDown() override
    {
        delete m_window;
        m_module->FinalizeScriptForms();
        m_module.reset();
        m_answers.reset();
        m_folders.reset();
    }

    std::optional<TempAppData> m_folders;
    std::optional<MessageBoxAnswers> m_answers;
    /// The host program's folder, holding the test's archive.
    std::filesystem::path m_root;
    HeadlessBackend* m_backend = nullptr;
    std::optional<ModuleLibrary> m_module;
    THostMainForm* m_window = nullptr;
};

TEST_F(HostWindow, ShowsTheModuleAndListsTheTrainingsOfTheRun)
{
    HostOptions options;
    options.HostParam1 = 3;
    ASSERT_TRUE(m_window->Attach(*m_module, options));
    EXPECT_EQ(m_window->Caption(), "Zapelnik - Pisanie");
    EXPECT_EQ(m_window->GroupLabel->Caption(), "Grupa: Pisanie");
    EXPECT_EQ(m_window->CodeLabel->Caption(), "Kod: Gapfill");
    EXPECT_TRUE(m_window->TrainingButton->Enabled());

    for (int training = 0; training < 2; ++training) {
        m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
        m_window->TrainingButton->Click();
    }
    EXPECT_EQ(m_window->Results->RowCount(), 2);
    ASSERT_EQ(HostResults::All().size(), 2u);
    EXPECT_EQ(HostResults::All()[1].Record.HostParam1, 3);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());

    std::string png = std::string(ZAP_TEST_OUTPUT_DIR) + "/host_main_window.png";
    EXPECT_TRUE(m_backend->SaveFormPng(*m_window, png));
}

TEST_F(HostWindow, TheSettingsDialogHoldsTheModulesPanelWhileItShows)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}));
    TPanel* panel = m_module->GetPanelAddress();
    ASSERT_NE(panel, nullptr);
    TWinControl* home = panel->Parent();
    std::string parentWhileOpen;
    m_backend->Schedule(500, [&] {
        parentWhileOpen = panel->Parent()->Name();
        m_backend->Press(VK_RETURN); // the dialog's default button
    });
    m_window->SettingsButton->Click();
    EXPECT_EQ(parentWhileOpen, "HostSettingsDialog");
    EXPECT_EQ(panel->Parent(), home);
}

TEST_F(HostWindow, AModuleThatCannotRunSaysSoAndKeepsTheButtonsOff)
{
    std::filesystem::remove(m_root / "kol_Gapfill.dat");
    EXPECT_FALSE(m_window->Attach(*m_module, HostOptions {}));
    EXPECT_FALSE(m_window->TrainingButton->Enabled());
    EXPECT_FALSE(m_window->SettingsButton->Enabled());
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(m_window->Caption(), "Zapelnik - Pisanie");
}

TEST(ModuleLibrary, AMissingModuleIsAClearError)
{
    try {
        ModuleLibrary missing("/nonexistent/kol_Gapfill.so");
        ADD_FAILURE() << "loaded a missing module";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/kol_Gapfill.so"), std::string::npos);
    }
}

} // namespace
