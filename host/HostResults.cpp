#include "host/HostResults.h"

#include "host/ResultsJson.h"
#include "host/TrainingId.h"
#include "toolkit/SysUtils.h"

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
    Trainings().push_back(training);
    if (OnReceived)
        OnReceived(Trainings().back());
}
