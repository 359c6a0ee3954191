// The host's window on the headless backend, with the built module loaded as kolaris loads it.

#include "host/HostMainForm.h"

#include "host/HostResults.h"
#include "host/HostSettingsDialog.h"
#include "host/ModuleLibrary.h"
#include "host/PanelSettings.h"
#include "host/ResultsTable.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveSound.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/FormPicture.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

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

TEST_F(HostWindow, TheSettingsDialogCancelsWithEscAndKeepsWithOk)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}));
    TPanel* panel = m_module->GetPanelAddress();
    auto* sound = dynamic_cast<TCheckBox*>(PanelSettings::FindControl(panel, "GapfillCkInformacjaSluchowa"));
    auto* level = dynamic_cast<TEdit*>(PanelSettings::FindControl(panel, "GapfillEPoziom"));
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(level, nullptr);
    const bool soundAtStart = sound->Checked();
    const AnsiString levelAtStart = level->Text();

    // Changed, then cancelled three ways: "Anuluj", Esc and the title bar's close button.
    std::vector<std::function<void(THostSettingsDialog&)>> cancels = {
        [](THostSettingsDialog& dialog) { dialog.CancelButton->Click(); },
        [this](THostSettingsDialog&) { m_backend->Press(VK_ESCAPE); },
        [](THostSettingsDialog& dialog) { Application->CloseRequested(dialog); },
    };
    for (auto& cancel : cancels) {
        m_backend->Schedule(500, [&] {
            auto* dialog = dynamic_cast<THostSettingsDialog*>(Screen->FindForm("HostSettingsDialog"));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->ModalOwner(), m_window);
            PanelSettings settings(panel, dialog->OkButton);
            settings.Apply("GapfillCkInformacjaSluchowa", soundAtStart ? "0" : "1");
            settings.Apply("GapfillEPoziom", "7");
            cancel(*dialog);
        });
        m_window->SettingsButton->Click();
        EXPECT_EQ(sound->Checked(), soundAtStart);
        EXPECT_EQ(level->Text(), levelAtStart);
    }

    m_backend->Schedule(500, [&] {
        auto* dialog = dynamic_cast<THostSettingsDialog*>(Screen->FindForm("HostSettingsDialog"));
        PanelSettings(panel, dialog->OkButton).Apply("GapfillEPoziom", "7");
        dialog->OkButton->Click();
    });
    m_window->SettingsButton->Click();
    EXPECT_EQ(level->Text(), "7");
}

TEST_F(HostWindow, ACloseRequestOnTheTrainingIsTheUsersBreak)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}));
    m_backend->Schedule(2000, [] { Application->CloseRequested(*Screen->FindForm("GapfillFormMain")); });
    m_window->TrainingButton->Click();
    ASSERT_EQ(HostResults::All().size(), 1u);
    EXPECT_EQ(HostResults::All()[0].Record.UsrBreak, 1);
}

TEST_F(HostWindow, ClosingTheWindowDuringATrainingEndsItFirstAndKeepsItsResults)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}));
    bool closed = false;
    m_window->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // The title bar's close button of the main window closes it (the main form's close
    // request is its Close).
    m_backend->Schedule(2000, [this, &closed] {
        m_window->Close();
        EXPECT_TRUE(Screen->FindForm("GapfillFormMain")->Visible());
        EXPECT_FALSE(closed);
    });
    m_window->TrainingButton->Click();
    EXPECT_TRUE(closed);
    ASSERT_EQ(HostResults::All().size(), 1u);
    EXPECT_EQ(HostResults::All()[0].Record.UsrBreak, 1);
    EXPECT_EQ(m_window->Results->RowCount(), 1);
}

TEST_F(HostWindow, ResizesItsTableAndPaintsAtTheScaleFactor)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}));
    m_window->SetClientWidth(1400);
    m_window->SetClientHeight(700);
    EXPECT_EQ(m_window->Results->Width(), 1400 - 24);
    EXPECT_EQ(m_window->Results->Top() + m_window->Results->Height(), 700 - 12);

    Application->SetPixelScale(2);
    m_window->SetClientWidth(600);
    m_window->SetClientHeight(300);
    m_window->PaintPicture();
    std::string png = std::string(ZAP_TEST_OUTPUT_DIR) + "/host_main_window_scale2.png";
    EXPECT_TRUE(m_backend->SaveFormPng(*m_window, png));
    const FormPicture& picture = m_window->Picture();
    EXPECT_EQ(picture.PixelWidth(), 2 * m_window->Width());
    // The table's white body starts twice as far in: a pixel just inside it is white, one
    // just outside is the window's face.
    TPoint body = m_window->Results->ClientOrigin();
    int x = 2 * (body.x - m_window->Left()) + 4, y = 2 * (body.y - m_window->Top()) + 60;
    auto pixel = [&](int px, int py) {
        cairo_surface_t* surface = picture.Surface();
        cairo_surface_flush(surface);
        auto* row = cairo_image_surface_get_data(surface) + py * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[px] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(x, y), 0xFFFFFFu);
    EXPECT_NE(pixel(2 * (body.x - m_window->Left()) - 6, y), 0xFFFFFFu);
    Application->SetPixelScale(0);
}

TEST_F(HostWindow, WithoutSoundTheWindowSaysSo)
{
    class SilentPlayer : public SoundPlayer {
    public:
        void Stop() override { }
        bool Open() override { return false; }
        std::string Problem() const override { return "no device here"; }

    protected:
        bool Play(const std::optional<WaveSound>&, const std::string&, bool) override { return false; }
    };
    auto previous = SoundPlayer::SetCurrent(std::make_unique<SilentPlayer>());
    EXPECT_FALSE(m_window->SoundLabel->Visible());
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}));
    EXPECT_TRUE(m_window->SoundLabel->Visible());
    EXPECT_EQ(Cp1250ToUtf8(m_window->SoundLabel->Caption()), THostMainForm::kNoSoundText);
    EXPECT_NE(m_folders->LogText().find("Brak urządzenia dźwiękowego – dźwięki są wyłączone: no device here"),
        std::string::npos);
    // A training runs on without sound.
    m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->TrainingButton->Click();
    EXPECT_EQ(HostResults::All().size(), 1u);
    SoundPlayer::SetCurrent(std::move(previous));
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
