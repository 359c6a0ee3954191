#include "model/TaskDraw.h"

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/Cvektorkategorii.h"

#include <algorithm>
#include <utility>

namespace {

/// Draws before the first clear flag is taken instead; the exercise's generator hits any
/// one of 299 flags long before that.
constexpr int kMaxDraws = 100000;

} // namespace

TaskDraw::TaskDraw(const CVektorKategorii& material, const CProperties& settings, Flags& drawn,
    CAktualneCw& task, std::int32_t& drawnIndex, Generator rand, LevelDecision evaluateBlock)
    : m_material(material)
    , m_settings(settings)
    , m_drawn(drawn)
    , m_task(task)
    , m_drawnIndex(drawnIndex)
    , m_rand(std::move(rand))
    , m_evaluateBlock(std::move(evaluateBlock))
{
}

int TaskDraw::CategoryIndex(const CProperties& settings)
{
    return settings.Zestaw ? MaterialLevels + settings.Kategoria : settings.Poziom;
}

int TaskDraw::LevelOrSetCount(const CVektorKategorii& material, const CProperties& settings)
{
    if (!settings.Zestaw)
        return MaterialLevels;
    return static_cast<int>(material.Kategorie.size()) - MaterialLevels;
}

int TaskDraw::ExerciseCount(int k) const
{
    if (k < 0 || k >= static_cast<int>(m_material.Kategorie.size()))
        return 0;
    return std::min(static_cast<int>(m_material.Kategorie[k].Cwiczenia.size()), MaxExercises);
}

bool TaskDraw::MarkUnfitting(int k, int n)
{
    bool anyClear = false;
    for (int d = 0; d < n; ++d) {
        if (m_drawn[d] != 0)
            continue;
        const int sentences = m_material.Kategorie[k].Cwiczenia[d].LiczbaZdan();
        const bool fits = m_settings.Pojedyncze ? sentences == 1 : sentences > 1;
        if (!fits)
            m_drawn[d] = 1;
        anyClear = anyClear || fits;
    }
    return anyClear;
}

int TaskDraw::Draw(int n)
{
    int d = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        d = m_rand() % n;
        m_drawnIndex = d;
        if (m_drawn[d] == 0)
            return d;
    }
    // A generator that never reaches a clear flag: take the first clear one after d.
    for (int step = 1; step <= n; ++step) {
        const int next = (d + step) % n;
        if (m_drawn[next] == 0) {
            m_drawnIndex = next;
            return next;
        }
    }
    return d; // unreachable: the caller made sure a flag is clear
}

bool TaskDraw::LosujZadanie()
{
    int k = CategoryIndex(m_settings);
    int n = ExerciseCount(k);
    if (!MarkUnfitting(k, n)) {
        // Used up, or nothing fits the working mode: one level decision, then the category
        // it leaves. Only one, so a decision that keeps an undrawable category ends here.
        if (!m_evaluateBlock(LevelOrSetCount(m_material, m_settings)))
            return false;
        k = CategoryIndex(m_settings);
        n = ExerciseCount(k);
        m_drawn.fill(0);
        if (!MarkUnfitting(k, n))
            return false;
    }
    const int d = Draw(n);
    m_task.Ustaw(m_material.Kategorie[k].Cwiczenia[d]);
    m_drawn[d] = 1;
    return true;
}
