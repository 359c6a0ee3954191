#pragma once

#include "toolkit/Types.h"

#include <cstdint>
#include <string>

/// One step of a scripted training, at a moment of the virtual clock counted from the call
/// of ShowExerForm.
struct ScriptAction {
    enum class Kind {
        Key,      ///< a key pressed: down, then up
        Text,     ///< Text typed character by character, as the keyboard delivers it
        Click,    ///< a mouse click at screen position (X, Y)
        Snapshot, ///< a PNG of the screen named Text (a plain file name)
        Dialog,   ///< the next message box answered with Answer
    };

    /// The answers a message box can be given, with the values MessageBox returns.
    enum class DialogAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    std::int64_t AtMs = 0;
    Kind What = Kind::Key;
    WORD Key = 0;
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    std::string Text; ///< UTF-8 text to type, or the snapshot's file name
    int X = 0;
    int Y = 0;
    bool RightButton = false;
    DialogAnswer Answer = DialogAnswer::Ok;
    int Line = 0; ///< line of the script, for messages
};
