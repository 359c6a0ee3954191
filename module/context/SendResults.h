#pragma once

#include "module/records/TrnResults.h"

class CGapfiller;

/// Hands a finished training to the host: closes the open block, finishes the context's
/// results record, stores percent and userBreak in it, calls callback (when not null) with
/// the record, and starts the record afresh. The record and its texts are the host's to
/// read only during the call; the record is re-initialised even when the callback throws.
void SendResults(CGapfiller& context, ResultsCallback callback, double percent, bool userBreak);
