#pragma once

#include "toolkit/Types.h"

#include <functional>
#include <memory>
#include <vector>

class TObject;

/// An ordered list of CP1250 texts, the item list of combo boxes, radio groups and list
/// boxes. Each text may carry an object (a list box's picture) that moves with it when texts
/// are inserted or deleted. Reading outside the list gives an empty text (and no object)
/// instead of failing.
class TStrings {
public:
    int Count() const { return int(m_items.size()); }
    /// The text at index, or an empty text for an index out of range.
    const AnsiString& Strings(int index) const;
    const AnsiString& operator[](int index) const { return Strings(index); }
    /// Replaces the text at index; an index out of range changes nothing.
    void SetStrings(int index, const AnsiString& text);

    /// The object carried by the text at index, or null (also for an index out of range).
    const std::shared_ptr<TObject>& Objects(int index) const;
    /// Gives the text at index an object (null takes it away); an index out of range changes nothing.
    void SetObjects(int index, std::shared_ptr<TObject> object);

    /// Appends and returns the new index.
    int Add(const AnsiString& text);
    /// Appends a text carrying an object and returns the new index.
    int AddObject(const AnsiString& text, std::shared_ptr<TObject> object);
    /// Inserts before index (clamped into 0..Count).
    void Insert(int index, const AnsiString& text);
    /// Removes the text at index; an index out of range changes nothing.
    void Delete(int index);
    /// Empties the list (OnChange only when it held something).
    void Clear();
    /// The first index whose text equals `text` byte for byte, or -1.
    int IndexOf(const AnsiString& text) const;
    /// Replaces the list with a copy of `texts` (carrying no objects).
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
    /// As long as m_items, index for index.
    std::vector<std::shared_ptr<TObject>> m_objects;
};
