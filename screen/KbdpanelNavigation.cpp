// Moving the highlight over the keys and choosing a key, from the keyboard and the mouse.

#include "screen/Kbdpanel.h"

#include "toolkit/TButton.h"
#include "toolkit/TMouse.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"

#include <cmath>
#include <cstdlib>

bool TKbdPanel::IsNavigationKey(WORD key) const
{
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_INSERT:
    case VK_NUMPAD0:
        return true;
    default:
        return false;
    }
}

void TKbdPanel::KeyDown(WORD key, TShiftState /*shift*/)
{
    // Only the keys the keyboard acts on take part in the held-key guard: any other key
    // would otherwise leave it set and swallow the next arrow press.
    if (!IsNavigationKey(key) || m_held)
        return;
    m_held = true;
    switch (key) {
    case VK_INSERT:
    case VK_NUMPAD0:
        m_pressNotifier->Click();
        break;
    case VK_RIGHT:
        MoveAlongRow(+1);
        break;
    case VK_LEFT:
        MoveAlongRow(-1);
        break;
    case VK_DOWN:
        if (!MoveToRow(+1) && EscapeOnDown)
            m_escapeNotifier->Click();
        break;
    case VK_UP:
        MoveToRow(-1);
        break;
    default:
        break;
    }
    PlaceKeys();
}

void TKbdPanel::KeyUp(WORD key)
{
    m_held = false;
    if (key == VK_TAB)
        m_escapeNotifier->Click();
}

void TKbdPanel::MoveAlongRow(int step)
{
    auto inRow = [this](int slot, int row) {
        return slot >= 0 && slot < KbdKeyCount && m_keyRow[std::size_t(slot)] == row;
    };
    int const row = m_keyRow[std::size_t(m_current)];
    if (inRow(m_current + step, row))
        m_current += step;
    // Hidden slots follow the shown ones: step past them, and back when the row ends there.
    while (!IsVisible(m_current) && inRow(m_current + step, row))
        m_current += step;
    while (!IsVisible(m_current) && inRow(m_current - step, row))
        m_current -= step;
    auto inRange = [](int slot) { return slot >= 0 && slot < KbdKeyCount; };
    while (!IsVisible(m_current) && inRange(m_current + step))
        m_current += step;
    while (!IsVisible(m_current) && inRange(m_current - step))
        m_current -= step;
}

int TKbdPanel::KeyBelowIn(int row) const
{
    // On the full keyboard a key stands under its base letter; otherwise (and where no key
    // stands under it) the nearest key across wins, the first one on a tie.
    int const column = KbdKeys[std::size_t(m_current)].Column;
    float const x = m_keyX[std::size_t(m_current)];
    int nearest = -1;
    int nearestDistance = 0;
    for (int j = 0; j < KbdKeyCount; ++j) {
        if (!IsVisible(j) || m_keyRow[std::size_t(j)] != row)
            continue;
        if (!m_subset && KbdKeys[std::size_t(j)].Column == column)
            return j;
        int const distance = int(std::fabs(m_keyX[std::size_t(j)] - x));
        if (nearest < 0 || distance < nearestDistance) {
            nearest = j;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool TKbdPanel::MoveToRow(int step)
{
    int const row = m_keyRow[std::size_t(m_current)];
    for (int t = row + step; t >= 0 && t < m_rows; t += step) {
        int const key = KeyBelowIn(t);
        if (key >= 0) {
            m_current = key;
            return true;
        }
    }
    return false;
}

void TKbdPanel::MouseDownKey(TObject* sender, TMouseButton button, TShiftState /*shift*/, int x, int y)
{
    if (button != mbLeft || MouseOff)
        return;
    // Where the pointer is, in the container's units: taken from the press itself, since the
    // system's pointer counts the screen's pixels, which on a form painted at a scale are
    // not the form's units.
    auto const* pressed = dynamic_cast<TControl const*>(sender);
    TPoint const at = pressed != nullptr && pressed->Parent() == m_container
        ? TPoint(pressed->Left() + x, pressed->Top() + y)
        : m_container->ScreenToClient(Mouse->CursorPos());
    for (int i = 0; i < m_visibleKeys; ++i) {
        TShape const* face = m_keys[std::size_t(i)];
        bool const inside = face->Left() < at.x && at.x < face->Left() + face->Width() && face->Top() < at.y
            && at.y < face->Top() + face->Height();
        if (!inside)
            continue;
        m_current = i;
        (MousePresses ? m_pressNotifier : m_activeNotifier)->Click();
        break;
    }
    PlaceKeys();
}

void TKbdPanel::Activate()
{
    m_focused = true;
    ShowHighlight = true;
    PlaceKeys();
    m_held = false;
}

void TKbdPanel::Deactivate()
{
    m_focused = false;
    PlaceKeys();
}

void TKbdPanel::ResetHighlight()
{
    m_current = 0;
    Layout();
}
