/*
 * Checks the text helpers: conversion between UTF-8 and the single-byte CP1252 encoding in both
 * directions, and the padding, cutting and trimming functions that count characters rather than
 * bytes. The conversion tests expect one output byte per character, a lossy flag raised only when
 * something could not be converted, and '?' in place of each unconvertible or broken sequence. The
 * width tests expect the appending forms to add exactly what the returning forms produce.
 */
#include <gtest/gtest.h>

#include "core/Text.h"

namespace qem {
namespace {

TEST(Cp1252, RoundTripOfTheLettersInUse) {
    const std::string utf8 = "RÄUME ø Ø é € ü ß Œ ™ «»";
    // Starting the flag at true shows that the conversion clears it, not merely that it leaves it
    // alone.
    bool lossy = true;
    const std::string bytes = Utf8ToCp1252(utf8, &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(bytes.size(), TextLength(utf8));  // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xC4);  // Ä
    // Twelve characters precede the euro sign (R, Ä, U, M, E and the spaces, ø, Ø and é between
    // them), so at one byte each it lands at index 12.
    EXPECT_EQ(static_cast<unsigned char>(bytes[12]), 0x80);  // €
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    // Byte 0 is left out; each of the other 255 values must come back unchanged after going to
    // UTF-8 and back.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    bool lossy = false;
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x88\x9A" "b", &lossy), "a?b");  // square root sign
    EXPECT_TRUE(lossy);
    // A lead byte cut off at the end of the input still yields exactly one '?'.
    EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");  // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "y"), "?y");
}

TEST(TextWidth, CountsCharactersNotBytes) {
    EXPECT_EQ(TextLength("Bäder"), 5u);
    EXPECT_EQ(PadRight("Bäder", 7), "Bäder  ");
    // A text longer than the width is cut, so PadRight always yields exactly n characters.
    EXPECT_EQ(PadRight("Küche und Essplatz", 5), "Küche");
    EXPECT_EQ(PadLeft("ø", 3), "  ø");
    // PadLeft cuts from the front and keeps the rightmost characters.
    EXPECT_EQ(PadLeft("12345", 3), "345");
    EXPECT_EQ(TextLeft("ÄÖÜ", 2), "ÄÖ");
    EXPECT_EQ(TextRight("ÄÖÜ", 2), "ÖÜ");
    EXPECT_EQ(TextMid("aÄbÖc", 1, 3), "ÄbÖ");
    // A start beyond the end gives an empty result rather than failing.
    EXPECT_EQ(TextMid("aÄb", 5), "");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("   "), "");
}

// The appending forms continue a line and cut and count exactly as TextLeft,
// TextLength and PadRight do, a stray continuation byte included.
TEST(TextWidth, AppendingFormsMatchTheTextForms) {
    for (const std::string_view text : {"", "Bäder", "Küche und Essplatz", "\x80" "ab", "a\xC3"}) {
        for (const std::size_t n : {0u, 2u, 5u, 9u}) {
            std::string line = "R1 ";
            // AppendTextLeft returns the number of characters it appended, not the number of
            // bytes.
            EXPECT_EQ(AppendTextLeft(line, text, n), TextLength(TextLeft(text, n)));
            EXPECT_EQ(line, "R1 " + TextLeft(text, n));
            std::string padded = "R1 ";
            AppendPadRight(padded, text, n);
            EXPECT_EQ(padded, "R1 " + PadRight(text, n));
        }
    }
    std::string line = "x";
    AppendPadRight(line, "Küche und Essplatz", 5);
    EXPECT_EQ(line, "xKüche");
    // The stray continuation byte counts as one character of width, so only one more character
    // fits before the padding.
    EXPECT_EQ(PadRight("\x80" "ab", 2), "\x80" "a ");
}

}  // namespace
}  // namespace qem
