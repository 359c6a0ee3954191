#pragma once
// One of the patient's own words, as the therapist set it up: trained like the shipped
// material, in its level and in the set "Własne słowa".

#include <string>
#include <vector>

/// An own word. Texts are UTF-8; every sentence holds the gap once, as "...".
struct OwnWord {
    /// The word the patient types.
    std::string Answer;
    /// The caption shown under the picture.
    std::string Caption;
    /// The level (1 to 23) whose trainings draw it among the shipped exercises; 0 when it is
    /// trained in the patient's own set only.
    int Level { 0 };
    /// One to four sentences, each with the gap where the answer goes.
    std::vector<std::string> Sentences;
    /// The picture as a JPEG file's bytes (scaled into 512 x 512), or empty.
    std::string Picture;
    /// A shipped picture by its name in the archive, used when Picture is empty.
    std::string ShippedPicture;
    /// Whether trainings use it.
    bool Active { true };

    bool operator==(const OwnWord&) const = default;
};
