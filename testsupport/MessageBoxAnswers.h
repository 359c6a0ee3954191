#pragma once
// Test support: message boxes on the headless screen answered at once, and recorded.

#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"

/// For its lifetime, every message box on the headless backend is recorded and answered
/// with answer (IDOK unless told), as a patient pressing the button would; the record is
/// cleared at both ends so each test sees only its own boxes.
class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(int answer = IDOK);
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    /// The headless backend the application uses.
    HeadlessBackend& Backend() const { return *m_backend; }

private:
    HeadlessBackend* m_backend;
};
