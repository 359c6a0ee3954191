#pragma once
// The number of difficulty levels, which the material loader, the draw, the settings panel's
// level spinner and the host's progress chart must agree on. It lives this low because the
// settings panel sees nothing of the material model.

/// The levels of difficulty: the material's categories 0 to 22 are levels 1 to 23, and the
/// thematic sets follow them.
constexpr int kMaterialLevels = 23;
