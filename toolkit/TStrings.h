#pragma once

#include "toolkit/Types.h"

#include <functional>
#include <vector>

/// An ordered list of CP1250 texts, the item list of combo boxes and radio groups.
/// Reading outside the list gives an empty text instead of failing.
class TStrings {
public:
    int Count() const { return int(m_items.size()); }
    /// The text at index, or an empty text for an index out of range.
    const AnsiString& Strings(int index) const;
    const AnsiString& operator[](int index) const { return Strings(index); }
    /// Replaces the text at index; an index out of range changes nothing.
    void SetStrings(int index, const AnsiString& text);

    /// Appends and returns the new index.
    int Add(const AnsiString& text);
    /// Inserts before index (clamped into 0..Count).
    void Insert(int index, const AnsiString& text);
    /// Removes the text at index; an index out of range changes nothing.
    void Delete(int index);
    /// Empties the list (OnChange only when it held something).
    void Clear();
    /// The first index whose text equals `text` byte for byte, or -1.
    int IndexOf(const AnsiString& text) const;
    /// Replaces the list with a copy of `texts`.
    void Assign(const std::vector<AnsiString>& texts);

    /// Runs after every change of the list.
    std::function<void()> OnChange;

private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }

    std::vector<AnsiString> m_items;
};
