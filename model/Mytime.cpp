#include "model/Mytime.h"

#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

namespace {

/// At least two digits, more when the value needs them.
AnsiString TwoDigits(int value)
{
    if (value < 10)
        return "0" + IntToStr(value);
    return IntToStr(value);
}

}

AnsiString CzasNaTekst(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    int hours = seconds / 3600;
    int minutes = seconds % 3600 / 60;
    int rest = seconds % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

TDateTime SekundyNaCzas(int seconds)
{
    return StrToTime(CzasNaTekst(seconds));
}

int SekundyCzasu(TDateTime time)
{
    WORD hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeTime(time, hour, minute, second, millisecond);
    return hour * 3600 + minute * 60 + second;
}
