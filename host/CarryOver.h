#pragma once

#include <string>

/// What a patient's next training of a module starts from: the settings text the last one
/// left, and the level it ended at.
struct CarryOver {
    std::string Patient; ///< UTF-8
    /// The last settings text for the module; empty when there is none.
    std::string Settings;
    /// The level the newest training of the module ended at (LevelStop); 0 without one.
    int Level { 0 };

    bool operator==(const CarryOver&) const = default;
};
