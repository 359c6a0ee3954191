#pragma once
// What the module shell's tests share: a host folder holding a small archive, the app-data
// family folder for the log, the headless backend with message boxes answered, and a
// results receiver.

#include "module/records/TrnResults.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/DateTime.h"
#include "toolkit/Keys.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

/// A copy of what one callback received, texts included, since the record is valid only
/// during the call.
struct ReceivedResults {
    TRN_RESULTS Record {};
    AnsiString Props;
    AnsiString Script;
};

class ShellFixture : public ::testing::Test {
protected:
    /// One level with one exercise of four sentences; its picture is missing on purpose.
    static std::string Material()
    {
        return Utf8ToCp1250("POZIOM 1\n"
                            "CWICZENIE 4 stół / duży stół\n"
                            "1. Na ... stoi wazon. stole\n"
                            "2. Pod ... śpi kot. stołem\n"
                            "3. Przy ... siedzą goście. stole\n"
                            "4. Ten ... jest duży. stół\n");
    }

    void SetUp() override
    {
        m_folders.emplace("module_shell_test");
        m_root = m_folders->Host();
        m_answers.emplace();
        m_backend = &m_answers->Headless();
        s_received.clear();
    }

    void TearDown() override
    {
        m_answers.reset();
        m_folders.reset();
    }

    /// Writes the archive the module reads from the host folder.
    void WriteArchive(const std::string& material) const
    {
        TestArchive archive;
        if (!material.empty())
            archive.Add("kol_Gapfill.txt", material);
        archive.Write((m_root / "kol_Gapfill.dat").string());
    }

    /// Presses Esc at each of the given seconds after now.
    void PressEscAt(std::initializer_list<double> seconds)
    {
        for (double s : seconds)
            m_backend->Schedule(static_cast<std::int64_t>(s * 1000), [this] { m_backend->Press(VK_ESCAPE); });
    }

    /// Every line of the module's log (UTF-8).
    std::vector<std::string> LogLines() const { return m_folders->LogLines(); }

    static void Receive(TRN_RESULTS& results)
    {
        s_received.push_back({ results, results.Props.Text(), results.Script.Text() });
        // The copy must not look like a holder of the module's texts.
        s_received.back().Record.Props = TextHandle();
        s_received.back().Record.Script = TextHandle();
    }

    std::optional<TempAppData> m_folders;
    std::optional<MessageBoxAnswers> m_answers;
    /// The host program's folder, where the module finds its archive.
    std::filesystem::path m_root;
    Simulation* m_backend = nullptr;
    static inline std::vector<ReceivedResults> s_received;
};
