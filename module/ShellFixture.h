#pragma once
// What the shell's tests share: a host folder holding a small archive, the app-data
// family folder for the log, the headless backend, and a results receiver.

#include "material/TestArchive.h"
#include "module/TrnResults.h"
#include "platform/Paths.h"
#include "toolkit/DateTime.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/Keys.h"
#include "toolkit/MessageBoxFlags.h"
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
        char pattern[] = "/tmp/module_shell_test_XXXXXX";
        m_root = mkdtemp(pattern);
        std::filesystem::create_directories(m_root / "appdata" / "Orvane" / "Kolaris");
        if (const char* appData = std::getenv("APPDATA"))
            m_savedAppData = appData;
        setenv("APPDATA", (m_root / "appdata").c_str(), 1);
        SetHostProgramFolder(m_root);
        m_backend = &Application->UseHeadless();
        m_backend->ClearMessageBoxes();
        // Message boxes are recorded and answered at once, as a patient pressing OK.
        m_backend->AnswerMessageBox = [](const HeadlessBackend::MessageBoxCall&) { return IDOK; };
        s_received.clear();
    }

    void TearDown() override
    {
        m_backend->AnswerMessageBox = nullptr;
        SetHostProgramFolder({});
        if (m_savedAppData)
            setenv("APPDATA", m_savedAppData->c_str(), 1);
        else
            unsetenv("APPDATA");
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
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

    /// Every line of today's log file (UTF-8).
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::filesystem::path folder = m_root / "appdata" / "Orvane" / "Kolaris" / "Log" / "kol_Gapfill";
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        return lines;
    }

    static void Receive(TRN_RESULTS& results)
    {
        s_received.push_back({ results, results.Props.Text(), results.Script.Text() });
        // The copy must not look like a holder of the module's texts.
        s_received.back().Record.Props = TextHandle();
        s_received.back().Record.Script = TextHandle();
    }

    std::filesystem::path m_root;
    HeadlessBackend* m_backend = nullptr;
    std::optional<std::string> m_savedAppData;
    static inline std::vector<ReceivedResults> s_received;
};
