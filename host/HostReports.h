#pragma once

#include "host/ExitCode.h"

#include "host/StoredTraining.h"

#include <iosfwd>
#include <string>
#include <vector>

struct HostOptions;
class PatientSession;

/// What kolaris gives without a training: the selected patient's history as CSV on
/// standard output (--history) or in a file (--export-csv), and the progress chart as a
/// PNG (--chart, drawn on the headless backend).
class HostReports {
public:
    /// Both must outlive the object; the reports are of patient's selected patient.
    HostReports(const HostOptions& options, PatientSession& patient);

    /// Makes every report asked for. Messages go to err.
    ExitCode Run(std::ostream& out, std::ostream& err);

    /// Draws the progress chart of a history (newest first) into a PNG of the given size;
    /// false when the file cannot be written. Needs the headless backend.
    static bool WriteChartPng(
        const std::vector<StoredTraining>& history, const std::string& path, int width, int height);

    /// Writes text to path; false when it cannot be written.
    static bool WriteFile(const std::string& path, const std::string& text);

private:
    const HostOptions& m_options;
    PatientSession& m_patient;
};
