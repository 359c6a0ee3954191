#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Polish speech from the system's synthesizer (espeak-ng with its Polish voice). The
/// synthesizer keeps one state for the whole process, opened by the first SpeechSynth and
/// open until the process ends; any thread may speak, one at a time.
class SpeechSynth {
public:
    /// Opens the synthesizer with its Polish voice, the first time; Problem says when that
    /// failed.
    SpeechSynth();
    ~SpeechSynth();
    SpeechSynth(const SpeechSynth&) = delete;
    SpeechSynth& operator=(const SpeechSynth&) = delete;

    /// Why nothing can be spoken (no synthesizer data, no Polish voice), in English, or empty.
    const std::string& Problem() const { return m_problem; }

    /// The WAVE image (16-bit mono PCM at the synthesizer's rate) of the UTF-8 text spoken;
    /// empty when the synthesizer is not open, the text is empty or the synthesis failed.
    std::vector<std::uint8_t> Speak(std::string_view utf8);

    /// The name of the voice that speaks ("pl").
    static constexpr const char* VoiceName = "pl";

private:
    std::string m_problem;
    int m_sampleRate { 0 };
    bool m_open { false };
};
