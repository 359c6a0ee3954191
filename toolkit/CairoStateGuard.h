#pragma once
// Toolkit-internal.

#include <cairo.h>

/// Keeps the Cairo state of a paint step and puts it back when the step ends, also when a
/// paint handler throws.
class CairoStateGuard {
public:
    explicit CairoStateGuard(cairo_t* cr)
        : m_cr(cr)
    {
        cairo_save(m_cr);
    }
    ~CairoStateGuard() { cairo_restore(m_cr); }
    CairoStateGuard(const CairoStateGuard&) = delete;
    CairoStateGuard& operator=(const CairoStateGuard&) = delete;

private:
    cairo_t* m_cr;
};
