/*
 * Turns a patient's stored trainings into CSV, a lined-up table, a PNG chart and a PDF. Run is the
 * way in: it needs a store, then takes the requested outputs in a fixed order, standard output
 * first, and calls the static writer for each. A failed file gives a message and ExitOutput, but
 * the later ones are still tried. The CSV and chart files go through WriteOutputFileWith, which
 * calls back with the path to fill. Problems met while reading the patient are looked for once, at
 * the end.
 */
#include "host/HostReports.h"

#include "host/HistoryCsv.h"
#include "host/HostOptions.h"
#include "host/PatientSession.h"
#include "host/PeopleCsv.h"
#include "host/ProgressChart.h"
#include "host/ReportPdf.h"
#include "host/ResultsTable.h"
#include "host/TaskJournal.h"
#include "host/TasksCsv.h"
#include "host/TerminalText.h"
#include "host/TrainingReport.h"
#include "platform/OutputFile.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

namespace {

constexpr int kChartWidth = 960;
constexpr int kChartHeight = 420;

/// How many characters a UTF-8 text shows as: its bytes that start a character.
std::size_t ShownLength(const std::string& utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: Wąs is 4 bytes but
    // counts as 3.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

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

void HostReports::StreamHistoryTable(PatientSession& patient, std::ostream& out)
{
    // Column widths depend on every line, so the whole table is collected before anything is
    // printed.
    std::vector<std::vector<std::string>> lines;
    auto take = [&lines](const std::vector<AnsiString>& cells) {
        std::vector<std::string>& line = lines.emplace_back();
        // Cells are converted before they are measured, so the widths fit the text that is
        // printed.
        for (const AnsiString& cell : cells)
            line.push_back(TerminalText(Cp1250ToUtf8(cell)));
    };
    take(TResultsTable::Headings());
    patient.EachTraining(
        [&take](const StoredTraining& training) { take(TResultsTable::Cells(training.Record)); });
    // The headings are the first line, so front has something to read even without trainings. They
    // also fix the number of columns: both loops below pass over extra cells.
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], ShownLength(line[c]));
    }
    for (const auto& line : lines) {
        std::string text;
        // Two spaces part the columns: a cell of 3 characters in a column of 5 gets 5 - 3 + 2 = 4
        // of them.
        for (std::size_t c = 0; c < line.size() && c < widths.size(); ++c)
            text += line[c] + std::string(widths[c] - ShownLength(line[c]) + 2, ' ');
        // Drops the padding after the last text. On an all-blank line the search gives npos, and
        // npos + 1 is 0, so the whole text goes.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
    }
}

namespace {

/// Writes what fill writes into a stream as the whole file at path (OutputFile).
bool WriteStreamed(
    const std::string& path, const std::function<void(std::ostream&)>& fill, std::string& reason)
{
    auto write = [&fill](const std::filesystem::path& into) {
        // Binary mode keeps a newline a single byte on platforms that would translate it.
        std::ofstream file(into, std::ios::binary | std::ios::trunc);
        fill(file);
        // Closing flushes what is still buffered, and a full disk may show only then, so the state
        // is tested afterwards.
        file.close();
        return static_cast<bool>(file);
    };
    return WriteOutputFileWith(path, write, reason);
}

} // namespace

bool HostReports::WriteHistoryCsv(
    PatientSession& patient, const std::string& path, std::string& reason, bool raw)
{
    return WriteStreamed(
        path,
        [&patient, raw](std::ostream& out) {
            if (raw) {
                StreamHistoryCsv(patient, out);
                return;
            }
            WritePeopleCsvHeader(out);
            patient.EachTraining(
                [&out](const StoredTraining& training) { WritePeopleCsvRow(out, training); });
        },
        reason);
}

bool HostReports::WriteTasksCsv(
    PatientSession& patient, const std::string& path, bool raw, std::string& reason)
{
    return WriteStreamed(
        path,
        [&patient, raw](std::ostream& out) {
            WriteTasksCsvHeader(out, raw);
            std::vector<StoredTraining> history = patient.History();
            for (auto training = history.rbegin(); training != history.rend(); ++training)
                WriteTasksCsvRows(out, *training, patient.Tasks(*training), raw);
        },
        reason);
}

bool HostReports::WriteReport(PatientSession& patient, std::optional<double> from, std::optional<double> to,
    const std::string& path, std::string& reason)
{
    TrainingReport report = GatherReport(patient, from, to);
    // The note is looked up by the report's period, so the report has to be gathered first.
    report.Note = patient.ReportNote(report.Period);
    return ReportPdf::Write(report, path, reason);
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
    // The callback uses the form by reference and runs inside this call, so the form is hidden
    // only afterwards.
    bool written = WriteOutputFileWith(path, write, reason);
    form.Hide();
    return written;
}

ExitCode HostReports::Run(std::ostream& out, std::ostream& err)
{
    // Without the store there is no history: an empty table or file would pass for one.
    if (!m_patient.HasStore())
        return ExitOutput;
    ExitCode result = ExitOk;
    // What went wrong before the reports (said when the host started) is not theirs.
    const std::string before = m_patient.Problem();
    // The reason comes by reference because the writer that fills it runs among the arguments of
    // the same call, in no fixed order; a copy could be made too early. The calls below pass true
    // for an empty file name, which also keeps the writer from running. The result is never set
    // back to ExitOk, so one failure decides the exit code.
    auto written = [&err, &result](const std::string& file, bool done, const std::string& reason) {
        if (file.empty() || done)
            return;
        err << "kolaris: cannot write " << EchoText(file) << ": " << reason << "\n";
        result = ExitOutput;
    };
    if (m_options.History || m_options.HistoryTable || !m_options.ExportCsvFile.empty()) {
        if (m_options.History) {
            StreamHistoryCsv(m_patient, out);
            out << std::flush;
        }
        if (m_options.HistoryTable) {
            StreamHistoryTable(m_patient, out);
            out << std::flush;
        }
        std::string reason;
        written(m_options.ExportCsvFile,
            m_options.ExportCsvFile.empty()
                || WriteHistoryCsv(m_patient, m_options.ExportCsvFile, reason, m_options.Raw),
            reason);
    }
    std::string reason;
    written(m_options.ExportTasksFile,
        m_options.ExportTasksFile.empty()
            || WriteTasksCsv(m_patient, m_options.ExportTasksFile, m_options.Raw, reason),
        reason);
    written(m_options.ReportFile,
        m_options.ReportFile.empty()
            || WriteReport(m_patient, m_options.ReportFrom, m_options.ReportTo, m_options.ReportFile, reason),
        reason);
    written(m_options.ChartFile,
        m_options.ChartFile.empty()
            || WriteChartPng(m_patient.Figures(), m_options.ChartFile, kChartWidth, kChartHeight, reason),
        reason);
    // The streaming writers return nothing, so trouble in reading the history for them shows only
    // as a changed Problem text.
    if (m_patient.Problem() != before) {
        err << "kolaris: " << m_patient.Problem() << "\n";
        result = ExitOutput;
    }
    return result;
}
