/*
 * Parses marked-up text and checks the flat result: one entry per visible character, with a style
 * beside it that points into the lists of colours and sprites. Recognised tags vanish into those
 * styles, and whatever does not parse as a tag stays in the text, so nothing a writer typed is
 * silently lost. The UTF-8 tests at the end cover the conversion to and from code points, where
 * bad bytes turn into replacement characters instead of errors.
 */
#include "platform/render/text/RichText.h"

#include "platform/render/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The visible text with each sprite shown as [name] or [name*] when tinted.
std::string Visible(const RichText& rich) {
    std::string out;
    for (size_t i = 0; i < rich.chars.size(); ++i) {
        if (rich.chars[i] == RichText::kSpriteChar) {
            // A sprite takes one character slot, and its style holds the index into the sprite
            // list. A negative index becomes huge in the cast, so at() throws instead of reading
            // out of bounds.
            const auto& sprite = rich.sprites.at(static_cast<size_t>(rich.styles[i].sprite));
            out += "[" + sprite.name + (sprite.tint ? "*" : "") + "]";
        } else {
            out += EncodeUtf8(std::u32string(1, rich.chars[i]));
        }
    }
    return out;
}

struct TagCase {
    const char* input;
    const char* visible;
};

TEST(RichTextTest, ReadsKnownTagsAndShowsEverythingElse) {
    // A tag is all or nothing: a bad digit, a missing percent sign or an unknown attribute leaves
    // the whole tag as text. Closing tags are dropped even when their opening one was rejected or
    // never came, as in the #GG0000 case. A tag may also start inside an unfinished one, so "<a "
    // stays and the colour after it still works.
    const TagCase cases[] = {
        {"plain", "plain"},
        {"<color=#FF0000FF>red</color> and not", "red and not"},
        {"<color=#ff8800>six digits</color>", "six digits"},
        {"<size=50%>small</size>", "small"},
        {"a <sprite name=\"icon_time\" tint=1> b", "a [icon_time*] b"},
        {"<sprite name=\"icon_gold_coin\">", "[icon_gold_coin]"},
        {"<sprite tint=0 name=x>", "[x]"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=50>x", "<size=50>x"},
        {"<sprite>", "<sprite>"},
        {"<sprite name=\"\">", "<sprite name=\"\">"},
        {"<sprite name=\"a\" tint=2>", "<sprite name=\"a\" tint=2>"},
        {"<sprite name=\"a\" colour=1>", "<sprite name=\"a\" colour=1>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"open <color=#FFFFFF", "open <color=#FFFFFF"},
        {"<a <color=#FFFFFF>b", "<a b"},
        {"stray </color></size>end", "stray end"},
        {"<>", "<>"},
        {"tab\there\r\n", "tab here\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Visible(RichText::Parse(c.input)), c.visible) << c.input;
}

TEST(RichTextTest, NestedTagsRestoreTheOuterStyle) {
    // The letters a to f land at indices 0 to 5, which the checks below use. Index -1 means no tag
    // sets the colour and the text's own applies.
    const RichText rich = RichText::Parse("a<color=#FF000080>b<color=#00FF00>c</color>d<size=150%>e</size></color>f");
    ASSERT_EQ(Visible(rich), "abcdef");
    const auto colorOf = [&](size_t i) { return rich.styles[i].color; };
    EXPECT_EQ(colorOf(0), -1);
    ASSERT_GE(colorOf(1), 0);
    // The last two digits are alpha, 0x80 or 128 of 255. Six digits, as on the green tag, mean
    // fully opaque.
    EXPECT_EQ(rich.colors[static_cast<size_t>(colorOf(1))], glm::vec4(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_EQ(rich.colors[static_cast<size_t>(colorOf(2))], glm::vec4(0.f, 1.f, 0.f, 1.f));
    // Closing the green tag returns to the red entry itself, and the size tag around e changes the
    // scale while the colour stays.
    EXPECT_EQ(colorOf(3), colorOf(1));
    EXPECT_EQ(colorOf(4), colorOf(1));
    EXPECT_FLOAT_EQ(rich.styles[4].scale, 1.5f);
    EXPECT_FLOAT_EQ(rich.styles[3].scale, 1.f);
    EXPECT_EQ(colorOf(5), -1);
    EXPECT_FLOAT_EQ(rich.styles[5].scale, 1.f);
}

TEST(RichTextTest, UnclosedTagsLastToTheEndAndSpritesTakeTheColour) {
    const RichText rich = RichText::Parse("<color=#0000FF><size=200%>x<sprite name=\"s\" tint=1>");
    // The letter and the sprite: one slot each, with the tags taking none.
    ASSERT_EQ(rich.chars.size(), 2U);
    EXPECT_FLOAT_EQ(rich.styles[1].scale, 2.f);
    EXPECT_EQ(rich.styles[1].color, rich.styles[0].color);
    EXPECT_GE(rich.styles[1].color, 0);
}

TEST(RichTextTest, TagsOffShowsMarkupAsTyped) {
    // With the flag off even valid tags stay in the text and set no style.
    EXPECT_EQ(Visible(RichText::Parse("<color=#FF0000>x</color>", false)), "<color=#FF0000>x</color>");
}

TEST(RichTextTest, GameMarkupRoundTrips) {
    // As the game's text helpers write it: a coloured, tinted sprite and a sized value.
    const RichText rich =
        RichText::Parse("Lasts <color=#FFB02EFF><sprite name=\"icon_time\" tint=1></color> <size=120%>5</size>s");
    EXPECT_EQ(Visible(rich), "Lasts [icon_time*] 5s");
}

struct Utf8Case {
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    // A cut-off sequence becomes one mark for all its bytes, while a forbidden lead byte is
    // rejected alone and the bytes after it are judged afresh. The last case passes its length
    // because a plain literal would end at the zero byte.
    const Utf8Case cases[] = {
        {"abc", U"abc"},
        {"\xD0\x96\xD1\x91", U"Жё"},
        {"\xE2\x96\xB2\xE2\x96\xBC", U"▲▼"},
        {"\xF0\x9F\x94\xA5", U"\U0001F525"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},    // overlong: lead rejected, stray continuation too
        {"\xE2\x96", U"\uFFFD"},          // truncated at the end
        {"\xE2\x96z", U"\uFFFDz"},        // truncated before a letter keeps the letter
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond U+10FFFF
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
    // Covers the two, three and four byte forms in one string.
    EXPECT_EQ(EncodeUtf8(U"Жё▲\U0001F525"), "\xD0\x96\xD1\x91\xE2\x96\xB2\xF0\x9F\x94\xA5");
}

}  // namespace
}  // namespace platform
