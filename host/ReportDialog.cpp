/*
 * Asks in a modal form for a range of days, a note and the file to save a report in. The
 * constructor builds the controls, and Ask fills them and runs the form. A change of either day
 * goes through LoadNote, which fetches the note of that period from the function given by the
 * owner. The OK button leads to Accept, which closes the form only when the days and the path pass
 * its checks; the note and path are read straight from the edits.
 */
#include "host/ReportDialog.h"

#include "host/DayText.h"
#include "host/FormControls.h"
#include "host/NoteEdit.h"
#include "host/SaveAsDialog.h"
#include "host/TrainingReport.h"
#include "toolkit/DateTime.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"

#include <cmath>

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 28;
constexpr int kDialogWidth = 600;
constexpr int kNoteHeight = 200;

} // namespace

TReportDialog::TReportDialog(TComponent* owner, std::function<std::string(const std::string&)> noteOf)
    : TForm(owner)
    , m_noteOf(std::move(noteOf))
{
    SetUpDialog(*this, "ReportDialog", "Raport PDF", kDialogWidth);
    const int width = kDialogWidth - 2 * kMargin;
    FromLabel = MakeControl<TLabel>(this, "FromLabel");
    FromLabel->SetCaption(Utf8ToCp1250("Od dnia (RRRR-MM-DD):"));
    FromLabel->SetBounds(kMargin, kMargin + 4, 160, 20);
    FromEdit = MakeControl<TEdit>(this, "FromEdit");
    FromEdit->SetBounds(kMargin + 164, kMargin, 110, 24);
    ToLabel = MakeControl<TLabel>(this, "ToLabel");
    ToLabel->SetCaption("do dnia:");
    ToLabel->SetBounds(kMargin + 290, kMargin + 4, 60, 20);
    ToEdit = MakeControl<TEdit>(this, "ToEdit");
    ToEdit->SetBounds(kMargin + 354, kMargin, 110, 24);
    FromEdit->OnChange = ToEdit->OnChange = [this](TObject*) { LoadNote(); };
    NoteLabel = MakeControl<TLabel>(this, "NoteLabel");
    NoteLabel->SetCaption(Utf8ToCp1250("Notatka terapeuty (na końcu raportu; Enter zaczyna nowy wiersz):"));
    NoteLabel->SetBounds(kMargin, kMargin + 40, width, 20);
    NoteEdit = MakeControl<TNoteEdit>(this, "NoteEdit");
    NoteEdit->SetBounds(kMargin, kMargin + 62, width, kNoteHeight);
    PathLabel = MakeControl<TLabel>(this, "PathLabel");
    PathLabel->SetCaption("Zapisz w pliku:");
    const int pathTop = NoteEdit->Top() + kNoteHeight + kMargin;
    PathLabel->SetBounds(kMargin, pathTop, width, 20);
    PathEdit = MakeControl<TEdit>(this, "PathEdit");
    PathEdit->SetBounds(kMargin, pathTop + 22, width, 24);
    const int buttonsTop = pathTop + 22 + 24 + kMargin;
    OkButton = MakeOkButton(this);
    OkButton->SetCaption("Zapisz raport");
    OkButton->OnClick = [this](TObject*) { Accept(); };
    CancelButton = MakeCancelButton(this);
    PlaceOkCancel(OkButton, CancelButton, kDialogWidth, buttonsTop, kButtonWidth, kMargin);
    // The height follows from the rows above: the note starts at 74, the path label at 286 and the
    // buttons at 344, which makes 384 with the button height and the margin.
    SetClientHeight(buttonsTop + kButtonHeight + kMargin);
}

bool TReportDialog::ReadDays(double& from, double& to) const
{
    // The second day is not read when the first fails, so after false one of the two may be new
    // and the other unchanged.
    return ReadDay(FromEdit->Text(), from) && ReadDay(ToEdit->Text(), to);
}

void TReportDialog::LoadNote()
{
    double from = 0, to = 0;
    // What the therapist typed stays; only a note not yet changed follows the days.
    if (!ReadDays(from, to) || NoteEdit->Text() != m_loadedNote)
        return;
    // Kept in the code page of the edit, so that the comparison above sees equal text as equal.
    // The order of the days is not checked until Accept.
    m_loadedNote = Utf8ToCp1250(m_noteOf(ReportPeriodText(from, to)));
    NoteEdit->SetText(m_loadedNote);
}

std::string TReportDialog::Note() const
{
    return Cp1250ToUtf8(NoteEdit->Text());
}

std::filesystem::path TReportDialog::Path() const
{
    return Cp1250ToUtf8(PathEdit->Text());
}

void TReportDialog::Accept()
{
    std::string problem;
    // Writes the members even when a later check refuses the input, so they count only once Ask
    // has returned true. The first problem found is the one shown; equal days pass as a period of
    // one day.
    if (!ReadDays(m_from, m_to))
        problem = "Proszę podać dni jako RRRR-MM-DD, np. 2026-03-01.";
    else if (m_from > m_to)
        problem = "Pierwszy dzień jest po ostatnim.";
    else
        problem = TSaveAsDialog::PathProblem(Path());
    if (problem.empty()) {
        SetModalResult(mrOk);
        return;
    }
    // No modal result is set on this path, so the form stays open with what was typed.
    Application->MessageBox(Utf8ToCp1250(problem), Caption(), MB_OK | MB_ICONWARNING);
}

bool TReportDialog::Ask(double from, double to, const std::filesystem::path& proposed)
{
    // Both are emptied before the days are set; a note left from an earlier call would otherwise
    // look typed and block loading.
    m_loadedNote.clear();
    NoteEdit->SetText("");
    // Drops the time of day: 46000.75 becomes 46000.
    FromEdit->SetText(FormatDateTime("yyyy-mm-dd", std::floor(from)));
    ToEdit->SetText(FormatDateTime("yyyy-mm-dd", std::floor(to)));
    PathEdit->SetText(Utf8ToCp1250(proposed.string()));
    SetActiveControl(NoteEdit);
    return ShowModal() == mrOk;
}
