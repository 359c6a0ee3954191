#include "host/ResultsTable.h"

#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

namespace {

constexpr int kRowHeight = 20;
constexpr int kCellPadding = 4;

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
    static const std::vector<AnsiString> headings = [] {
        std::vector<AnsiString> texts;
        for (const char* utf8 :
            { "Początek", "Czas pracy", "Przerwy", "Poziom od", "Poziom do", "Dobrze", "Źle", "Razem",
                "Czas minął", "Poprawki", "Wynik", "Min [s]", "Śr. [s]", "Max [s]", "Procent", "Przerwany" })
            texts.push_back(Utf8ToCp1250(utf8));
        return texts;
    }();
    return headings;
}

std::vector<AnsiString> TResultsTable::Cells(const TRN_RESULTS& r)
{
    return {
        DateTimeToStr(r.StartTime),
        TimeToStr(r.CzasPracy),
        TimeToStr(r.CzasPrzerw),
        IntToStr(r.LevelStart),
        IntToStr(r.LevelStop),
        IntToStr(r.Correct),
        IntToStr(r.Incorrect),
        IntToStr(r.Total),
        IntToStr(r.TimeExp),
        IntToStr(r.Corrections),
        FormatFloat("0.0", r.Score),
        FormatFloat("0.#", r.MinTime),
        FormatFloat("0.#", r.AvgTime),
        FormatFloat("0.#", r.MaxTime),
        FormatFloat("0", r.Percent),
        r.UsrBreak != 0 ? "tak" : "nie",
    };
}

void TResultsTable::AddTraining(const ReceivedTraining& training)
{
    m_rows.push_back(Cells(training.Record));
    Invalidate();
}

void TResultsTable::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Font() = Font();

    // Each column as wide as its widest text, so the numbers line up under their heading.
    const std::vector<AnsiString>& headings = Headings();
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
    // When the trainings outgrow the table, the latest ones stay in sight.
    std::size_t fitting = static_cast<std::size_t>(std::max(ClientHeight() / kRowHeight - 1, 0));
    std::size_t first = m_rows.size() > fitting ? m_rows.size() - fitting : 0;
    for (std::size_t r = first; r < m_rows.size(); ++r)
        drawRow(m_rows[r], static_cast<int>(r - first + 1) * kRowHeight);
}
