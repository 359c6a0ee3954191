#pragma once

/// A pass only the toolkit's own classes can make. Public members that take one are the
/// toolkit's bookkeeping between its forms, controls, timers and the application: visible
/// in the headers, out of reach of the host and the modules.
class ToolkitKey {
private:
    ToolkitKey() = default;
    friend class TApplication;
    friend class TControl;
    friend class TForm;
    friend class TScreen;
    friend class TTimer;
    friend class TWinControl;
};
