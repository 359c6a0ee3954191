#include "screen/Mainform.h"

// The spoken cue: on request the answer of the cursor's row, or its whole sentence, is
// spoken in Polish. The synthesizer works on a thread of its own; the form collects the
// sound with a short timer, or waits for it on the headless backend so that a scripted
// training hears it at the same point of the virtual clock every time.

#include "module/log/Log.h"
#include "platform/SoundPlayer.h"
#include "speech/SpokenWords.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TTimer.h"

bool TGapfillFormMain::SpokenCueReady()
{
    if (!Context.Settings.PodpowiedzSluchowa)
        return false;
    std::string problem;
    SoundPlayer& player = SoundPlayer::Current();
    if (!player.Open()) {
        problem = "no sound device (" + player.Problem() + ")";
    } else {
        if (!Speech)
            Speech = std::make_unique<SpokenWords>();
        problem = Speech->Problem();
    }
    if (problem.empty())
        return true;
    Speech.reset();
    if (!SpokenCueProblemSaid)
        LogWrite(GapfillLogName, Utf8ToCp1250("Podpowiedź słuchowa niedostępna: " + problem));
    SpokenCueProblemSaid = true;
    return false;
}

void TGapfillFormMain::SpeakCue()
{
    if (!Speech || Context.Task.Stan != StateAnswering)
        return;
    const std::string text = SpokenCueText();
    if (text.empty())
        return;
    Context.Journal.SpokenHint();
    Speech->Request(text);
    PlaySpokenCue();
}

void TGapfillFormMain::PlaySpokenCue()
{
    if (!Speech) {
        SpeechTimer->SetEnabled(false);
        return;
    }
    const bool headless = Application->Headless() != nullptr;
    std::optional<std::vector<std::uint8_t>> sound = Speech->TakeSound(headless);
    if (!sound) {
        SpeechTimer->SetEnabled(Speech->Waiting());
        return;
    }
    SpeechTimer->SetEnabled(false);
    SoundPlayer::Current().PlayMemory(sound->data(), sound->size(), SND_ASYNC);
}

std::string TGapfillFormMain::SpokenCueText() const
{
    const CAktualneCw& task = Context.Task;
    const int row = CursorRow();
    if (row < 0 || row >= static_cast<int>(task.ZnakiWyrazow.size()))
        return {};
    const AnsiString word = task.Answer(row);
    if (!Context.Settings.CaleZdanie)
        return Cp1250ToUtf8(word);
    AnsiString sentence = Trim(task.GetPrzed(row)) + " " + word;
    const AnsiString after = task.GetPo(row);
    if (!after.empty() && after[0] != ' ' && std::string(".,;:!?").find(after[0]) == std::string::npos)
        sentence += " ";
    return Cp1250ToUtf8(sentence + after);
}
