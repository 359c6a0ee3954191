#pragma once

#include <functional>

/// What pens and brushes share: a notifier that runs once for every real change, so the
/// control that owns the tool repaints only when its look changed.
class TGraphicsTool {
public:
    /// Runs after a property took a new value, and after every Assign.
    std::function<void()> OnChange;

protected:
    /// Stores value in field and notifies, unless the field holds it already.
    template <class T>
    void Set(T& field, T value)
    {
        if (value == field)
            return;
        field = value;
        Changed();
    }

    void Changed()
    {
        if (OnChange)
            OnChange();
    }
};
