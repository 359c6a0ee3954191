/*
 * Moves a panel to another parent for this object's lifetime and puts it back on destruction.
 */
#include "host/PanelLoan.h"

#include "toolkit/TPanel.h"

PanelLoan::PanelLoan(TPanel* panel, TWinControl* to, TPoint at)
    : m_panel(panel)
{
    if (m_panel == nullptr)
        return;
    // Read before the move, because SetParent, SetBounds and Show below change all three.
    m_homeParent = m_panel->Parent();
    m_homeBounds = m_panel->BoundsRect();
    m_homeVisible = m_panel->Visible();
    m_panel->SetParent(to);
    m_panel->SetBounds(at.x, at.y, m_homeBounds.Width(), m_homeBounds.Height());
    m_panel->Show();
}

PanelLoan::~PanelLoan()
{
    if (m_panel == nullptr)
        return;
    m_panel->SetParent(m_homeParent);
    m_panel->SetBoundsRect(m_homeBounds);
    m_panel->SetVisible(m_homeVisible);
}
