/*
 * Keeps texts and their objects in two parallel vectors that grow and shrink together, so one
 * index check covers both. Each change is complete in both before Changed() runs, so an OnChange
 * handler sees a consistent list. Out-of-range reads return a shared empty value, while
 * out-of-range replacements and deletions return without notifying.
 */
#include "toolkit/TStrings.h"

#include "toolkit/TObject.h"

#include <algorithm>

const AnsiString& TStrings::Strings(int index) const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const AnsiString empty;
    if (index < 0 || index >= Count())
        return empty;
    // Refers into the vector, so adding or deleting texts can invalidate it.
    return m_items[size_t(index)];
}

void TStrings::SetStrings(int index, const AnsiString& text)
{
    if (index < 0 || index >= Count())
        return;
    m_items[size_t(index)] = text;
    Changed();
}

const std::shared_ptr<TObject>& TStrings::Objects(int index) const
{
    static const std::shared_ptr<TObject> none;
    if (index < 0 || index >= Count())
        return none;
    return m_objects[size_t(index)];
}

void TStrings::SetObjects(int index, std::shared_ptr<TObject> object)
{
    if (index < 0 || index >= Count())
        return;
    m_objects[size_t(index)] = std::move(object);
    Changed();
}

int TStrings::Add(const AnsiString& text)
{
    return AddObject(text, nullptr);
}

int TStrings::AddObject(const AnsiString& text, std::shared_ptr<TObject> object)
{
    m_items.push_back(text);
    m_objects.push_back(std::move(object));
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const AnsiString& text)
{
    // An index of -5 inserts at the front, one past Count() appends.
    index = std::clamp(index, 0, Count());
    m_items.insert(m_items.begin() + index, text);
    m_objects.insert(m_objects.begin() + index, nullptr);
    Changed();
}

void TStrings::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_items.erase(m_items.begin() + index);
    m_objects.erase(m_objects.begin() + index);
    Changed();
}

void TStrings::Clear()
{
    if (m_items.empty())
        return;
    m_items.clear();
    m_objects.clear();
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
    // Drops the old objects and keeps one null slot per text.
    m_objects.assign(texts.size(), nullptr);
    Changed();
}
