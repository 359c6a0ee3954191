#include "screen/Mainform.h"

// Interim definitions of the form's automatic-mode handlers, so the form links and a
// training runs without the mode. Each is deleted here when its real one lands in
// MainformAuto.cpp.

// ---- automatic run mode ----------------------------------------------------------------------

void TGapfillFormMain::TimerTicsTimer(TObject*) { }
void TGapfillFormMain::StartAutoMode() { }
