#include "module/SendResults.h"

#include "module/Gapfiller.h"

namespace {

/// Starts the record afresh however the callback returns, so no text of this training
/// is handed to the next one.
class ResultsReset {
public:
    explicit ResultsReset(TRN_RESULTS& results)
        : m_results(results)
    {
    }
    ~ResultsReset() { InitResults(m_results); }
    ResultsReset(const ResultsReset&) = delete;
    ResultsReset& operator=(const ResultsReset&) = delete;

private:
    TRN_RESULTS& m_results;
};

} // namespace

void SendResults(CGapfiller& context, ResultsCallback callback, double percent, bool userBreak)
{
    context.CloseBlock();
    context.FinishResults();
    TRN_RESULTS& results = context.Results;
    results.Percent = percent;
    results.UsrBreak = userBreak ? 1 : 0;
    ResultsReset reset(results);
    if (callback != nullptr)
        callback(results);
}
