#include "host/HostReports.h"

#include "host/HistoryCsv.h"
#include "host/HostOptions.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "host/TerminalText.h"
#include "platform/OutputFile.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

constexpr int kChartWidth = 960;
constexpr int kChartHeight = 420;

} // namespace

HostReports::HostReports(const HostOptions& options, PatientSession& patient)
    : m_options(options)
    , m_patient(patient)
{
}

void HostReports::StreamHistoryCsv(PatientSession& patient, std::ostream& out)
{
    WriteHistoryCsvHeader(out);
    patient.EachTraining([&out](const StoredTraining& training) { WriteHistoryCsvRow(out, training); });
}

bool HostReports::WriteHistoryCsv(PatientSession& patient, const std::string& path, std::string& reason)
{
    auto write = [&patient](const std::filesystem::path& into) {
        std::ofstream file(into, std::ios::binary | std::ios::trunc);
        StreamHistoryCsv(patient, file);
        file.close();
        return static_cast<bool>(file);
    };
    return WriteOutputFileWith(path, write, reason);
}

bool HostReports::WriteChartPng(const std::vector<TRN_RESULTS>& history, const std::string& path, int width,
    int height, std::string& reason)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetClientWidth(width);
    form.SetClientHeight(height);
    auto* chart = new TProgressChart(&form);
    chart->SetParent(&form);
    chart->SetBounds(0, 0, width, height);
    chart->SetHistory(history);
    form.Show();
    auto write = [&form](const std::filesystem::path& into) {
        return Application->UseHeadless().SaveFormPng(form, into.string());
    };
    bool written = WriteOutputFileWith(path, write, reason);
    form.Hide();
    return written;
}

ExitCode HostReports::Run(std::ostream& out, std::ostream& err)
{
    ExitCode result = m_patient.HasStore() ? ExitOk : ExitOutput;
    if (m_options.History || !m_options.ExportCsvFile.empty()) {
        if (m_options.History) {
            StreamHistoryCsv(m_patient, out);
            out << std::flush;
        }
        std::string reason;
        if (!m_options.ExportCsvFile.empty()
            && !WriteHistoryCsv(m_patient, m_options.ExportCsvFile, reason)) {
            err << "kolaris: cannot write " << EchoText(m_options.ExportCsvFile) << ": " << reason << "\n";
            result = ExitOutput;
        }
    }
    std::string reason;
    if (!m_options.ChartFile.empty()
        && !WriteChartPng(m_patient.Figures(), m_options.ChartFile, kChartWidth, kChartHeight, reason)) {
        err << "kolaris: cannot write " << EchoText(m_options.ChartFile) << ": " << reason << "\n";
        result = ExitOutput;
    }
    if (m_patient.HasStore() && !m_patient.Problem().empty()) {
        err << "kolaris: " << m_patient.Problem() << "\n";
        result = ExitOutput;
    }
    return result;
}
