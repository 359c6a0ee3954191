#pragma once

#include <cstdint>

/// A rectangle of the exercise screen in the form's pixels: where the picture or a sentence
/// row stands. All fields 0 after construction.
class CPolozenia {
public:
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};
