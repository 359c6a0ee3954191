#pragma once

#include "host/ExitCode.h"

#include "host/StoredTraining.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct HostOptions;
class PatientSession;

/// What kolaris gives without a training: the selected patient's history as CSV on
/// standard output (--history) or in a file for a spreadsheet (--export-csv, --raw for the
/// former), their tasks a check a line (--export-tasks), the history as the window's table
/// on standard output (--history-table), the progress chart as a PNG (--chart, drawn on the
/// headless backend) and the report as a PDF (--report).
class HostReports {
public:
    /// Both must outlive the object; the reports are of patient's selected patient.
    HostReports(const HostOptions& options, PatientSession& patient);

    /// Makes every report asked for. Messages go to err.
    ExitCode Run(std::ostream& out, std::ostream& err);

    /// Draws the progress chart of a history (records newest first) into a PNG of the given
    /// size, written whole or not at all (OutputFile); false with the reason when the file
    /// cannot be written. Needs the headless backend.
    static bool WriteChartPng(const std::vector<TRN_RESULTS>& history, const std::string& path, int width,
        int height, std::string& reason);

    /// Writes the patient's history as CSV to out, a training at a time.
    static void StreamHistoryCsv(PatientSession& patient, std::ostream& out);
    /// Writes the patient's history to out as the window's results table shows it (its
    /// headings, then a line a training, UTF-8), its columns lined up for a terminal.
    static void StreamHistoryTable(PatientSession& patient, std::ostream& out);
    /// Writes the patient's history as CSV into the file at path, whole or not at all
    /// (OutputFile): raw as --history gives it, else for a spreadsheet (PeopleCsv); false
    /// with the reason when it cannot be written.
    static bool WriteHistoryCsv(
        PatientSession& patient, const std::string& path, std::string& reason, bool raw = true);
    /// Writes a line per check of every task of the patient's trainings (TasksCsv), the same way.
    static bool WriteTasksCsv(
        PatientSession& patient, const std::string& path, bool raw, std::string& reason);
    /// Writes the PDF report (ReportPdf) of the patient's trainings from the day from to the
    /// day to (none: no bound) with the note kept for it, the same way.
    static bool WriteReport(PatientSession& patient, std::optional<double> from, std::optional<double> to,
        const std::string& path, std::string& reason);

private:
    const HostOptions& m_options;
    PatientSession& m_patient;
};
