#pragma once
// Toolkit-internal.

#include "toolkit/CanvasTarget.h"

/// Puts a canvas target back as it was when the scope ends.
class TargetRestorer {
public:
    explicit TargetRestorer(CanvasTarget& target)
        : m_target(target)
        , m_saved(target)
    {
    }
    ~TargetRestorer() { m_target = m_saved; }
    TargetRestorer(const TargetRestorer&) = delete;
    TargetRestorer& operator=(const TargetRestorer&) = delete;

private:
    CanvasTarget& m_target;
    CanvasTarget m_saved;
};
