#pragma once

#include "toolkit/TCustomControl.h"

#include <functional>

class TTimer;

enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

/// A pair of arrow buttons that steps Position by Increment within Min..Max (or wraps round
/// with Wrap). With an Associate (usually an edit box) the associate shows the position, and
/// a position typed there counts: Position reads the associate's text when it is a whole
/// number within range. Holding a button repeats; Up and Down in an associated edit box step
/// too. The control keeps the bounds it is given: it does not move next to its associate.
class TUpDown : public TCustomControl {
public:
    /// 17 x 25, vertical, range 0..100, position 0, increment 1.
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    /// Not owned. An edit box tells the up-down when it goes away.
    TWinControl* Associate() const { return m_associate; }
    /// Links the control and shows the position in it.
    void SetAssociate(TWinControl* associate);

    int Min() const { return m_min; }
    void SetMin(int min) { m_min = min; }
    int Max() const { return m_max; }
    void SetMax(int max) { m_max = max; }
    /// The associate's number when it holds a whole one in range (which then becomes the
    /// position), else the last valid position.
    int Position() const;
    /// Clamped into Min..Max; the associate shows the result.
    void SetPosition(int position);
    int Increment() const { return m_increment; }
    void SetIncrement(int increment) { m_increment = increment; }
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    bool ArrowKeys() const { return m_arrowKeys; }
    void SetArrowKeys(bool arrowKeys) { m_arrowKeys = arrowKeys; }
    TUDOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TUDOrientation orientation);

    /// One step as a press of `button` does: moves the position, updates the associate, then
    /// runs OnClick (also at a limit, where the position stays).
    void Step(TUDBtnType button);

    /// Runs after every step, with the button that was pressed.
    TUDClickEvent OnClick;

    /// The press works on mouse-down; releasing the button is not a second click.
    void Click() override { }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    /// Toolkit-internal: the associated edit box is being destroyed.
    void AssociateDestroyed() { m_associate = nullptr; }

protected:
    void Paint() override;

private:
    TUDBtnType ButtonAt(int x, int y) const;
    void ShowPosition();
    void Repeat();

    TWinControl* m_associate { nullptr };
    int m_min { 0 };
    int m_max { 100 };
    mutable int m_position { 0 };
    int m_increment { 1 };
    bool m_wrap { false };
    bool m_arrowKeys { true };
    TUDOrientation m_orientation { udVertical };
    bool m_held { false };
    TUDBtnType m_heldButton { btNext };
    TTimer* m_repeat { nullptr };
};
