#include "settings/Parlist.h"

#include <algorithm>

void ParametryNaTekst(LPAR& list, AnsiString& text)
{
    std::stable_sort(list.begin(), list.end(), [](const PARAM& a, const PARAM& b) {
        // std::string compares through char_traits<char>, which orders bytes as unsigned.
        return a.first < b.first;
    });
    text.clear();
    for (const auto& [name, value] : list)
        text += name + "=" + value + "; ";
}
