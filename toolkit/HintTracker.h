#pragma once
// Toolkit-internal: the application holds it as a HintTracking (CreateHintTracker).

#include "toolkit/HintTracking.h"

class HintWindow;
class TTimer;

/// Tracks the control under the pointer and shows its hint in a HintWindow after a rest.
class HintTracker : public HintTracking {
public:
    HintTracker(TComponent& timerOwner, std::function<TPoint()> pointer);
    ~HintTracker() override;
    HintTracker(const HintTracker&) = delete;
    HintTracker& operator=(const HintTracker&) = delete;

    void Track(TControl& control, bool enabled) override;
    void Cancel() override;
    AnsiString Current() const override;
    void Forget(const TControl& control) override;

private:
    void TimerFired();

    TComponent& m_timerOwner;
    std::function<TPoint()> m_pointer;
    TControl* m_control { nullptr };
    TTimer* m_timer { nullptr };
    std::unique_ptr<HintWindow> m_window;
};
