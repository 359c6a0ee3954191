/*
 * Builds a resizable dialog with a heading, a table and a close button, and fills it from a
 * training's journal. The constructor makes the controls and ties resizing to Layout, which places
 * them from the current client size. SetTasks then writes the heading and turns each task into one
 * row, building its texts in UTF-8 and converting them to code page 1250 for the controls.
 */
#include "host/TrainingTasksDialog.h"

#include "host/FormControls.h"
#include "host/TaskTexts.h"
#include "host/TextTable.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TLabel.h"

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;

std::vector<AnsiString> Texts(std::initializer_list<std::string> utf8)
{
    std::vector<AnsiString> texts;
    for (const std::string& text : utf8)
        texts.push_back(Utf8ToCp1250(text));
    return texts;
}

} // namespace

TTrainingTasksDialog::TTrainingTasksDialog(TComponent* owner)
    : TForm(owner)
{
    SetUpDialog(*this, "TrainingTasksDialog", "Zadania treningu", 900, bsSizeable);
    SetClientHeight(480);
    Title = MakeControl<TLabel>(this, "Title");
    Tasks = MakeControl<TTextTable>(this, "Tasks");
    CloseButton = MakeCancelButton(this);
    CloseButton->SetCaption("Zamknij");
    // Set only once the three controls exist, because Layout dereferences them all.
    OnResize = [this](TObject*) { Layout(); };
    Layout();
}

void TTrainingTasksDialog::Layout()
{
    Title->SetBounds(kMargin, kMargin, ClientWidth() - 2 * kMargin, 20);
    // At a client height of 480 the table gets 480 - 36 - 28 - 28 = 388 and ends at 428, one
    // margin above the button at 440. Below a height of 152 the floor of 60 takes over.
    Tasks->SetBounds(kMargin, kMargin + 28, ClientWidth() - 2 * kMargin,
        std::max(ClientHeight() - 3 * kMargin - 28 - kButtonHeight, 60));
    CloseButton->SetBounds(ClientWidth() - kMargin - kButtonWidth, ClientHeight() - kMargin - kButtonHeight,
        kButtonWidth, kButtonHeight);
}

void TTrainingTasksDialog::SetTasks(const std::string& started, const std::vector<JournalTask>& tasks)
{
    Title->SetCaption(Utf8ToCp1250("Trening z " + started
        + (tasks.empty() ? ": zapisany bez listy zadań (przed jej wprowadzeniem albo bez zadania)."
                         : ": " + std::to_string(tasks.size()) + " zadań")));
    std::vector<std::vector<AnsiString>> lines;
    for (const JournalTask& task : tasks) {
        std::string typed;
        // The separator goes in only when something already stands before it, so the texts "kot"
        // and "koty" give "kot » koty".
        for (const JournalCheck& check : task.Checks)
            typed += (typed.empty() ? "" : " » ") + CheckTyped(check);
        // The cells must keep the order of the headings passed to SetLines below.
        lines.push_back(Texts({ std::to_string(task.Number), TaskAnswer(task), typed.empty() ? "—" : typed,
            VerdictCaption(task), std::to_string(task.ReactionTime), AidsCaption(task.Aids) }));
    }
    Tasks->SetLines(
        Texts({ "Nr", "Słowo", "Wpisano przy kolejnych sprawdzeniach", "Wynik", "Czas [s]", "Pomoce" }),
        std::move(lines));
}
