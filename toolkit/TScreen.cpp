/*
 * Tracks the existing forms in front-to-back order and works out which one gets the keys. The list
 * holds plain pointers that are never deleted here, so a form must be removed before it goes away.
 * Size and pointer shape go through the application, and each use checks that there is one.
 */
#include "toolkit/TScreen.h"

#include "toolkit/Backend.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <algorithm>

TScreen* Screen = new TScreen();

TScreen::TScreen()
    : TComponent(nullptr)
{
}

TScreen::~TScreen() = default;

int TScreen::Width() const
{
    return Application ? Application->GetBackend().ScreenSize().cx : 0;
}

int TScreen::Height() const
{
    return Application ? Application->GetBackend().ScreenSize().cy : 0;
}

void TScreen::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    if (Application)
        Application->CursorChanged(ToolkitKey(), cursor);
}

TForm* TScreen::Forms(int index) const
{
    if (index < 0 || index >= FormCount())
        return nullptr;
    return m_forms[std::size_t(index)];
}

TForm* TScreen::FindForm(const AnsiString& name) const
{
    // With equal names the frontmost form is found.
    for (TForm* form : m_forms) {
        if (form->Name() == name)
            return form;
    }
    return nullptr;
}

TForm* TScreen::ActiveForm() const
{
    // The topmost modal form owns the keyboard whatever was activated last.
    for (TForm* form : m_forms) {
        if (form->Visible() && form->Modal())
            return form;
    }
    // A hidden form stays remembered but is not reported as active.
    if (m_activeForm && m_activeForm->Visible())
        return m_activeForm;
    return nullptr;
}

TWinControl* TScreen::ActiveControl() const
{
    TForm* form = ActiveForm();
    return form ? form->ActiveControl() : nullptr;
}

void TScreen::AddForm(ToolkitKey, TForm& form)
{
    // A new form starts at the back until BringForward moves it.
    m_forms.push_back(&form);
}

void TScreen::RemoveForm(ToolkitKey, TForm& form)
{
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &form), m_forms.end());
    // Clears the pointer before it can dangle; choosing a successor is left to ActivateNext.
    if (m_activeForm == &form)
        m_activeForm = nullptr;
}

void TScreen::BringForward(ToolkitKey, TForm& form)
{
    auto it = std::find(m_forms.begin(), m_forms.end(), &form);
    // A form that was never added is not slipped into the list here.
    if (it == m_forms.end())
        return;
    m_forms.erase(it);
    m_forms.insert(m_forms.begin(), &form);
}

void TScreen::ActivateNext(ToolkitKey, const TForm& leaving)
{
    // Cleared first, so that no form is active when the search finds none.
    m_activeForm = nullptr;
    for (TForm* form : m_forms) {
        // The leaving form may still be listed and visible, so it is excluded explicitly.
        if (form != &leaving && form->Visible() && form->Activates()) {
            m_activeForm = form;
            return;
        }
    }
}
