#pragma once

#include <cstdint>

class TComponent;

/// A rectangle of the exercise form (pixels of the form): where the picture or a sentence
/// row stands. All fields 0 after construction.
class CPolozenia {
public:
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    /// Moves and sizes `component` to the rectangle (Left, Top, Height, Width, in that
    /// order) when its class is exactly the picture or the label class; any other
    /// component, a derived class, or null is left alone.
    void Zastosuj(TComponent* component) const;
};
