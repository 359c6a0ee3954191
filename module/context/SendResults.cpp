#include "module/context/SendResults.h"

#include "module/context/Gapfiller.h"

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
    // The form has closed the block and finished the results once already, for the closing
    // line; this second run finds no open block and only takes the working time again, so
    // the record the host gets is current to the moment of the hand-over.
    context.CloseBlock();
    context.FinishResults();
    TRN_RESULTS& results = context.Results;
    results.Percent = percent;
    results.UsrBreak = userBreak ? 1 : 0;
    ResultsReset reset(results);
    if (callback != nullptr)
        callback(results);
}
