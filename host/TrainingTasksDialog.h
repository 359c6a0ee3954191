#pragma once

#include "host/TaskJournal.h"
#include "toolkit/TForm.h"

#include <string>
#include <vector>

class TButton;
class TLabel;
class TTextTable;

/// The tasks of one training, a line a task: its number, the word due, what stood in the
/// cells at each check, the verdict, the time and the aids. A training kept without its
/// tasks says so. Resizable; "Zamknij" or Esc closes it.
class TTrainingTasksDialog : public TForm {
public:
    explicit TTrainingTasksDialog(TComponent* owner);

    /// Fills the view with the training's tasks; started: when the training began, as the
    /// history's table writes it.
    void SetTasks(const std::string& started, const std::vector<JournalTask>& tasks);

    TLabel* Title = nullptr;
    TTextTable* Tasks = nullptr;
    TButton* CloseButton = nullptr;

private:
    void Layout();
};
