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

bool HostReports::WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

bool HostReports::WriteChartPng(
    const std::vector<StoredTraining>& history, const std::string& path, int width, int height)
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
        std::string csv = HistoryCsv(m_patient.History());
        if (m_options.History)
            out << csv << std::flush;
        if (!m_options.ExportCsvFile.empty() && !WriteFile(m_options.ExportCsvFile, csv)) {
            err << "kolaris: cannot write " << m_options.ExportCsvFile << "\n";
            result = ExitOutput;
        }
    }
    if (!m_options.ChartFile.empty()
        && !WriteChartPng(m_patient.History(), m_options.ChartFile, kChartWidth, kChartHeight)) {
        err << "kolaris: cannot write " << m_options.ChartFile << "\n";
        result = ExitOutput;
    }
    if (m_patient.HasStore() && !m_patient.Problem().empty()) {
        err << "kolaris: " << m_patient.Problem() << "\n";
        result = ExitOutput;
    }
    return result;
}
