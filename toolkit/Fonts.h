#pragma once
// The pinned font mapping: the family names the exercise asks for resolve to free fonts
// with the same metrics, whatever the machine's own fontconfig set-up says.

/// Makes current a fontconfig configuration of the toolkit's rules and only the font files
/// they pin: Arial -> Liberation Sans, Verdana -> DejaVu Sans, MS Sans Serif -> Liberation
/// Sans, any other family (and any glyph the font lacks) -> DejaVu Sans. No folder of the
/// system is scanned, so a cold font cache costs nothing. A machine without the pinned files
/// gets the rules on top of its own configuration instead. Must run before Pango creates its
/// font map; safe to call repeatedly (only the first call does anything). Returns false when
/// fontconfig could not be set up.
bool PinFonts();

/// The family fontconfig picks for `family` now (for tests and diagnostics); empty when it
/// picks none. The text is the function's own and stays valid until its next call on the
/// same thread.
const char* ResolvedFontFamily(const char* family);
