#include "host/HostResults.h"

#include "host/ResultsJson.h"
#include "host/TaskJournal.h"
#include "host/TerminalText.h"
#include "host/TrainingId.h"
#include "toolkit/SysUtils.h"

#include <iostream>

namespace {

/// Takes the journal of the training the module handed over into training, when it gives
/// one that sums to the record.
void TakeJournal(ReceivedTraining& training)
{
    if (HostResults::JournalExport == nullptr)
        return;
    const char* text = HostResults::JournalExport(kTaskJournalVersion);
    if (text == nullptr)
        return;
    std::string why;
    std::optional<TaskJournal> journal = ParseTaskJournal(text, why);
    if (journal)
        why = JournalContradiction(*journal, training.Record);
    if (why.empty()) {
        training.Journal = text;
        training.Tasks = std::make_shared<const TaskJournal>(std::move(*journal));
        return;
    }
    // The record is what counts; a journal that disagrees with it would mislead whoever reads
    // the tasks, so the training is kept without them.
    std::cerr << "kolaris: the module's task journal is left out: " << TerminalText(why) << "\n";
}

} // namespace

std::vector<ReceivedTraining>& HostResults::Trainings()
{
    static std::vector<ReceivedTraining> trainings;
    return trainings;
}

void HostResults::Receive(TRN_RESULTS& results)
{
    ReceivedTraining training;
    training.Record = results;
    training.Record.Props = TextHandle();
    training.Record.Script = TextHandle();
    training.Props = Cp1250ToUtf8(results.Props.Text());
    training.Script = Cp1250ToUtf8(results.Script.Text());
    training.Json = ResultsJson(results);
    training.Id = NewTrainingId();
    TakeJournal(training);
    Trainings().push_back(training);
    if (OnReceived)
        OnReceived(Trainings().back());
}
