#pragma once
// Test support: message boxes on the headless screen answered at once, and recorded.

#include "toolkit/MessageBoxFlags.h"
#include "toolkit/Simulation.h"

/// For its lifetime, every message box on the headless backend is recorded and answered
/// with answer (IDOK unless told), as a patient pressing the button would; the record is
/// cleared at both ends so each test sees only its own boxes.
class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(int answer = IDOK);
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    /// The headless run the application is on.
    Simulation& Headless() const { return *m_backend; }

private:
    Simulation* m_backend;
};
