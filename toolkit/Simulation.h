#pragma once

#include "toolkit/InjectedInput.h"
#include "toolkit/MessageBoxScript.h"
#include "toolkit/SimulatedScreen.h"
#include "toolkit/VirtualClock.h"

/// What a headless run offers whoever drives it (a test, a scripted training, a benchmark):
/// the virtual clock, injected input, the screen as pictures and the message boxes' answers.
/// The application hands it out (TApplication::UseHeadless, TApplication::Headless); a caller
/// that needs one capability may hold that part only.
class Simulation : public VirtualClock,
                   public InjectedInput,
                   public SimulatedScreen,
                   public MessageBoxScript { };
