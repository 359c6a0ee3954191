/*
 * Joins the figures and texts of a finished results record into one CP1250 line for the log.
 */
#include "module/context/ClosingLine.h"

#include "module/context/ReportItem.h"
#include "module/records/TrnResults.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

AnsiString ClosingLine(const TRN_RESULTS& results, double percent, bool userBreak)
{
    static const AnsiString heading = Utf8ToCp1250("Zamknięcie: ");
    // Percent and UsrBreak come from the arguments, not from the record's own fields.
    return heading + ReportItem("Ekranow", results.Total) + "CzasPracy=" + TimeToStr(results.CzasPracy) + ";"
        + "Percent=" + FloatToStr(percent) + ";" + ReportItem("UsrBreak", userBreak ? 1 : 0)
        + "Props=" + results.Props.Text() + "Script=" + results.Script.Text() + ";";
}
