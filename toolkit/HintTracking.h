#pragma once

#include "toolkit/TPoint.h"
#include "toolkit/Types.h"

#include <functional>
#include <memory>

class TComponent;
class TControl;

/// The hint under the pointer, as the application asks for it: resting the pointer Pause ms
/// on a control whose (inherited) ShowHint is on shows its Hint (the part before '|') in a
/// small window, which goes after HidePause ms, on a click or a key.
class HintTracking {
public:
    static constexpr unsigned Pause = 500;
    static constexpr unsigned HidePause = 2500;

    virtual ~HintTracking() = default;

    /// The pointer moved over control: waits anew for the hint that applies there (none when
    /// !enabled) unless it is the one waited for or shown already.
    virtual void Track(TControl& control, bool enabled) = 0;
    /// Hides the hint shown now and forgets the control it was waiting to show one for.
    virtual void Cancel() = 0;
    /// The hint shown now, or empty.
    virtual AnsiString Current() const = 0;
    /// The control goes away or out of sight: no hint for it.
    virtual void Forget(const TControl& control) = 0;
};

/// The toolkit's hint tracker (HintTracker, which shows a HintWindow). timerOwner owns its
/// timer; pointer tells where the pointer is, in screen pixels.
std::unique_ptr<HintTracking> CreateHintTracker(TComponent& timerOwner, std::function<TPoint()> pointer);
