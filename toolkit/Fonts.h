#pragma once
// The pinned font mapping: the family names the exercise asks for resolve to free fonts
// with the same metrics, whatever the machine's own fontconfig set-up says.

/// Loads the toolkit's fontconfig rules on top of the system configuration and makes the
/// result current: Arial -> Liberation Sans, Verdana -> DejaVu Sans, MS Sans Serif ->
/// Liberation Sans. Must run before Pango creates its font map; safe to call repeatedly
/// (only the first call does anything). Returns false when fontconfig could not be set up.
bool PinFonts();

/// The family fontconfig picks for `family` now (for tests and diagnostics); empty when it
/// picks none. The text is the function's own and stays valid until its next call on the
/// same thread.
const char* ResolvedFontFamily(const char* family);
