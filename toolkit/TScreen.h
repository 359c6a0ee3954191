#pragma once

#include "toolkit/ControlTypes.h"
#include "toolkit/TComponent.h"
#include "toolkit/ToolkitKey.h"

#include <vector>

class TForm;
class TWinControl;

/// The screen: its size, the pointer shape and the forms in front-to-back order.
class TScreen : public TComponent {
public:
    TScreen();
    ~TScreen() override;

    /// The screen size in pixels, from the backend (0 without an application).
    int Width() const;
    int Height() const;
    static constexpr int PixelsPerInch() { return 96; }

    /// The pointer shape over every form; crNone hides it, crDefault lets controls choose.
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);

    /// Every existing form, the frontmost first.
    int FormCount() const { return int(m_forms.size()); }
    /// Null for an index out of range.
    TForm* Forms(int index) const;
    /// The existing form whose Name is name exactly, or null; the host finds a module's
    /// forms this way without knowing their classes.
    TForm* FindForm(const AnsiString& name) const;
    /// The form that gets the keys (the topmost modal form, else the last activated), or null.
    TForm* ActiveForm() const;
    /// The focused control of the active form, or null.
    TWinControl* ActiveControl() const;

    /// The toolkit's own bookkeeping (see ToolkitKey).
    void AddForm(ToolkitKey, TForm& form);
    void RemoveForm(ToolkitKey, TForm& form);
    void BringForward(ToolkitKey, TForm& form);
    void SetActiveForm(ToolkitKey, TForm* form) { m_activeForm = form; }
    /// The active form goes away: the frontmost other visible form that takes the keyboard
    /// becomes active (none when there is no such form).
    void ActivateNext(ToolkitKey, const TForm& leaving);

private:
    std::vector<TForm*> m_forms;
    TForm* m_activeForm { nullptr };
    TCursor m_cursor { crDefault };
};

/// The screen the toolkit works on. A module may point it at the host's.
extern TScreen* Screen;
