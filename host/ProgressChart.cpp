/*
 * Turns a list of trainings into a line chart with two series on one vertical axis. SetHistory
 * reverses the list into m_points, settles the lower end of the axis and asks for a repaint. Paint
 * then clears the client area and draws axes, dates, both series and the legend, later layers over
 * earlier ones. Grid lines, date ticks, lines and marks take their positions from PointAt, which
 * works from the current client size, so they stay aligned when the control is resized.
 */
#include "host/ProgressChart.h"

#include "host/TrainingFigures.h"
#include "toolkit/CairoColor.h"
#include "toolkit/CairoStateGuard.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeftMargin = 56;
constexpr int kRightMargin = 24;
constexpr int kTopMargin = 40;
constexpr int kBottomMargin = 44;
constexpr double kGridStep = 20;
constexpr TColor kGridColor = RGB(225, 225, 225);
constexpr TColor kAxisColor = RGB(90, 90, 90);
constexpr TColor kNoTaskColor = RGB(150, 150, 150);
constexpr double kMarkRadius = 4.5;

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, TColor color, double width)
{
    SetSourceColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

/// A round mark: filled with color and ringed in the background's colour, or the other
/// way round for an open mark.
void Mark(cairo_t* cr, double x, double y, TColor color, bool filled)
{
    // Drops any current point, which cairo_arc would otherwise join to the circle with a straight
    // line.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, kMarkRadius, 0, 2 * M_PI);
    SetSourceColor(cr, filled ? color : clWindow);
    // Keeps the path, so the ring below is stroked along the same circle.
    cairo_fill_preserve(cr);
    SetSourceColor(cr, filled ? clWindow : color);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace

TProgressChart::TProgressChart(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    Font().SetName("Arial");
    Font().SetHeight(-12);
}

void TProgressChart::SetHistory(const std::vector<StoredTraining>& newestFirst)
{
    m_points.clear();
    // The axis starts at 0 unless a score is negative. A score of -35 gives floor(-1.75) * 20 =
    // -40; anything under -100 stops at -100, and the lowest result over all trainings with a task
    // wins.
    m_low = 0;
    for (auto training = newestFirst.rbegin(); training != newestFirst.rend(); ++training) {
        const TRN_RESULTS& r = training->Record;
        m_points.push_back({ r.StartTime, HadTask(r), r.Score, CorrectShare(r) });
        // A score below zero (fewer than half right) widens the axis downwards, in grid steps.
        if (HadTask(r))
            m_low = std::min(m_low, std::max(-100.0, std::floor(r.Score / kGridStep) * kGridStep));
    }
    Invalidate();
}

// However small the control gets, the area stays at least one pixel wide and high, so its right
// and bottom edges never cross the left and top ones.
TRect TProgressChart::PlotArea() const
{
    return TRect(kLeftMargin, kTopMargin, std::max(kLeftMargin + 1, ClientWidth() - kRightMargin),
        std::max(kTopMargin + 1, ClientHeight() - kBottomMargin));
}

TPoint TProgressChart::PointAt(int index, double value) const
{
    TRect area = PlotArea();
    int count = static_cast<int>(m_points.size());
    // Half a step of room at each end, so the first and last points stay off the axes.
    double step = static_cast<double>(area.Width()) / std::max(count, 1);
    double x = area.Left + step * (index + 0.5);
    // m_low lies between -100 and 0, so the divisor is between 100 and 200 and never zero. In a
    // 960 by 420 client the area runs from 40 to 376 vertically; with m_low at -40, the value -35
    // has a share of 5 / 140 and lands at 376 - 12 = 364.
    double share = (value - m_low) / (100.0 - m_low);
    double y = area.Bottom - share * area.Height();
    return TPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void TProgressChart::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Font() = Font();
    canvas.Brush().SetStyle(bsClear);
    if (m_points.empty()) {
        AnsiString empty
            = Utf8ToCp1250("Brak treningów tego pacjenta – wykres pojawi się po pierwszym treningu.");
        canvas.Font().SetColor(kAxisColor);
        canvas.TextOut((ClientWidth() - canvas.TextWidth(empty)) / 2,
            (ClientHeight() - canvas.TextHeight(empty)) / 2, empty);
        // Leaving here means the painters below can count on at least one point.
        return;
    }
    PaintAxes(canvas);
    PaintDates(canvas);
    // The share of correct answers goes first, so the score lies on top where the two meet.
    PaintSeries(&Point::Correct, CorrectColor);
    PaintSeries(&Point::Score, ScoreColor);
    PaintLegend(canvas);
}

void TProgressChart::PaintAxes(TCanvas& canvas)
{
    cairo_t* cr = canvas.Target().Context();
    if (cr == nullptr)
        return;
    CairoStateGuard state(cr);
    TRect area = PlotArea();
    canvas.Font().SetColor(kAxisColor);
    // m_low is a multiple of the grid step, so the values land on both 0 and 100; from -40 that
    // makes 8 lines. The small tolerance keeps rounding from dropping the line at 100.
    for (double value = m_low; value <= 100.0 + 1e-9; value += kGridStep) {
        // Cairo's whole coordinates lie on pixel edges, so the half pixel centres a line of width
        // 1 on a single row and keeps it sharp.
        double y = PointAt(0, value).y + 0.5;
        Line(cr, area.Left, y, area.Right, y, value == 0 ? kAxisColor : kGridColor, 1);
        AnsiString label = IntToStr(static_cast<int>(value));
        canvas.TextOut(area.Left - 8 - canvas.TextWidth(label),
            static_cast<int>(y) - canvas.TextHeight(label) / 2, label);
    }
    Line(cr, area.Left + 0.5, area.Top, area.Left + 0.5, area.Bottom + 0.5, kAxisColor, 1);
    // The bottom axis stands at m_low, not at zero; with negative scores the zero line is the dark
    // grid line drawn above it.
    Line(cr, area.Left, area.Bottom + 0.5, area.Right, area.Bottom + 0.5, kAxisColor, 1);
}

void TProgressChart::PaintDates(TCanvas& canvas)
{
    cairo_t* cr = canvas.Target().Context();
    if (cr == nullptr)
        return;
    CairoStateGuard state(cr);
    TRect area = PlotArea();
    int count = static_cast<int>(m_points.size());
    // Every date when they fit side by side, else every second, third ... one.
    int labelWidth = canvas.TextWidth("2026-01-05") + 12;
    // If a label with its gap takes 72 pixels, 20 trainings on a width of 880 need 1440 / 880 =
    // 1.64 times the room, which rounds up to every second date.
    int every
        = std::max(1, static_cast<int>(std::ceil(double(labelWidth) * count / std::max(area.Width(), 1))));
    canvas.Font().SetColor(kAxisColor);
    for (int i = 0; i < count; ++i) {
        int x = PointAt(i, m_low).x;
        Line(cr, x + 0.5, area.Bottom, x + 0.5, area.Bottom + 4, kAxisColor, 1);
        // PaintSeries skips trainings without a task, so this open mark is what shows them at
        // their place in time.
        if (!m_points[i].Task)
            Mark(cr, x + 0.5, area.Bottom + 0.5, kNoTaskColor, false);
        // Counting from the end, 6 trainings with every = 2 get dates at indexes 1, 3 and 5. The
        // test comes after the tick and the mark, which are drawn for each training.
        if ((count - 1 - i) % every != 0) // the newest date always shows
            continue;
        AnsiString date = DateToStr(m_points[i].Date);
        canvas.TextOut(x - canvas.TextWidth(date) / 2, area.Bottom + 8, date);
    }
}

// value selects the member of Point to plot, so one routine draws both series.
void TProgressChart::PaintSeries(double Point::*value, TColor color)
{
    cairo_t* cr = Canvas().Target().Context();
    if (cr == nullptr)
        return;
    CairoStateGuard state(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSourceColor(cr, color);
    cairo_set_line_width(cr, 2.5);
    cairo_new_path(cr);
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        if (!m_points[i].Task)
            continue;
        TPoint at = PointAt(i, m_points[i].*value);
        // With no current point cairo_line_to acts as a move, so the first training with a task
        // starts the path. A skipped training leaves no break: the line runs straight between its
        // neighbours.
        cairo_line_to(cr, at.x + 0.5, at.y + 0.5);
    }
    cairo_stroke(cr);
    // The marks need a pass of their own: Mark begins a new path, which would discard the line
    // while it is being built, and the marks have to cover the finished line.
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        if (m_points[i].Task) {
            TPoint at = PointAt(i, m_points[i].*value);
            Mark(cr, at.x + 0.5, at.y + 0.5, color, true);
        }
    }
}

void TProgressChart::PaintLegend(TCanvas& canvas)
{
    cairo_t* cr = canvas.Target().Context();
    if (cr == nullptr)
        return;
    CairoStateGuard state(cr);
    struct Entry {
        const char* Text;
        TColor Color;
        bool Filled;
    };
    const Entry entries[] = {
        { "Wynik (punkty)", ScoreColor, true },
        { "Poprawne odpowiedzi (%)", CorrectColor, true },
        { "Trening bez zadań", kNoTaskColor, false },
    };
    int left = PlotArea().Left;
    // The legend sits in the top margin, halfway between the control's edge and the plot.
    const int middle = kTopMargin / 2;
    canvas.Font().SetColor(clBlack);
    for (const Entry& entry : entries) {
        // The open mark is explained only when at least one training had no task.
        if (!entry.Filled
            && std::all_of(m_points.begin(), m_points.end(), [](const Point& p) { return p.Task; }))
            continue;
        if (entry.Filled)
            Line(cr, left, middle + 0.5, left + 24, middle + 0.5, entry.Color, 2.5);
        Mark(cr, left + 12.5, middle + 0.5, entry.Color, entry.Filled);
        AnsiString text = Utf8ToCp1250(entry.Text);
        canvas.TextOut(left + 32, middle - canvas.TextHeight(text) / 2, text);
        // Moves past the 32 pixels of the sample, the text and a gap of 28; a text 90 pixels wide
        // shifts the next entry by 150.
        left += 32 + canvas.TextWidth(text) + 28;
    }
}
