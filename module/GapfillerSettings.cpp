#include "module/Gapfiller.h"

// The settings panel side of the context: reading the panel into the settings record
// and writing the panel's state out as parameter text.

void CGapfiller::SpisanieUstawien()
{
}

AnsiString CGapfiller::PanelParameterText() const
{
    return "";
}
