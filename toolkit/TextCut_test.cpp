/*
 * Checks CutToWidth for both text codes and both cut ends, by measuring each sample text and
 * cutting it to several fractions of its full width. Each result is split into ellipsis and kept
 * text, which must be an untouched beginning or end of the original.
 */
#include "toolkit/TextCut.h"

#include "toolkit/SysUtils.h"
#include "toolkit/TCanvas.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>

TEST(TextCut, KeepsWhatFitsAndCutsWholeCharactersAtTheChosenEnd)
{
    TCanvas canvas;
    canvas.Font().SetName("Arial");
    canvas.Font().SetHeight(-13);
    std::string const polish = "Apteka przy ulicy Źródlanej, zaraz za żółtym kioskiem";
    struct Case {
        const char* name;
        std::string text;
        TextCode code;
        CutEnd end;
    };
    Case const cases[] = {
        { "CP1250 tail", Utf8ToCp1250(polish), TextCode::Cp1250, CutEnd::Tail },
        { "UTF-8 tail", polish, TextCode::Utf8, CutEnd::Tail },
        { "UTF-8 head", "/home/terapeuta/Obrazy/фотографії/бабуся_на_дачі", TextCode::Utf8, CutEnd::Head },
    };
    std::string const ellipsis[] = { "\x85", "\u2026" };
    for (Case const& c : cases) {
        // The bool serves as the index: false picks the single CP1250 byte, true the UTF-8 form.
        std::string const& dots = ellipsis[c.code == TextCode::Utf8];
        int const full = canvas.TextWidth(c.text, c.code);
        EXPECT_EQ(CutToWidth(canvas, c.text, full, c.code, c.end), c.text) << c.name << ": it fits as it is";
        // One pixel short forces the smallest cut, while 0 leaves no room even for the ellipsis.
        for (int room : { full - 1, full / 2, full / 5, 0 }) {
            SCOPED_TRACE(std::string(c.name) + ", room " + std::to_string(room));
            std::string const cut = CutToWidth(canvas, c.text, room, c.code, c.end);
            // With room 0 the ellipsis comes back alone and is wider than the room, so the width
            // is not checked.
            EXPECT_TRUE(room == 0 || canvas.TextWidth(cut, c.code) <= room);
            std::string const kept
                = c.end == CutEnd::Tail ? cut.substr(0, cut.size() - dots.size()) : cut.substr(dots.size());
            if (c.end == CutEnd::Tail) {
                EXPECT_EQ(cut.substr(kept.size()), dots);
                // rfind with position 0 can match only at the start, which makes this a prefix
                // test.
                EXPECT_EQ(c.text.rfind(kept, 0), 0u) << "the beginning stays";
            } else {
                EXPECT_EQ(cut.substr(0, dots.size()), dots);
                EXPECT_EQ(c.text.substr(c.text.size() - kept.size()), kept) << "the end stays";
            }
            if (c.code == TextCode::Utf8)
                EXPECT_TRUE(g_utf8_validate(cut.data(), gssize(cut.size()), nullptr))
                    << "no character cut in two";
            // Guards against cutting too much: for a room of 200 the result must be wider than
            // 150.
            if (room == full / 2)
                EXPECT_GT(canvas.TextWidth(cut, c.code), room * 3 / 4) << "no more cut away than needed";
        }
    }
}
