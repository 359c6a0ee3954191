#include "screen/Mainform.h"

// Checking an answer and telling the patient: the marks of detection (whole rows) and of
// analysis (single letters), the preparation of a correction, the correct answer, and the
// verdict on the bar with its sound.

#include "controlbar/Untcontrolpanel.h"
#include "platform/SoundPlayer.h"
#include "screen/AnswerCheck.h"
#include "screen/FeedbackTexts.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TFont.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"

namespace {

constexpr TColor kMarkRight = 1295895; // RGB 23, 198, 19
constexpr TColor kMarkWrong = 255;     // RGB 255, 0, 0
/// The answer the patient did not find, when it has a colour of its own: neither the green
/// of a right answer nor the red of a wrong one.
constexpr TColor kAnswerShown = RGB(20, 60, 190);
constexpr int kMarkWidth = 8;
/// A cell's frame stands this far outside its box on every side (the layout's margin);
/// the frame of a wrong letter only half as far, so its red border lies on the box.
constexpr int kFrameMargin = 8;
constexpr int kWrongFrameMargin = 4;

constexpr TColor kGoodTextColor = 24612; // RGB 36, 96, 0
constexpr TColor kBadTextColor = 8416;   // RGB 224, 32, 0

/// Places a cell's frame `margin` pixels outside its box on every side. Placing it from
/// the box, rather than moving it, leaves it right however often a mark is made or undone.
void FrameAround(TShape* frame, const TShape* box, int margin)
{
    if (!frame || !box)
        return;
    frame->SetBounds(
        box->Left() - margin, box->Top() - margin, box->Width() + 2 * margin, box->Height() + 2 * margin);
}

/// The letters in the cells (the grid of labels, some of them null).
template <class LabelGrid>
CellLetters Captions(const LabelGrid& labels)
{
    CellLetters cells;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (labels[r][c])
                cells[r][c] = labels[r][c]->Caption();
        }
    }
    return cells;
}

} // namespace

// ---- judging ----------------------------------------------------------------------------

void TGapfillFormMain::MarkGap(int r, bool wrong)
{
    TShape* gap = GapShapes[r];
    if (!gap)
        return;
    gap->Pen().SetWidth(kMarkWidth);
    gap->Pen().SetColor(wrong ? kMarkWrong : kMarkRight);
    gap->Show();
}

AnswerVerdict TGapfillFormMain::StartCheck(std::int32_t state, std::int32_t delay)
{
    CAktualneCw& task = Context.Task;
    const bool single = Context.Settings.Pojedyncze;
    if (Keyboard)
        PParent->Hide();
    task.Stan = state;
    task.Odliczanie = single ? delay / Tempo : delay;
    const AnswerVerdict verdict = JudgeAnswer(task, single, Captions(EtykietyLiter));
    if (!verdict.Correct) {
        task.WierszPowrotu = verdict.FirstWrongRow;
        task.KolumnaPowrotu = verdict.FirstWrongColumn;
    }
    JournalCheck(verdict);
    return verdict;
}

void TGapfillFormMain::JournalCheck(const AnswerVerdict& verdict)
{
    const CellLetters cells = Captions(EtykietyLiter);
    std::vector<CheckedRow> rows;
    for (int r = 0; r < RowsInUse(); ++r) {
        CheckedRow& row = rows.emplace_back();
        row.Correct = !verdict.RowWrong[r];
        for (int c = 0; c < CellsInUse(r); ++c) {
            row.Cells.push_back(cells[r][c]);
            if (verdict.CellWrong[r][c])
                row.WrongCells.push_back(c);
        }
    }
    Context.Journal.Check(Now(), Context.Settings.Detekcja, rows);
}

bool TGapfillFormMain::CheckDetection()
{
    const AnswerVerdict verdict = StartCheck(StateRowsMarked, Context.Task.OpoznienieDetekcji);
    for (int r = 0; r < RowsInUse(); ++r)
        MarkGap(r, verdict.RowWrong[r]);
    return verdict.Correct;
}

bool TGapfillFormMain::CheckAnalysis()
{
    CAktualneCw& task = Context.Task;
    const AnswerVerdict verdict = StartCheck(StateLettersMarked, task.OpoznienieAnalizy);
    for (int r = 0; r < RowsInUse(); ++r) {
        for (int c = 0; c < CellsInUse(r); ++c) {
            if (!verdict.CellWrong[r][c]) {
                // A right letter stays for the rest of the task.
                task.Odkryj(r, c);
                continue;
            }
            TShape* frame = Podswietlenia[r][c];
            frame->Pen().SetColor(kMarkWrong);
            FrameAround(frame, Kratki[r][c], kWrongFrameMargin);
            frame->BringToFront();
            EtykietyLiter[r][c]->BringToFront();
            frame->Show();
        }
    }
    if (verdict.Correct) {
        for (int r = 0; r < RowsInUse(); ++r)
            MarkGap(r, false);
    }
    return verdict.Correct;
}

// ---- after a wrong answer -------------------------------------------------------------------

void TGapfillFormMain::PrepareDetectionCorrection()
{
    CAktualneCw& task = Context.Task;
    task.WierszPowrotu = 0;
    task.KolumnaPowrotu = 0;
    // Nothing is erased: the patient finds the mistake in the first wrong row.
    for (int r = 0; r < RowsInUse(); ++r) {
        if (!GapShapes[r] || GapShapes[r]->Pen().Color() != kMarkWrong)
            continue;
        for (int c = 0; c < CellsInUse(r); ++c) {
            if (!task.CzyOdkryta(r, c)) {
                task.WierszPowrotu = r;
                task.KolumnaPowrotu = c;
                break;
            }
        }
        break;
    }
    RestartReactionTime();
}

void TGapfillFormMain::PrepareAnalysisCorrection()
{
    CAktualneCw& task = Context.Task;
    // The letters have not changed since the check, so judging again finds the same cells.
    const AnswerVerdict verdict = JudgeAnswer(task, Context.Settings.Pojedyncze, Captions(EtykietyLiter));
    for (int r = 0; r < RowsInUse(); ++r) {
        for (int c = 0; c < CellsInUse(r); ++c) {
            if (!verdict.CellWrong[r][c])
                continue;
            EtykietyLiter[r][c]->SetCaption("");
            FrameAround(Podswietlenia[r][c], Kratki[r][c], kFrameMargin);
        }
    }
    RestartReactionTime();
}

void TGapfillFormMain::RestartReactionTime()
{
    CAktualneCw& task = Context.Task;
    task.CzasStartu = Time() - task.CzasDodatkowy;
    Bar->SetClockFraction(1.0f);
    if (Keyboard)
        PParent->Show();
}

void TGapfillFormMain::HideMarks()
{
    for (int r = 0; r < RowsInUse(); ++r) {
        for (TShape* frame : Podswietlenia[r]) {
            if (!frame)
                continue;
            frame->Pen().SetColor(TaskControls::CursorFrameColor);
            frame->Hide();
        }
        if (GapShapes[r])
            GapShapes[r]->Hide();
    }
}

void TGapfillFormMain::ShowCorrectAnswer(int ticks)
{
    CAktualneCw& task = Context.Task;
    task.Odliczanie = Context.Settings.Pojedyncze ? ticks : 2 * ticks;
    task.Stan = StateCorrectAnswer;
    HideMarks();
    LDobrzeZle->Hide();
    Bar->ShowStatus(ControlPanel::StatusDoneRight);
    Repaint();
    PlayFeedbackSound(FeedbackSound::DoneRight());
    if (Keyboard)
        PParent->Hide();
    const bool ownColour = Context.Settings.KolorOdpowiedzi;
    for (int r = 0; r < RowsInUse(); ++r) {
        MarkGap(r, false);
        if (ownColour && GapShapes[r])
            GapShapes[r]->Pen().SetColor(kAnswerShown);
        for (int c = 0; c < CellsInUse(r); ++c) {
            EtykietyLiter[r][c]->SetCaption(task.GetLitera(c, r));
            if (ownColour)
                EtykietyLiter[r][c]->Font().SetColor(kAnswerShown);
            EtykietyLiter[r][c]->Show();
        }
    }
}

// ---- the verdict --------------------------------------------------------------------------

void TGapfillFormMain::ShowGood()
{
    if (!Context.Settings.InformacjaWzrokowa)
        return;
    // The label keeps the verdict but stays hidden: the bar shows it.
    LDobrzeZle->SetCaption("DOBRZE!");
    LDobrzeZle->Font().SetColor(kGoodTextColor);
    Bar->ShowStatus(ControlPanel::StatusGood);
}

void TGapfillFormMain::ShowBad()
{
    if (!Context.Settings.InformacjaWzrokowa)
        return;
    LDobrzeZle->SetCaption(Utf8ToCp1250("ŹLE!"));
    LDobrzeZle->Font().SetColor(kBadTextColor);
    Bar->ShowStatus(ControlPanel::StatusWrong);
}

void TGapfillFormMain::PlayFeedback()
{
    const bool right = Context.Task.Poprawna;
    if (right)
        ShowGood();
    else
        ShowBad();
    Repaint();
    PlayFeedbackSound(right ? FeedbackSound::Good() : FeedbackSound::Wrong());
}

void TGapfillFormMain::PlayFeedbackSound(const AnsiString& member)
{
    // A missing sound or audio device only means silence; the training goes on.
    if (Context.Settings.InformacjaSluchowa)
        Context.Archive.PlayWave(member, SND_SYNC, false);
}
