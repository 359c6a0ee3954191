#pragma once
// Tasks for the screen's tests, written as one pattern per sentence row.

#include "model/Caktualnecw.h"

#include <initializer_list>
#include <string>

/// A task whose rows are given as patterns: every character is one cell holding that
/// letter; an upper-case letter is a given cell (its letter is the lower-case one).
inline CAktualneCw TaskOfRows(std::initializer_list<const char*> rows)
{
    CAktualneCw task;
    int r = 0;
    for (const char* row : rows) {
        task.Przed.push_back("Zdanie ");
        task.Po.push_back(".");
        CZnaki letters;
        const std::string pattern = row;
        for (int c = 0; c < static_cast<int>(pattern.size()); ++c) {
            const char ch = pattern[c];
            const bool given = ch >= 'A' && ch <= 'Z';
            letters.Znaki.push_back(AnsiString(1, given ? char(ch - 'A' + 'a') : ch));
            if (given)
                task.Odkryj(r, c);
        }
        task.ZnakiWyrazow.push_back(letters);
        ++r;
    }
    return task;
}
