#include "host/HostReports.h"

#include "host/HistoryCsv.h"
#include "host/HostOptions.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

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

bool HostReports::WriteHistoryCsv(PatientSession& patient, const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    StreamHistoryCsv(patient, file);
    file.close();
    return static_cast<bool>(file);
}

bool HostReports::WriteChartPng(
    const std::vector<TRN_RESULTS>& history, const std::string& path, int width, int height)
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
    bool written = Application->UseHeadless().SaveFormPng(form, path);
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
        if (!m_options.ExportCsvFile.empty() && !WriteHistoryCsv(m_patient, m_options.ExportCsvFile)) {
            err << "kolaris: cannot write " << m_options.ExportCsvFile << "\n";
            result = ExitOutput;
        }
    }
    if (!m_options.ChartFile.empty()
        && !WriteChartPng(m_patient.Figures(), m_options.ChartFile, kChartWidth, kChartHeight)) {
        err << "kolaris: cannot write " << m_options.ChartFile << "\n";
        result = ExitOutput;
    }
    if (m_patient.HasStore() && !m_patient.Problem().empty()) {
        err << "kolaris: " << m_patient.Problem() << "\n";
        result = ExitOutput;
    }
    return result;
}
