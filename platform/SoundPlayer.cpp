#include "platform/SoundPlayer.h"

#include "platform/RecordingSoundPlayer.h"
#include "platform/WaveSound.h"
#include "toolkit/SdlLibrary.h"
#include "toolkit/TApplication.h"

#include <cstdio>

namespace {

struct CurrentPlayer {
    std::unique_ptr<SoundPlayer> player;
    bool chosenByUs { false }; ///< made by Current(), not handed in with SetCurrent
    bool headless { false };   ///< the kind Current() chose
};

CurrentPlayer& current()
{
    static CurrentPlayer state;
    return state;
}

/// Stands in for the SDL player when the SDL library cannot be loaded: nothing plays, and the
/// reason is written once to stderr, as the SDL player does when it finds no device.
class NoSoundLibrary final : public SoundPlayer {
public:
    explicit NoSoundLibrary(std::string problem)
        : m_problem("the sound library cannot be loaded (" + std::move(problem) + ")")
    {
    }

    void Stop() override { }
    bool Open() override
    {
        if (!m_told)
            std::fprintf(stderr, "sound: %s; sounds will not play\n", m_problem.c_str());
        m_told = true;
        return false;
    }
    std::string Problem() const override { return m_problem; }

protected:
    bool Play(const std::optional<WaveSound>&, const std::string&, bool) override { return Open(); }

private:
    std::string m_problem;
    bool m_told { false };
};

/// The player for real sound: the SDL library's, or one that says why there is none.
std::unique_ptr<SoundPlayer> makeSdlPlayer()
{
    std::string problem;
    const SdlLibraryEntry* library = SdlLibrary(problem);
    if (!library)
        return std::make_unique<NoSoundLibrary>(problem);
    // The library hands over a new player; it is owned from here on.
    return std::unique_ptr<SoundPlayer>(library->createSoundPlayer());
}

/// The application decides whether this process runs headless (its backend); the sound
/// device follows it, so a headless run never makes real noise.
bool runningHeadless()
{
    return Application && Application->Headless();
}

} // namespace

bool SoundPlayer::PlayMemory(const void* data, std::size_t size, std::uint32_t flags)
{
    return Play(WaveSound::Decode(data, size), "memory", (flags & SND_ASYNC) != 0);
}

bool SoundPlayer::PlayFile(const std::string& path, std::uint32_t flags)
{
    return Play(WaveSound::Load(path), path, (flags & SND_ASYNC) != 0);
}

SoundPlayer& SoundPlayer::Current()
{
    auto& state = current();
    bool const headless = runningHeadless();
    // A program may switch to the headless backend after a first sound (a scripted run); a
    // player we chose follows, so a headless run never makes real noise.
    if (!state.player || (state.chosenByUs && state.headless != headless)) {
        if (headless)
            state.player = std::make_unique<RecordingSoundPlayer>();
        else
            state.player = makeSdlPlayer();
        state.chosenByUs = true;
        state.headless = headless;
    }
    return *state.player;
}

std::unique_ptr<SoundPlayer> SoundPlayer::SetCurrent(std::unique_ptr<SoundPlayer> player)
{
    auto& state = current();
    auto previous = std::move(state.player);
    state.player = std::move(player);
    state.chosenByUs = false;
    return previous;
}
