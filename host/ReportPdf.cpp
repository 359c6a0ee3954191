/*
 * Draws a TrainingReport as text and painted controls on a Cairo PDF surface, from the top of a
 * page downwards. Write runs the page methods in order on one ReportPdf; they share m_y, where the
 * next line goes, and m_page, the number in the footer. Line and Place ask Room for space before
 * they draw, and Room calls EndPage when the page is full. EndPage is what emits a page, so Write
 * calls it once more after the note.
 */
#include "host/ReportPdf.h"

#include "host/ErrorBars.h"
#include "host/ProgressChart.h"
#include "host/TrainingFigures.h"
#include "host/TrainingReport.h"
#include "platform/OutputFile.h"
#include "toolkit/CairoStateGuard.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <cairo-pdf.h>

#include <cmath>
#include <sstream>

namespace {

// The page is laid out in pixels of 96 to the inch, as the window's controls are, and
// Cairo scales them to the PDF's points.
constexpr double kPointsPerUnit = 72.0 / 96.0;
constexpr int kPageWidth = 794;   // 210 mm
constexpr int kPageHeight = 1123; // 297 mm
constexpr int kMargin = 60;
// The footer starts at 1123 - 44 = 1079; Room stops the body 10 units above it, at 1069.
constexpr int kFooterTop = kPageHeight - 44;
constexpr int kBody = 14;
constexpr int kChartHeight = 330;
/// So many words and letters at most, so that page 2 holds them beside the bars.
constexpr std::size_t kMostLetters = 12;
constexpr std::size_t kMostWords = 18;
constexpr TColor kGrey = RGB(100, 100, 100);

std::string Percent(int part, int whole)
{
    // 100.0 makes this a division of doubles: 2 of 3 gives 67%, where integers would give 66%. A
    // whole of 0 gives a dash instead of a division by zero.
    return whole > 0 ? std::to_string(static_cast<int>(std::lround(100.0 * part / whole))) + "%" : "—";
}

std::string OneDecimal(double value)
{
    // With std::fixed the precision counts the digits after the point, so 12.5 ends up as "12,5".
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << value;
    std::string written = text.str();
    for (char& c : written) {
        if (c == '.')
            c = ',';
    }
    return written;
}

} // namespace

ReportPdf::ReportPdf(cairo_t* cr, const TrainingReport& report)
    : m_cr(cr)
    , m_report(report)
{
    // The scale stays on the context for later pages too, so positions in this class are page
    // units, not points.
    cairo_scale(m_cr, kPointsPerUnit, kPointsPerUnit);
    m_canvas.Target().Bind(m_cr, cairo_get_target(m_cr), TPoint(), TRect(0, 0, kPageWidth, kPageHeight));
    m_canvas.Font().SetName("Arial");
    m_canvas.Brush().SetStyle(bsClear);
    m_y = kMargin;
}

bool ReportPdf::Write(const TrainingReport& report, const std::string& path, std::string& reason)
{
    // Draws to the path WriteOutputFileWith hands over. Cairo returns an object in an error state
    // rather than null, so a surface that could not be created needs no check here: its status at
    // the end tells.
    auto write = [&report](const std::filesystem::path& into) {
        cairo_surface_t* surface = cairo_pdf_surface_create(
            into.c_str(), kPageWidth * kPointsPerUnit, kPageHeight * kPointsPerUnit);
        cairo_pdf_surface_set_metadata(
            surface, CAIRO_PDF_METADATA_TITLE, ("Raport: " + report.Patient).c_str());
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kolaris");
        cairo_t* cr = cairo_create(surface);
        {
            // The inner block ends this object before the context its canvas is bound to is
            // destroyed.
            ReportPdf pages(cr, report);
            pages.PageOne();
            if (!report.NewestFirst.empty())
                pages.PageTwo();
            pages.Note();
            pages.EndPage();
        }
        cairo_destroy(cr);
        // Finishing writes out the rest of the file, so the status is read only after it, and
        // before the surface is destroyed.
        cairo_surface_finish(surface);
        const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return written;
    };
    return WriteOutputFileWith(path, write, reason);
}

void ReportPdf::Line(const std::string& utf8, int height, bool bold, int indent)
{
    m_canvas.Font().SetHeight(-height);
    m_canvas.Font().SetStyle(bold ? TFontStyles(fsBold) : TFontStyles());
    AnsiString text = Utf8ToCp1250(utf8);
    // An empty text is measured as "X", so a blank line still moves m_y down.
    const int lineHeight = m_canvas.TextHeight(text.empty() ? AnsiString("X") : text);
    // Comes before the drawing because it may end the page and move m_y to the top.
    Room(lineHeight);
    m_canvas.TextOut(kMargin + indent, m_y, text);
    m_y += lineHeight + 2;
}

void ReportPdf::Paragraph(const std::string& utf8, int height, int indent)
{
    m_canvas.Font().SetHeight(-height);
    m_canvas.Font().SetStyle(TFontStyles());
    const int width = kPageWidth - 2 * kMargin - indent;
    std::istringstream lines(utf8);
    // Each line of the text is wrapped by itself, so the line breaks of a note stay. An empty line
    // is drawn as a blank one, while an empty text draws nothing.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string shown;
        for (std::string word; words >> word;) {
            std::string longer = shown.empty() ? word : shown + " " + word;
            // The word that no longer fits starts the next line. A word wider than the column
            // stays whole on a line of its own.
            if (!shown.empty() && m_canvas.TextWidth(Utf8ToCp1250(longer)) > width) {
                Line(shown, height, false, indent);
                longer = word;
            }
            shown = longer;
        }
        Line(shown, height, false, indent);
    }
}

void ReportPdf::Heading(const std::string& utf8)
{
    m_y += 14;
    // Keeps a heading from standing alone at the foot of a page. When this starts a new page, the
    // gap added above is dropped with the old m_y.
    Room(60);
    Line(utf8, 17, true);
    m_y += 4;
}

void ReportPdf::Place(TControl& control)
{
    Room(control.Height());
    // From here the origin is the control's corner and drawing is clipped to its size. Both must
    // end with this method, because m_canvas places its text from the page's corner.
    CairoStateGuard state(m_cr);
    cairo_translate(m_cr, kMargin, m_y);
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, 0, 0, control.Width(), control.Height());
    cairo_clip(m_cr);
    TCanvas canvas;
    canvas.Target().Bind(
        m_cr, cairo_get_target(m_cr), TPoint(kMargin, m_y), TRect(0, 0, control.Width(), control.Height()));
    control.PaintControl(canvas);
    m_y += control.Height() + 6;
}

void ReportPdf::Room(int height)
{
    // The chart's 330 units fit while m_y is at most 739. One call ends one page at most, so a
    // block should be no taller than 1069 - 60 = 1009.
    if (m_y + height > kFooterTop - 10)
        EndPage();
}

void ReportPdf::EndPage()
{
    m_canvas.Font().SetHeight(-11);
    m_canvas.Font().SetStyle(TFontStyles());
    m_canvas.Font().SetColor(kGrey);
    AnsiString footer = Utf8ToCp1250("Raport treningów pisania: " + m_report.Patient + ", " + m_report.Period
        + " · strona " + std::to_string(m_page));
    // Drawn directly, not with Line: Line would ask Room at 1079, past the limit of 1069, and Room
    // would call EndPage again without end.
    m_canvas.TextOut(kMargin, kFooterTop, footer);
    m_canvas.Font().SetColor(clBlack);
    cairo_show_page(m_cr);
    ++m_page;
    m_y = kMargin;
}

void ReportPdf::PageOne()
{
    const TrainingReport& r = m_report;
    Line("Raport treningów pisania", 24, true);
    m_y += 8;
    Line("Pacjent: " + r.Patient, 16, true);
    Line("Okres: " + r.Period, kBody + 1);
    Line("Sporządzono: " + Cp1250ToUtf8(FormatDateTime("yyyy-mm-dd", Now())), kBody);
    if (r.NewestFirst.empty()) {
        m_y += 20;
        Line("W tym okresie nie było żadnego treningu.", 16, true);
        Paragraph("Raport nie zawiera więc wyników, wykresu ani profilu błędów. Proszę wybrać inny okres "
                  "albo sporządzić raport po kolejnych treningach.",
            kBody);
        // The page stays open: Write skips PageTwo for such a report and puts the note below this
        // text.
        return;
    }
    Heading("Podsumowanie");
    Line("Treningi: " + std::to_string(r.NewestFirst.size()), kBody);
    Line("Łączny czas pracy: " + DurationText(r.Working) + ", przerw: " + DurationText(r.Pauses), kBody);
    if (r.Total > 0) {
        Line("Poziom na początku: " + std::to_string(r.LevelStart)
                + ", na końcu: " + std::to_string(r.LevelStop),
            kBody);
        Line("Zadania: " + std::to_string(r.Total) + ", poprawnie: " + std::to_string(r.Correct) + " ("
                + Percent(r.Correct, r.Total) + "), średni wynik: " + OneDecimal(r.MeanScore) + " pkt",
            kBody);
    } else {
        Line("Poziom na początku i na końcu: — (żaden trening nie doszedł do zadania)", kBody);
    }

    Heading("Poprawne odpowiedzi, wynik i poziom w czasie");
    TProgressChart chart(nullptr);
    chart.SetBounds(0, 0, kPageWidth - 2 * kMargin, kChartHeight);
    chart.SetHistory(r.NewestFirst);
    Place(chart);

    Heading("Użyte pomoce");
    // No journal means the aids are unknown, which is not the same as a journal whose tasks had
    // none, so each has its own text.
    if (r.JournalTasks == 0) {
        Paragraph("Treningi tego okresu nie mają zapisu zadań (zapisano je przed wprowadzeniem dziennika "
                  "zadań), więc pomoce nie są znane.",
            kBody);
        return;
    }
    if (r.Aids.empty())
        Line("Żadne zadanie nie miało pomocy (" + std::to_string(r.JournalTasks) + " zadań).", kBody);
    for (const auto& [aid, tasks] : r.Aids)
        Line("• " + aid + ": " + std::to_string(tasks) + " z " + std::to_string(r.JournalTasks)
                + " pokazanych zadań (" + Percent(tasks, r.JournalTasks) + ")",
            kBody, false, 8);
}

void ReportPdf::PageTwo()
{
    // Closes page 1, which PageOne leaves open.
    EndPage();
    const ErrorProfile& profile = m_report.Profile;
    Line("Profil błędów", 22, true);
    Line("Sprawdzenia wierszy: " + std::to_string(profile.Attempts())
            + ", błędne: " + std::to_string(profile.WrongAttempts())
            + ", błędy ortograficzne: " + std::to_string(profile.Errors()),
        kBody);
    m_y += 6;
    TErrorBars bars(nullptr);
    bars.SetBounds(0, 0, kPageWidth - 2 * kMargin, TErrorBars::PreferredHeight());
    bars.SetProfile(profile);
    Place(bars);

    Heading("Litery i dwuznaki najczęściej błędne");
    std::string letters;
    for (const auto& [letter, count] : profile.Letters(kMostLetters))
        letters += (letters.empty() ? "" : ",   ") + letter + " (" + std::to_string(count) + ")";
    Paragraph(letters.empty() ? std::string("—") : letters, kBody + 1);

    Heading("Słowa najczęściej błędne");
    std::vector<ErrorProfile::FailedWord> words = profile.FailedWords(1);
    if (words.empty())
        Line("Żadne słowo nie było błędne.", kBody);
    for (std::size_t w = 0; w < words.size() && w < kMostWords; ++w) {
        const std::string typed = words[w].TypedText();
        Paragraph(words[w].Word + " – błędnie " + std::to_string(words[w].Failures) + "×"
                + (typed.empty() ? std::string() : "; wpisano: " + typed),
            kBody, 8);
    }
}

void ReportPdf::Note()
{
    Heading("Notatka terapeuty");
    // Paragraph draws nothing for an empty text, so a missing note is said in words.
    if (m_report.Note.empty()) {
        Line("(brak notatki)", kBody);
        return;
    }
    Paragraph(m_report.Note, kBody);
}
