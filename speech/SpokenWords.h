#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Words and sentences spoken on request, made away from the user-interface thread: a worker
/// thread of its own opens the synthesizer (SpeechSynth) and makes each text's sound once;
/// a text asked for again comes from the cache at once. The user-interface thread asks
/// (Request) and collects the sound when it is made (TakeSound).
class SpokenWords {
public:
    /// Starts the worker, which opens the synthesizer at once.
    SpokenWords();
    /// Stops the worker after the text it is making, and closes the synthesizer.
    ~SpokenWords();
    SpokenWords(const SpokenWords&) = delete;
    SpokenWords& operator=(const SpokenWords&) = delete;

    /// Waits until the synthesizer is open; why nothing can be spoken, or empty.
    std::string Problem();

    /// Asks for a UTF-8 text to be spoken; it replaces a request not yet collected.
    void Request(const std::string& utf8);

    /// The WAVE image of the last request, once made; then the request is done. Nothing
    /// while it is being made (with `wait`: waits for it), when nothing was asked, or when
    /// the text could not be spoken.
    std::optional<std::vector<std::uint8_t>> TakeSound(bool wait);

    /// A request waits to be collected.
    bool Waiting();

    /// How many texts the synthesizer has made (each cached text once).
    int Syntheses();

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_opened { false };
    bool m_stopping { false };
    std::string m_problem;
    std::optional<std::string> m_wanted;  ///< asked for, not yet made
    std::optional<std::string> m_pending; ///< asked for, not yet collected
    std::map<std::string, std::vector<std::uint8_t>> m_cache;
    int m_syntheses { 0 };
    std::thread m_worker; // last: starts when everything above is ready
};
