#pragma once

/// One member of a shift state.
enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
    /// A mouse event the window system made of a touch (the touch itself also arrives).
    ssTouch = 1u << 7,
};

/// The modifier keys and mouse buttons held during an input event.
/// AltGr arrives as ssCtrl + ssAlt, as on Windows.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftStateFlag flag)
        : m_bits(flag)
    {
    }
    static constexpr TShiftState FromBits(unsigned bits)
    {
        TShiftState s;
        s.m_bits = bits;
        return s;
    }

    constexpr bool Contains(TShiftStateFlag flag) const { return (m_bits & flag) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr unsigned Bits() const { return m_bits; }

    /// Adds a member (as the C++ toolkits' set type does: `TShiftState() << ssShift`).
    constexpr TShiftState& operator<<(TShiftStateFlag flag)
    {
        m_bits |= flag;
        return *this;
    }
    /// Removes a member.
    constexpr TShiftState& operator>>(TShiftStateFlag flag)
    {
        m_bits &= ~unsigned(flag);
        return *this;
    }
    constexpr TShiftState operator|(TShiftState other) const { return FromBits(m_bits | other.m_bits); }
    constexpr TShiftState operator&(TShiftState other) const { return FromBits(m_bits & other.m_bits); }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    unsigned m_bits { 0 };
};

constexpr TShiftState operator|(TShiftStateFlag a, TShiftStateFlag b)
{
    return TShiftState::FromBits(unsigned(a) | unsigned(b));
}
