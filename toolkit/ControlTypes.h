#pragma once
// The small vocabulary shared by controls and forms: event signatures, alignment,
// anchors, cursors and modal results.

#include "toolkit/Keys.h"
#include "toolkit/Types.h"

#include <functional>

class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;
/// x, y are in the sender's client coordinates.
using TMouseEvent
    = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
/// Setting key to 0 consumes the key: nothing further happens with it.
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
/// key is the CP1250 character; setting it to 0 consumes it.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

/// How a control places itself in its parent's client area. alCustom and alNone leave
/// the bounds as set; the others take an edge (or all) of what is left.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
/// Kept as set; the toolkit does not move anchored controls on resize.
using TAnchors = unsigned;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1; ///< the pointer is hidden
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crHandPoint = -21;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
