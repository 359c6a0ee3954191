#pragma once

#include "host/ErrorProfile.h"
#include "toolkit/TCustomControl.h"

#include <array>

/// The error kinds of a profile as a bar chart: a line a kind (its Polish caption, a bar as
/// long as its share of the most frequent kind, the count), every kind shown, none left out
/// for having no errors. Without any error it says so instead.
class TErrorBars : public TCustomControl {
public:
    explicit TErrorBars(TComponent* owner);

    /// Shows the profile's counts.
    void SetProfile(const ErrorProfile& profile);
    /// The height that shows every kind.
    static int PreferredHeight();

    static constexpr TColor BarColor = 0x2F55C8; ///< RGB 200, 85, 47 (brick red)

protected:
    void Paint() override;

private:
    std::array<int, std::size(kErrorKinds)> m_counts {};
};
