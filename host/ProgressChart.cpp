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
constexpr int kRightMargin = 40;
constexpr int kTopMargin = 40;
constexpr int kBottomMargin = 44;
/// Room at each end of the date axis, so the first and last marks stay off the axes.
constexpr int kInset = 12;
constexpr double kGridStep = 20;
constexpr TColor kGridColor = RGB(225, 225, 225);
constexpr TColor kAxisColor = RGB(90, 90, 90);
constexpr TColor kNoTaskColor = RGB(150, 150, 150);
constexpr double kMarkRadius = 4.5;
/// Trainings get marks of their own only this many pixels apart or more; closer marks
/// would hide the lines and one another.
constexpr int kMarkSpacing = 12;
/// Where the line through the columns' means passes over a pause longer than this many
/// days (and more than a few pixels), it breaks, so that the pause shows.
constexpr double kPauseDays = 8;
constexpr int kBreakColumns = 6;
/// The levels written on the right axis.
constexpr int kLevelLabels[] = { 1, 5, 10, 15, 20, 23 };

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

/// A step of the date axis's ticks: so many days (a week starts on Monday) or months
/// (counted from January).
struct TickStep {
    int Days;
    int Months;
    double Length() const { return Days + Months * 30.44; }
};

constexpr TickStep kTickSteps[]
    = { { 1, 0 }, { 7, 0 }, { 0, 1 }, { 0, 3 }, { 0, 6 }, { 0, 12 }, { 0, 24 }, { 0, 60 }, { 0, 120 } };

const char* const kMonths[]
    = { "sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru" };

/// The tick's label: the day and month for steps of days (the year too where asked), the
/// month and year, or the year alone.
AnsiString TickLabel(const TickStep& step, double date, bool withYear)
{
    WORD year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    if (step.Months >= 12)
        return IntToStr(year);
    std::string text
        = std::string(kMonths[month - 1]) + (withYear || step.Months > 0 ? " " + std::to_string(year) : "");
    if (step.Days > 0)
        text = std::to_string(day) + " " + text;
    return Utf8ToCp1250(text);
}

/// Every tick of step from first to last.
std::vector<double> Ticks(const TickStep& step, double first, double last)
{
    std::vector<double> ticks;
    if (step.Days > 0) {
        double day = std::ceil(first);
        // Day 2 of the calendar's count was a Monday.
        while (step.Days == 7 && static_cast<long long>(day) % 7 != 2)
            day += 1;
        for (; day <= last; day += step.Days)
            ticks.push_back(day);
        return ticks;
    }
    WORD year = 0, month = 0, day = 0;
    DecodeDate(first, year, month, day);
    int months = year * 12 + month - 1;
    months += (step.Months - months % step.Months) % step.Months;
    // The calendar ends with the year 9999.
    for (; months < 10000 * 12; months += step.Months) {
        double date = EncodeDate(static_cast<WORD>(months / 12), static_cast<WORD>(months % 12 + 1), 1);
        if (date < first)
            continue;
        if (date > last)
            break;
        ticks.push_back(date);
    }
    return ticks;
}

} // namespace

TProgressChart::TProgressChart(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    Font().SetName("Arial");
    Font().SetHeight(-12);
}

void TProgressChart::SetHistory(const std::vector<TRN_RESULTS>& newestFirst)
{
    m_points.clear();
    m_low = 0;
    for (auto r = newestFirst.rbegin(); r != newestFirst.rend(); ++r) {
        // A damaged record has no place on the chart: a start outside the calendar's years,
        // or values that are no numbers; others are kept within their axes.
        if (!OnCalendar(r->StartTime))
            continue;
        const double score = std::clamp(double(r->Score), -100.0, 100.0);
        const bool task = HadTask(*r) && std::isfinite(r->Score) && std::isfinite(CorrectShare(*r));
        m_points.push_back({ r->StartTime, task, score, std::clamp(CorrectShare(*r), 0.0, 100.0),
            std::clamp(double(r->LevelStop), 0.0, double(kLevels)) });
        // A score below zero (fewer than half right) widens the axis downwards, in grid steps.
        if (task)
            m_low = std::min(m_low, std::floor(score / kGridStep) * kGridStep);
    }
    m_first = m_last = 0;
    if (!m_points.empty()) {
        auto [oldest, newest] = std::minmax_element(
            m_points.begin(), m_points.end(), [](const Point& a, const Point& b) { return a.Date < b.Date; });
        m_first = oldest->Date;
        m_last = newest->Date;
    }
    // Less than two days are shown as two days around their middle (one training in the
    // middle), so that the date axis has days to name.
    if (m_last - m_first < 2) {
        double middle = (m_first + m_last) / 2;
        m_first = middle - 1;
        m_last = middle + 1;
    }
    Aggregate();
    Invalidate();
}

void TProgressChart::Resize()
{
    TCustomControl::Resize();
    Aggregate();
}

void TProgressChart::Aggregate()
{
    const int width = PlotArea().Width();
    m_series = { { ChartColumns(width), LevelColor, true }, { ChartColumns(width), CorrectColor, false },
        { ChartColumns(width), ScoreColor, false } };
    m_noTask = ChartColumns(width);
    ChartColumns all(width);
    for (const Point& p : m_points) {
        double x = DateX(p.Date);
        all.Add(x, 0);
        if (!p.Task) {
            m_noTask.Add(x, 0);
            continue;
        }
        m_series[0].Columns.Add(x, p.Level);
        m_series[1].Columns.Add(x, p.Correct);
        m_series[2].Columns.Add(x, p.Score);
    }
    m_marked = all.Sparse(kMarkSpacing);
}

// However small the control gets, the area stays at least one pixel wide and high, so its right
// and bottom edges never cross the left and top ones.
TRect TProgressChart::PlotArea() const
{
    return TRect(kLeftMargin, kTopMargin, std::max(kLeftMargin + 1, ClientWidth() - kRightMargin),
        std::max(kTopMargin + 1, ClientHeight() - kBottomMargin));
}

double TProgressChart::DateX(double date) const
{
    double room = std::max(PlotArea().Width() - 2 * kInset, 1);
    return kInset + (date - m_first) / (m_last - m_first) * room;
}

double TProgressChart::LeftY(double value) const
{
    TRect area = PlotArea();
    return area.Bottom - (value - m_low) / (100.0 - m_low) * area.Height();
}

double TProgressChart::Y(const Series& series, double value) const
{
    return series.RightAxis ? RightY(value) : LeftY(value);
}

double TProgressChart::RightY(double level) const
{
    TRect area = PlotArea();
    return area.Bottom - std::clamp(level, 0.0, double(kLevels)) / kLevels * area.Height();
}

TPoint TProgressChart::PointAt(int index, double value) const
{
    double x = std::floor(DateX(m_points.at(static_cast<std::size_t>(index)).Date));
    return TPoint(PlotArea().Left + static_cast<int>(x), static_cast<int>(std::lround(LeftY(value))));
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
        return;
    }
    PaintAxes(canvas);
    PaintDates(canvas);
    PaintNoTask();
    // Every spread under every line, so that no line is dimmed.
    if (cairo_t* cr = canvas.Target().Context(); cr != nullptr) {
        for (const Series& series : m_series)
            PaintSpread(cr, series);
        for (const Series& series : m_series)
            PaintLine(cr, series);
    }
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
    // On a low chart every other grid line is labelled, counted from 100 down.
    const bool crowded = LeftY(0) - LeftY(kGridStep) < 1.5 * canvas.TextHeight("0");
    for (double value = m_low; value <= 100.0 + 1e-9; value += kGridStep) {
        double y = std::lround(LeftY(value)) + 0.5;
        Line(cr, area.Left, y, area.Right, y, value == 0 ? kAxisColor : kGridColor, 1);
        if (crowded && std::lround((100.0 - value) / kGridStep) % 2 != 0)
            continue;
        AnsiString label = IntToStr(static_cast<int>(value));
        canvas.TextOut(area.Left - 8 - canvas.TextWidth(label),
            static_cast<int>(y) - canvas.TextHeight(label) / 2, label);
    }
    canvas.Font().SetColor(LevelColor);
    // From the top level down, leaving out a label that would touch the one above it.
    double labelsEnd = -1e9;
    for (auto level = std::rbegin(kLevelLabels); level != std::rend(kLevelLabels); ++level) {
        double y = std::lround(RightY(*level)) + 0.5;
        AnsiString label = IntToStr(*level);
        if (y - labelsEnd < canvas.TextHeight(label))
            continue;
        labelsEnd = y;
        Line(cr, area.Right, y, area.Right + 4, y, LevelColor, 1);
        canvas.TextOut(area.Right + 7, static_cast<int>(y) - canvas.TextHeight(label) / 2, label);
    }
    Line(cr, area.Left + 0.5, area.Top, area.Left + 0.5, area.Bottom + 0.5, kAxisColor, 1);
    Line(cr, area.Right + 0.5, area.Top, area.Right + 0.5, area.Bottom + 0.5, LevelColor, 1);
    Line(cr, area.Left, area.Bottom + 0.5, area.Right, area.Bottom + 0.5, kAxisColor, 1);
}

void TProgressChart::PaintDates(TCanvas& canvas)
{
    cairo_t* cr = canvas.Target().Context();
    if (cr == nullptr)
        return;
    CairoStateGuard state(cr);
    TRect area = PlotArea();
    // The finest step whose labels fit side by side.
    const double pixelsPerDay = (DateX(m_last) - DateX(m_first)) / (m_last - m_first);
    const TickStep* step = std::end(kTickSteps) - 1;
    for (const TickStep& candidate : kTickSteps) {
        int labelWidth = canvas.TextWidth(TickLabel(candidate, EncodeDate(2000, 9, 28), false)) + 16;
        if (candidate.Length() * pixelsPerDay >= labelWidth) {
            step = &candidate;
            break;
        }
    }
    canvas.Font().SetColor(kAxisColor);
    int labelsEnd = 0;
    WORD shownYear = 0;
    for (double tick : Ticks(*step, m_first, m_last)) {
        double x = area.Left + std::floor(DateX(tick)) + 0.5;
        Line(cr, x, area.Top, x, area.Bottom, kGridColor, 1);
        Line(cr, x, area.Bottom, x, area.Bottom + 4, kAxisColor, 1);
        // Days and weeks say their year at the first label and wherever it changes.
        WORD year = 0, month = 0, day = 0;
        DecodeDate(tick, year, month, day);
        AnsiString label = TickLabel(*step, tick, year != shownYear);
        int left = static_cast<int>(x) - canvas.TextWidth(label) / 2;
        if (left < labelsEnd)
            continue;
        shownYear = year;
        canvas.TextOut(left, area.Bottom + 8, label);
        labelsEnd = left + canvas.TextWidth(label) + 8;
    }
}

void TProgressChart::PaintNoTask()
{
    cairo_t* cr = Canvas().Target().Context();
    if (cr == nullptr)
        return;
    CairoStateGuard state(cr);
    TRect area = PlotArea();
    // An open mark each where there is room, else a short stroke across the axis, all in one fill.
    SetSourceColor(cr, kNoTaskColor);
    cairo_new_path(cr);
    for (int x = 0; x < m_noTask.Width(); ++x) {
        if (m_noTask.At(x).Count == 0)
            continue;
        if (m_marked)
            Mark(cr, area.Left + x + 0.5, area.Bottom + 0.5, kNoTaskColor, false);
        else
            cairo_rectangle(cr, area.Left + x, area.Bottom - 3, 1, 7);
    }
    cairo_fill(cr);
}

void TProgressChart::PaintSpread(cairo_t* cr, const Series& series)
{
    CairoStateGuard state(cr);
    const TRect area = PlotArea();
    const ChartColumns& columns = series.Columns;
    // Light, and one stroke covers each pixel once.
    cairo_set_source_rgba(cr, GetRValue(series.Color) / 255.0, GetGValue(series.Color) / 255.0,
        GetBValue(series.Color) / 255.0, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_new_path(cr);
    for (int x = 0; x < columns.Width(); ++x) {
        const ChartColumns::Column& column = columns.At(x);
        if (column.Count > 1 && column.Max > column.Min) {
            // Whole pixels: boxes on the pixel grid fill fastest.
            double top = std::floor(Y(series, column.Max));
            cairo_rectangle(cr, area.Left + x, top, 1, std::ceil(Y(series, column.Min)) - top);
        }
    }
    cairo_fill(cr);
}

void TProgressChart::PaintLine(cairo_t* cr, const Series& series)
{
    CairoStateGuard state(cr);
    const TRect area = PlotArea();
    const ChartColumns& columns = series.Columns;
    // Through the columns' means; it breaks over a long pause when the trainings lie close.
    SetSourceColor(cr, series.Color);
    cairo_set_line_join(cr, m_marked ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL);
    // Hundreds of short segments: the quicker smoothing looks the same there.
    if (!m_marked)
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    cairo_new_path(cr);
    const double pause = std::max<double>(kBreakColumns, kPauseDays * (DateX(m_first + 1) - DateX(m_first)));
    int previous = -1;
    for (int x = 0; x < columns.Width(); ++x) {
        const ChartColumns::Column& column = columns.At(x);
        if (column.Count == 0)
            continue;
        double at = area.Left + x + 0.5;
        // A column alone between pauses still shows, as a dot.
        if (previous < 0 || (!m_marked && x - previous > pause))
            cairo_move_to(cr, at, Y(series, column.Mean()));
        cairo_line_to(cr, at, Y(series, column.Mean()));
        previous = x;
    }
    cairo_stroke(cr);
    if (!m_marked)
        return;
    for (int x = 0; x < columns.Width(); ++x) {
        if (columns.At(x).Count > 0)
            Mark(cr, area.Left + x + 0.5, Y(series, columns.At(x).Mean()), series.Color, true);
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
        { "Poziom (prawa oś)", LevelColor, true },
        { "Trening bez zadań", kNoTaskColor, false },
    };
    int left = PlotArea().Left;
    const int middle = kTopMargin / 2;
    canvas.Font().SetColor(clBlack);
    for (const Entry& entry : entries) {
        if (!entry.Filled && m_noTask.Count() == 0)
            continue;
        if (entry.Filled)
            Line(cr, left, middle + 0.5, left + 24, middle + 0.5, entry.Color, 2.5);
        Mark(cr, left + 12.5, middle + 0.5, entry.Color, entry.Filled);
        AnsiString text = Utf8ToCp1250(entry.Text);
        canvas.TextOut(left + 32, middle - canvas.TextHeight(text) / 2, text);
        left += 32 + canvas.TextWidth(text) + 28;
    }
}
