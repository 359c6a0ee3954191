/*
 * Passes texts to one worker thread and sounds back, with the shared state under m_mutex and
 * m_changed signalling its changes. Request fills m_pending, which TakeSound empties, and for a
 * text not yet cached also m_wanted, which the worker empties once the sound is in m_cache. Each
 * slot holds one text, so a newer one overwrites it.
 */
#include "speech/SpokenWords.h"

#include "speech/SpeechSynth.h"

SpokenWords::SpokenWords()
    : m_worker([this] { Work(); })
{
}

SpokenWords::~SpokenWords()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

std::string SpokenWords::Problem()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_opened; });
    return m_problem;
}

void SpokenWords::Request(const std::string& utf8)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = utf8;
        if (m_cache.count(utf8) == 0)
            m_wanted = utf8;
    }
    m_changed.notify_all();
}

std::optional<std::vector<std::uint8_t>> SpokenWords::TakeSound(bool wait)
{
    std::unique_lock lock(m_mutex);
    auto made = [this] { return !m_pending || m_cache.count(*m_pending) > 0; };
    if (wait)
        m_changed.wait(lock, made);
    if (!m_pending || !made())
        return std::nullopt;
    const std::string text = *m_pending;
    m_pending.reset();
    const auto it = m_cache.find(text);
    // An empty cached sound still counts as made, so a failed text ends its request instead of
    // blocking the wait.
    if (it == m_cache.end() || it->second.empty())
        return std::nullopt;
    return it->second;
}

bool SpokenWords::Waiting()
{
    std::lock_guard lock(m_mutex);
    return m_pending.has_value();
}

int SpokenWords::Syntheses()
{
    std::lock_guard lock(m_mutex);
    return m_syntheses;
}

void SpokenWords::Work()
{
    SpeechSynth synth;
    {
        std::lock_guard lock(m_mutex);
        m_problem = synth.Problem();
        m_opened = true;
    }
    m_changed.notify_all();
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || m_wanted; });
        if (m_stopping)
            return;
        const std::string text = *m_wanted;
        // Synthesis runs unlocked on a copy of the text, so Request can replace m_wanted
        // meanwhile.
        lock.unlock();
        std::vector<std::uint8_t> sound = synth.Speak(text);
        lock.lock();
        // A text that cannot be spoken is kept empty, so it is not tried at every request.
        m_cache[text] = std::move(sound);
        ++m_syntheses;
        // If it was replaced, it stays set and the next round makes it; clearing it would leave
        // TakeSound(true) waiting.
        if (m_wanted == text)
            m_wanted.reset();
        m_changed.notify_all();
    }
}
