/*
 * Turns trainings into rows of text once, when a history is set, and paints a heading, the rows
 * that fit from m_top on and, if some are left out, a line telling which ones show. Headings and
 * Cells give parallel lists, which Paint pairs by index. The scrolling keys go through ScrollTo,
 * which keeps m_top in range and repaints only when it changes. How many rows fit depends on the
 * height and on the number of rows, so it is worked out anew each time.
 */
#include "host/ResultsTable.h"

#include "host/TrainingFigures.h"

#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

namespace {

constexpr int kRowHeight = 20;
constexpr int kCellPadding = 4;

/// What a cell shows for a value the training did not have (an em dash, CP1250).
const AnsiString None = "\x97";

} // namespace

TResultsTable::TResultsTable(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    Font().SetName("Arial");
    Font().SetHeight(-12);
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

std::vector<AnsiString> TResultsTable::Cells(const TRN_RESULTS& r)
{
    // Without a task the levels, and without a timed answer the three times, would show starting
    // values as if they were results, so these decide where a dash goes.
    bool task = HadTask(r);
    bool timed = HadTimedAnswer(r);
    // The order and number must match Headings: Paint reads row[c] for each heading, and a missing
    // cell would be read past the end.
    return {
        DateTimeToStr(r.StartTime),
        DurationText(r.CzasPracy),
        DurationText(r.CzasPrzerw),
        task ? IntToStr(r.LevelStart) : None,
        task ? IntToStr(r.LevelStop) : None,
        IntToStr(r.Correct),
        IntToStr(r.Incorrect),
        IntToStr(r.Total),
        IntToStr(r.TimeExp),
        IntToStr(r.Corrections),
        FormatFloat("0.0", r.Score),
        timed ? FormatFloat("0.#", r.MinTime) : None,
        timed ? FormatFloat("0.#", r.AvgTime) : None,
        timed ? FormatFloat("0.#", r.MaxTime) : None,
        // The module marks a training 99 when the settings' minimum of tasks was done; a bare
        // "99" or "0" would read as a share of right answers.
        r.Percent >= 99.0 ? "tak" : "nie",
        r.UsrBreak != 0 ? "tak" : "nie",
    };
}

void TResultsTable::SetHistory(const std::vector<StoredTraining>& newestFirst)
{
    m_rows.clear();
    for (const StoredTraining& training : newestFirst)
        m_rows.push_back(Cells(training.Record));
    // Set directly, because ScrollTo would skip the repaint if the table already stood at 0,
    // although the rows are new.
    m_top = 0;
    Invalidate();
}

int TResultsTable::VisibleRows() const
{
    // One line goes to the heading. At a height of 240 that leaves 240 / 20 - 1 = 11 rows, and
    // with 25 trainings the bottom line takes one more, leaving 10.
    int fitting = ClientHeight() / kRowHeight - 1;
    // When not all fit, the last line says which ones show.
    if (RowCount() > fitting)
        --fitting;
    // At least one, even in a control too low for a row.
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

bool TResultsTable::WantsKey(WORD key) const
{
    // Must name the same keys as the switch in KeyDown.
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME
        || key == VK_END;
}

void TResultsTable::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    // One row less than what shows, so a row of the old page stays in view: from 0 with 10
    // visible, the next page starts at 9.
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
        // Deliberately past the end; ScrollTo cuts it back to the last full page.
        ScrollTo(RowCount());
        break;
    default:
        return;
    }
    // Zero marks the key as used. Other keys have returned above with their code unchanged.
    key = 0;
}

void TResultsTable::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    SetFocus();
}

void TResultsTable::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Font() = Font();

    // Each column as wide as its widest text, so the numbers line up under their heading.
    const std::vector<AnsiString>& headings = Headings();
    // Measured over all rows and not just the visible ones, so the columns keep their places while
    // scrolling.
    std::vector<int> widths(headings.size());
    for (std::size_t c = 0; c < headings.size(); ++c) {
        widths[c] = canvas.TextWidth(headings[c]);
        for (const auto& row : m_rows)
            widths[c] = std::max(widths[c], canvas.TextWidth(row[c]));
    }

    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(TRect(0, 0, ClientWidth(), kRowHeight));
    auto drawRow = [&](const std::vector<AnsiString>& cells, int top) {
        int left = kCellPadding;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            canvas.TextOut(left, top + (kRowHeight - canvas.TextHeight(cells[c])) / 2, cells[c]);
            left += widths[c] + 2 * kCellPadding;
        }
    };
    drawRow(headings, 0);
    canvas.Brush().SetColor(Color());
    // As many as fit from the top line on, and which lines these are when not all fit.
    int shown = std::min(VisibleRows(), RowCount() - m_top);
    for (int r = 0; r < shown; ++r)
        drawRow(m_rows[static_cast<std::size_t>(m_top + r)], (r + 1) * kRowHeight);
    if (shown < RowCount()) {
        // m_top counts from 0 and the reader from 1: top 15 with 10 of 25 shown reads 16–25.
        AnsiString where = Utf8ToCp1250("treningi " + std::to_string(m_top + 1) + "–"
            + std::to_string(m_top + shown) + " z " + std::to_string(RowCount()) + " (strzałki przewijają)");
        canvas.Brush().SetColor(clBtnFace);
        // One more for the heading: with 10 visible rows the line starts at 220.
        int top = (VisibleRows() + 1) * kRowHeight;
        canvas.TextRect(TRect(0, top, ClientWidth(), top + kRowHeight),
            ClientWidth() - canvas.TextWidth(where) - kCellPadding,
            top + (kRowHeight - canvas.TextHeight(where)) / 2, where);
    }
}
