#include "host/ResultsTable.h"

#include "host/TrainingFigures.h"

#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <unordered_set>

namespace {

constexpr int kRowHeight = 20;
constexpr int kCellPadding = 4;
/// The marked line's background: light, so the text stays black on it.
constexpr TColor kSelectedColor = RGB(204, 224, 255);

/// What a cell shows for a value the training did not have (an em dash, CP1250).
const AnsiString None = "\x97";

/// A cell's text with every digit as the widest one: no text of that shape is wider, so one
/// measurement stands for all of them (a column of 10,000 dates measures one).
AnsiString Shape(AnsiString text, char widestDigit)
{
    for (char& c : text) {
        if (c >= '0' && c <= '9')
            c = widestDigit;
    }
    return text;
}

} // namespace

TResultsTable::TResultsTable(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    Font().SetName("Arial");
    Font().SetHeight(-12);
    MeasureColumns();
}

const std::vector<AnsiString>& TResultsTable::Headings()
{
    // Built on the first call and then shared. The literals are UTF-8 and become CP1250 like the
    // cells.
    static const std::vector<AnsiString> headings = [] {
        std::vector<AnsiString> texts;
        for (const char* utf8 : { "Początek", "Czas pracy", "Przerwy", "Poziom od", "Poziom do", "Dobrze",
                 "Źle", "Razem", "Czas minął", "Poprawki", "Wynik", "Min [s]", "Śr. [s]", "Max [s]",
                 "Ukończony", "Przerwany" })
            texts.push_back(Utf8ToCp1250(utf8));
        return texts;
    }();
    return headings;
}

AnsiString TResultsTable::Cell(std::size_t column, const TRN_RESULTS& r)
{
    try {
        return Written(column, r);
    } catch (const std::exception&) {
        // A damaged record (a start no calendar has) shows a dash where it cannot be read.
        return None;
    }
}

AnsiString TResultsTable::Written(std::size_t column, const TRN_RESULTS& r)
{
    const bool task = HadTask(r);
    const bool timed = HadTimedAnswer(r);
    switch (column) {
    case 0:
        return OnCalendar(r.StartTime) ? DateTimeToStr(r.StartTime) : None;
    case 1:
        return std::isfinite(r.CzasPracy) ? DurationText(r.CzasPracy) : None;
    case 2:
        return std::isfinite(r.CzasPrzerw) ? DurationText(r.CzasPrzerw) : None;
    case 3:
        return task ? IntToStr(r.LevelStart) : None;
    case 4:
        return task ? IntToStr(r.LevelStop) : None;
    case 5:
        return IntToStr(r.Correct);
    case 6:
        return IntToStr(r.Incorrect);
    case 7:
        return IntToStr(r.Total);
    case 8:
        return IntToStr(r.TimeExp);
    case 9:
        return IntToStr(r.Corrections);
    case 10:
        return std::isfinite(r.Score) ? FormatFloat("0.0", r.Score) : None;
    case 11:
        return timed && std::isfinite(r.MinTime) ? FormatFloat("0.#", r.MinTime) : None;
    case 12:
        return timed && std::isfinite(r.AvgTime) ? FormatFloat("0.#", r.AvgTime) : None;
    case 13:
        return timed && std::isfinite(r.MaxTime) ? FormatFloat("0.#", r.MaxTime) : None;
    case 14:
        // The module marks a training 99 when the settings' minimum of tasks was done; a bare
        // "99" or "0" would read as a share of right answers.
        return r.Percent >= 99.0 ? "tak" : "nie";
    case 15:
        return r.UsrBreak != 0 ? "tak" : "nie";
    }
    return {};
}

std::vector<AnsiString> TResultsTable::Cells(const TRN_RESULTS& r)
{
    std::vector<AnsiString> cells;
    for (std::size_t c = 0; c < Headings().size(); ++c)
        cells.push_back(Cell(c, r));
    return cells;
}

long long TResultsTable::WidthKey(std::size_t column, const TRN_RESULTS& r)
{
    constexpr long long none = std::numeric_limits<long long>::min();
    auto hourDigits = [](double days) {
        return static_cast<long long>(
            std::to_string(std::llround(std::max(days, 0.0) * 86400.0) / 3600).size());
    };
    // A tenth is the finest step the numbers are written in.
    auto tenths = [](double value) { return std::llround(value * 10); };
    const bool task = HadTask(r);
    const bool timed = HadTimedAnswer(r);
    switch (column) {
    case 1:
        return hourDigits(r.CzasPracy);
    case 2:
        return hourDigits(r.CzasPrzerw);
    case 3:
        return task ? r.LevelStart : none;
    case 4:
        return task ? r.LevelStop : none;
    case 5:
        return r.Correct;
    case 6:
        return r.Incorrect;
    case 7:
        return r.Total;
    case 8:
        return r.TimeExp;
    case 9:
        return r.Corrections;
    case 10:
        return tenths(r.Score);
    case 11:
        return timed ? tenths(r.MinTime) : none;
    case 12:
        return timed ? tenths(r.AvgTime) : none;
    case 13:
        return timed ? tenths(r.MaxTime) : none;
    case 14:
        return r.Percent >= 99.0;
    case 15:
        return r.UsrBreak != 0;
    }
    return 0; // the start: always written the same way
}

void TResultsTable::SetHistory(const std::vector<TRN_RESULTS>& newestFirst)
{
    m_records = newestFirst;
    m_top = 0;
    m_selected = -1;
    m_firstColumn = 1;
    MeasureColumns();
    Invalidate();
}

void TResultsTable::FontChanged()
{
    TCustomControl::FontChanged();
    MeasureColumns();
}

void TResultsTable::MeasureColumns()
{
    // Each column as wide as its widest text, so the numbers line up under their heading;
    // worked out here once, since a paint shows only a few lines of a long history. Only one
    // training of each width key is written out, and of its text only the shape measured.
    TCanvas& canvas = Canvas();
    canvas.Font() = Font();
    char widestDigit = '0';
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (canvas.TextWidth(AnsiString(1, digit)) > canvas.TextWidth(AnsiString(1, widestDigit)))
            widestDigit = digit;
    }
    const std::vector<AnsiString>& headings = Headings();
    m_widths.assign(headings.size(), 0);
    for (std::size_t c = 0; c < headings.size(); ++c) {
        std::unordered_set<long long> keys;
        std::set<AnsiString> shapes { headings[c] };
        for (const TRN_RESULTS& record : m_records) {
            if (keys.insert(WidthKey(c, record)).second)
                shapes.insert(Shape(Cell(c, record), widestDigit));
        }
        for (const AnsiString& text : shapes)
            m_widths[c] = std::max(m_widths[c], canvas.TextWidth(text));
        m_widths[c] += 2 * kCellPadding;
    }
}

int TResultsTable::LastVisibleColumn() const
{
    int right = m_widths.front();
    int last = 0;
    for (int c = m_firstColumn; c < static_cast<int>(m_widths.size()); ++c) {
        right += m_widths[static_cast<std::size_t>(c)];
        if (right > ClientWidth())
            break;
        last = c;
    }
    return last;
}

int TResultsTable::LastFirstColumn() const
{
    int room = ClientWidth() - m_widths.front();
    int first = static_cast<int>(m_widths.size());
    while (first > 1 && room >= m_widths[static_cast<std::size_t>(first - 1)]) {
        room -= m_widths[static_cast<std::size_t>(first - 1)];
        --first;
    }
    // Narrower than the start column and one other: at least the last one can be reached.
    return std::min(first, static_cast<int>(m_widths.size()) - 1);
}

bool TResultsTable::Overflows() const
{
    int fitting = ClientHeight() / kRowHeight - 1;
    int total = std::accumulate(m_widths.begin(), m_widths.end(), 0);
    return RowCount() > fitting || total > ClientWidth();
}

int TResultsTable::VisibleRows() const
{
    int fitting = ClientHeight() / kRowHeight - 1;
    // When not all fit, the last line says which ones show.
    if (Overflows())
        --fitting;
    return std::max(fitting, 1);
}

void TResultsTable::ScrollTo(int top)
{
    // The last top still fills the view: 25 rows with 10 visible stop at 15. The inner max matters
    // when all rows fit, as std::clamp needs an upper bound not below the lower one.
    top = std::clamp(top, 0, std::max(RowCount() - VisibleRows(), 0));
    if (top == m_top)
        return;
    m_top = top;
    Invalidate();
}

void TResultsTable::ScrollColumnsTo(int first)
{
    first = std::clamp(first, 1, std::max(LastFirstColumn(), 1));
    if (first == m_firstColumn)
        return;
    m_firstColumn = first;
    Invalidate();
}

bool TResultsTable::WantsKey(WORD key) const
{
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME
        || key == VK_END || key == VK_LEFT || key == VK_RIGHT || key == VK_RETURN;
}

void TResultsTable::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    const int page = std::max(VisibleRows() - 1, 1);
    switch (key) {
    case VK_UP:
        ScrollTo(m_top - 1);
        break;
    case VK_DOWN:
        ScrollTo(m_top + 1);
        break;
    case VK_PRIOR:
        ScrollTo(m_top - page);
        break;
    case VK_NEXT:
        ScrollTo(m_top + page);
        break;
    case VK_HOME:
        ScrollTo(0);
        break;
    case VK_END:
        ScrollTo(RowCount());
        break;
    case VK_LEFT:
        ScrollColumnsTo(m_firstColumn - 1);
        break;
    case VK_RIGHT:
        ScrollColumnsTo(m_firstColumn + 1);
        break;
    case VK_RETURN:
        Open(m_selected >= 0 ? m_selected : m_top);
        break;
    default:
        return;
    }
    key = 0;
}

void TResultsTable::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    SetFocus();
    const int line = y / kRowHeight - 1;
    if (button != mbLeft || line < 0 || line >= std::min(VisibleRows(), RowCount() - m_top) || x < 0)
        return;
    m_selected = m_top + line;
    Invalidate();
}

void TResultsTable::DblClick()
{
    TCustomControl::DblClick();
    Open(m_selected);
}

void TResultsTable::Open(int row)
{
    if (row < 0 || row >= RowCount() || !OnOpenRow)
        return;
    OnOpenRow(row);
}

void TResultsTable::PaintRow(TCanvas& canvas, const std::vector<AnsiString>& cells, int top)
{
    const int last = LastVisibleColumn();
    int left = 0;
    for (int c = 0; c <= last; c = c == 0 ? m_firstColumn : c + 1) {
        const AnsiString& text = cells[static_cast<std::size_t>(c)];
        canvas.TextOut(left + kCellPadding, top + (kRowHeight - canvas.TextHeight(text)) / 2, text);
        left += m_widths[static_cast<std::size_t>(c)];
    }
}

void TResultsTable::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Font() = Font();

    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(TRect(0, 0, ClientWidth(), kRowHeight));
    PaintRow(canvas, Headings(), 0);
    canvas.Brush().SetColor(Color());
    // As many as fit from the top line on; only these are written out.
    int shown = std::min(VisibleRows(), RowCount() - m_top);
    for (int r = 0; r < shown; ++r) {
        const bool selected = m_top + r == m_selected;
        if (selected) {
            canvas.Brush().SetColor(kSelectedColor);
            canvas.FillRect(TRect(0, (r + 1) * kRowHeight, ClientWidth(), (r + 2) * kRowHeight));
        }
        PaintRow(canvas, Row(m_top + r), (r + 1) * kRowHeight);
        canvas.Brush().SetColor(Color());
    }
    if (Overflows())
        PaintWhereShown(canvas);
}

void TResultsTable::PaintWhereShown(TCanvas& canvas)
{
    const int columns = static_cast<int>(m_widths.size());
    const int last = LastVisibleColumn();
    std::string where;
    int shown = std::min(VisibleRows(), RowCount() - m_top);
    if (shown < RowCount())
        where = "treningi " + std::to_string(m_top + 1) + "–" + std::to_string(m_top + shown) + " z "
            + std::to_string(RowCount());
    if (last < columns - 1 || m_firstColumn > 1) {
        std::string range = "1";
        if (last >= m_firstColumn)
            range += (m_firstColumn == 1 ? "–" : ", " + std::to_string(m_firstColumn + 1) + "–")
                + std::to_string(last + 1);
        where += (where.empty() ? "" : ", ") + std::string("kolumny ") + range + " z "
            + std::to_string(columns);
    }
    AnsiString text = Utf8ToCp1250(where + " (strzałki przewijają)");
    canvas.Brush().SetColor(clBtnFace);
    // The rest of the table below the lines, so that no part of a line shows there.
    int top = (VisibleRows() + 1) * kRowHeight;
    canvas.FillRect(TRect(0, top, ClientWidth(), ClientHeight()));
    canvas.TextRect(TRect(0, top, ClientWidth(), top + kRowHeight),
        ClientWidth() - canvas.TextWidth(text) - kCellPadding,
        top + (kRowHeight - canvas.TextHeight(text)) / 2, text);
}
