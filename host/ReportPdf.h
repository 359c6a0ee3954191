#pragma once

#include "toolkit/TCanvas.h"

#include <string>

struct TrainingReport;
class TControl;
typedef struct _cairo cairo_t;

/// A training report as a PDF file for a doctor (Cairo's PDF surface, A4, its fonts
/// embedded). Page 1: the patient, the days, the trainings, their working and pause time,
/// the level at the start and the end, the answers and score, the progress chart over the
/// days (TProgressChart, drawn as lines and text, not as a picture) and the aids used;
/// page 2: the error profile (TErrorBars), the letters and digraphs most often wrong and the
/// words most often wrong; then the therapist's note, on further pages when it is long. Days
/// without a training say so on the page.
class ReportPdf {
public:
    /// Writes the report into the file at path, whole or not at all (OutputFile); false with
    /// the reason when it cannot be written.
    static bool Write(const TrainingReport& report, const std::string& path, std::string& reason);

private:
    ReportPdf(cairo_t* cr, const TrainingReport& report);
    void PageOne();
    void PageTwo();
    void Note();
    /// A text line in the font's size and style given, at the current line; the line advances.
    void Line(const std::string& utf8, int height, bool bold = false, int indent = 0);
    /// The text broken into lines that fit the page's width, each a Line.
    void Paragraph(const std::string& utf8, int height, int indent = 0);
    /// A heading a little below the current line.
    void Heading(const std::string& utf8);
    /// Paints control (placed at its bounds' size) at the current line; the line advances below it.
    void Place(TControl& control);
    /// Ends the page with its footer; the next begins at the top.
    void EndPage();
    /// Starts a new page when fewer than height units are left on this one.
    void Room(int height);

    cairo_t* m_cr { nullptr };
    const TrainingReport& m_report;
    TCanvas m_canvas;
    int m_y { 0 };
    int m_page { 1 };
};
