/*
 * Keeps the texts in a vector and calls Changed() after the vector is updated, so an OnChange
 * handler reads the new list. Bad indexes are ignored or read as empty, except in Insert(), which
 * clamps them.
 */
#include "toolkit/TStrings.h"

#include <algorithm>

const AnsiString& TStrings::Strings(int index) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const AnsiString empty;
    if (index < 0 || index >= Count())
        return empty;
    return m_items[size_t(index)];
}

void TStrings::SetStrings(int index, const AnsiString& text)
{
    if (index < 0 || index >= Count())
        return;
    m_items[size_t(index)] = text;
    Changed();
}

int TStrings::Add(const AnsiString& text)
{
    m_items.push_back(text);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const AnsiString& text)
{
    // With three items, index 9 appends and index -1 inserts at the front.
    index = std::clamp(index, 0, Count());
    m_items.insert(m_items.begin() + index, text);
    Changed();
}

void TStrings::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TStrings::Clear()
{
    if (m_items.empty())
        return;
    m_items.clear();
    Changed();
}

int TStrings::IndexOf(const AnsiString& text) const
{
    auto it = std::find(m_items.begin(), m_items.end(), text);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void TStrings::Assign(const std::vector<AnsiString>& texts)
{
    m_items = texts;
    Changed();
}
