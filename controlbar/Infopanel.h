#pragma once

#include "toolkit/TPanel.h"
#include "toolkit/TSize.h"

struct TRN_RESULTS;
class TLabel;

/// The pause summary "Trening - podsumowanie": a 457 x 230 panel of the exercise form with
/// the counts and times of the open block. Its labels and group boxes are owned by it.
class InfoPanel : public TPanel {
public:
    /// Builds the panel and places it low in the middle of the screen.
    explicit InfoPanel(TComponent* owner);

    /// Centres the panel across a screen of that size (in its parent's units), a little
    /// above the bottom; the constructor does so for the screen's pixels.
    void PlaceOnScreen(TSize screen);

    /// Fills the values from results (made at the moment of the pause) and plannedTime (the
    /// planned training length as a time of day), then shows the panel.
    void ShowSummary(const TRN_RESULTS& results, TDateTime plannedTime);

    /// The value labels, for the form and for tests.
    TLabel* PauseTime() const { return m_pauseTime; }
    TLabel* TrainingTime() const { return m_trainingTime; }
    TLabel* TimeLeft() const { return m_timeLeft; }
    TLabel* SoundCount() const { return m_soundCount; }
    TLabel* FirstLevel() const { return m_firstLevel; }
    TLabel* CurrentLevel() const { return m_currentLevel; }
    TLabel* CorrectCount() const { return m_correct; }
    TLabel* CorrectPercent() const { return m_correctPercent; }
    TLabel* WrongCount() const { return m_wrong; }
    TLabel* WrongPercent() const { return m_wrongPercent; }
    TLabel* LateCount() const { return m_late; }
    TLabel* LatePercent() const { return m_latePercent; }
    TLabel* Corrections() const { return m_corrections; }

private:
    TLabel* m_pauseTime = nullptr;
    TLabel* m_trainingTime = nullptr;
    TLabel* m_timeLeft = nullptr;
    TLabel* m_soundCount = nullptr;
    TLabel* m_firstLevel = nullptr;
    TLabel* m_currentLevel = nullptr;
    TLabel* m_correct = nullptr;
    TLabel* m_correctPercent = nullptr;
    TLabel* m_wrong = nullptr;
    TLabel* m_wrongPercent = nullptr;
    TLabel* m_late = nullptr;
    TLabel* m_latePercent = nullptr;
    TLabel* m_corrections = nullptr;
};
