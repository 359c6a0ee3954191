#pragma once

/// What kolaris tells the shell when it ends.
enum ExitCode : int {
    ExitOk = 0,         ///< the training ran and its results arrived
    ExitUsage = 2,      ///< the command line is wrong
    ExitModule = 3,     ///< the module is missing or lacks an export
    ExitInitialize = 4, ///< InitializeScriptForms gave -1
    ExitScript = 5,     ///< the script or a --set could not be carried out
    ExitTimeout = 6,    ///< --max-seconds passed, or the run waited for what could never come
    ExitTraining = 7,   ///< ShowExerForm gave -1, or no results arrived
    ExitOutput = 8,     ///< the results file or a folder could not be written
    ExitWindow = 9,     ///< no display to open the window on
    ExitRefused = 10,   ///< --import-words refused some lines (the good ones were imported)
};
