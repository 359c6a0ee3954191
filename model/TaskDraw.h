#pragma once

#include "model/LetterHints.h"
#include "platform/MaterialLevels.h"
#include "toolkit/Types.h"

#include <array>
#include <cstdint>
#include <functional>

class CAktualneCw;
class CProperties;
class CVektorKategorii;

/// The draw of the next task: picks the category from the settings (a level, or a thematic
/// set), skips exercises already drawn in the block or not fitting the working mode, draws
/// one at random, loads it into the current task and marks it drawn. When the category is
/// used up it first runs the context's level decision, which may move the level or set.
///
/// The caller (the exercise form's next-task step) afterwards:
/// - on true: writes the choice back into the settings panel with CategoryIndex (set mode:
///   CBKategoria selects k - MaterialLevels; else UDPoziom takes k + 1 and EPoziom shows
///   it), selects CBSzybkosc item Tempo - 1, and lays the task out;
/// - on false: disables TimerTics (the automatic run's timer) and ends the training.
///
///     TaskDraw draw(Context.Categories, Context.Settings, Losowane, Context.Task,
///         Context.DrawnIndex, Rand, [this](int count) { return Context.EvaluateBlock(count); });
///     if (!draw.LosujZadanie()) ...
class TaskDraw {
public:
    /// Number of difficulty levels: categories 0..22 of the material are the levels, the
    /// thematic sets follow from here on.
    static constexpr int MaterialLevels = kMaterialLevels;
    /// Only this many exercises of a category ever take part.
    static constexpr int MaxExercises = 299;
    /// One flag per exercise of the current category: drawn already, or not eligible in
    /// the current working mode.
    using Flags = std::array<BYTE, 300>;
    /// The context's level decision (CGapfiller::EvaluateBlock): closes the block and moves
    /// the level or set within count; false when it cannot move and the training must end.
    using LevelDecision = std::function<bool(int count)>;

    /// Every reference must outlive the object. `settings` is read again after a level
    /// decision, so pass the settings the decision changes (the context's own).
    TaskDraw(const CVektorKategorii& material, const CProperties& settings, Flags& drawn, CAktualneCw& task,
        std::int32_t& drawnIndex, Generator rand, LevelDecision evaluateBlock);

    /// Draws and loads the next task (CAktualneCw::Ustaw) and sets DrawnIndex; true when a
    /// task was loaded. A category with no flag left clear after the working mode's
    /// exclusions (used up, empty, missing from the material) runs the level decision
    /// once, clears the flags and draws from the category the settings then name. False
    /// when that decision ends the training or that category has nothing to draw either,
    /// so the call always returns.
    bool LosujZadanie();

    /// The category the settings name: MaterialLevels + Kategoria in set mode (Zestaw),
    /// else Poziom.
    static int CategoryIndex(const CProperties& settings);

    /// What the level decision moves within: the number of sets of the material in set
    /// mode, else the number of levels.
    static int LevelOrSetCount(const CVektorKategorii& material, const CProperties& settings);

private:
    /// Exercises of category k that take part (at most MaxExercises; 0 when there is no k).
    int ExerciseCount(int k) const;
    /// Sets the flag of every exercise that does not fit the working mode; true when some
    /// flag of 0..n-1 stays clear.
    bool MarkUnfitting(int k, int n);
    /// Draws a clear flag of 0..n-1.
    int Draw(int n);

    const CVektorKategorii& m_material;
    const CProperties& m_settings;
    Flags& m_drawn;
    CAktualneCw& m_task;
    std::int32_t& m_drawnIndex;
    Generator m_rand;
    LevelDecision m_evaluateBlock;
};
