#include <gtest/gtest.h>

#include <cmath>

#include "files/FieldLines.h"

namespace qem::files {
namespace {

TEST(FieldReader, NumbersInEveryWrittenForm) {
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] = {{"0.5", 0.5f},     {".5", 0.5f},        {"-.25", -0.25f}, {" 12 ", 12.0f},
                          {"1E-05", 1e-5f},  {"1.234568E+07", 12345680.0f},         {"2e3", 2000.0f},
                          {"", 0.0f},        {"#TRUE#", -1.0f},   {"+7", 7.0f},     {"1E-60", 0.0f}};
    for (const Case& c : cases) {
        FieldReader in(std::string(c.text) + "\r\n");
        EXPECT_EQ(in.Single(), c.expected) << c.text;
        EXPECT_TRUE(in.AtEnd()) << c.text;
    }
}

TEST(FieldReader, FieldsOfTheWrongKindOrSizeAreErrors) {
    struct Case {
        const char* text;
        bool asInt;
        ReadFault fault;
    };
    const Case cases[] = {{"abc", false, ReadFault::TypeMismatch},  {"1.2.3", false, ReadFault::TypeMismatch},
                          {"12 m", true, ReadFault::TypeMismatch},   {"32768", true, ReadFault::Overflow},
                          {"-32769", true, ReadFault::Overflow},     {"1E39", false, ReadFault::Overflow},
                          {"1E400", false, ReadFault::Overflow}};
    for (const Case& c : cases) {
        FieldReader in(c.text);
        try {
            if (c.asInt)
                in.Int();
            else
                in.Single();
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ReadError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.text;
        }
    }
}

TEST(FieldReader, NumbersReadInPlaceAsTheirFieldTextReads) {
    // Plain decimals are read straight from the bytes; every other form takes
    // the field's text. Both must give what the text gives, and leave the
    // reader at the next field, whatever ends the number.
    const char* texts[] = {"7",    "-7",      " 12 ",   "\t3\t", "0.5",  "-.25", "5.",     "1234567", "12345678",
                           "0.1",  "1-2",     "12x",    "-",      ".",    "1e3",  "#TRUE#", "",        "-0",
                           "99999", "1234567.5", "32767.5", "-32768.4"};
    for (const char* text : texts) {
        for (const char* end : {",", "\r\n", "\r", "\n"}) {
            const std::string field = text;
            const std::string bytes = field + end + "9" + end;
            double expected = 0;
            bool isNumber = true;
            try {
                expected = FieldNumber(field);
            } catch (const ReadError&) {
                isNumber = false;
            }
            FieldReader asSingle(bytes);
            FieldReader asInt(bytes);
            if (!isNumber) {
                EXPECT_THROW(asSingle.Single(), ReadError) << text;
                EXPECT_THROW(asInt.Int(), ReadError) << text;
                continue;
            }
            EXPECT_EQ(asSingle.Single(), FieldSingle(expected, field)) << text;
            EXPECT_EQ(asSingle.Int(), 9) << text;
            bool intFits = true;
            int16_t expectedInt = 0;
            try {
                expectedInt = FieldInt(expected);
            } catch (const ReadError&) {
                intFits = false;
            }
            if (intFits) {
                EXPECT_EQ(asInt.Int(), expectedInt) << text;
                EXPECT_EQ(asInt.Single(), 9.0f) << text;
            } else {
                EXPECT_THROW(asInt.Int(), ReadError) << text;
            }
        }
    }
    // A number that ends the bytes, with no line end after it.
    FieldReader last("3,42");
    EXPECT_EQ(last.Int(), 3);
    EXPECT_EQ(last.Single(), 42.0f);
    EXPECT_TRUE(last.AtEnd());
}

TEST(FieldReader, IntRoundsHalvesToEven) {
    FieldReader in("2.5,3.5,-2.5,32767.4\r\n");
    EXPECT_EQ(in.Int(), 2);
    EXPECT_EQ(in.Int(), 4);
    EXPECT_EQ(in.Int(), -2);
    EXPECT_EQ(in.Int(), 32767);
}

TEST(FieldReader, FieldsAndLinesInterleave) {
    // A quoted text keeps its commas and blanks; a line read after the last
    // field of a line starts on the next line; after a partial read it takes the rest.
    FieldReader in("\" a, b \",#FALSE#,7\r\nwhole, line \"x\"\r\n1,rest of it\r\n\"ab\"cd,2\r\n");
    EXPECT_EQ(in.Text(), " a, b ");
    EXPECT_EQ(in.Bool(), 0);
    EXPECT_EQ(in.Int(), 7);
    EXPECT_EQ(in.Line(), "whole, line \"x\"");
    EXPECT_EQ(in.Int(), 1);
    EXPECT_EQ(in.Line(), "rest of it");
    EXPECT_EQ(in.Text(), "ab");
    EXPECT_EQ(in.Int(), 2);
    EXPECT_TRUE(in.AtEnd());
}

TEST(FieldReader, ReadingPastTheEndIsAnError) {
    FieldReader in("1\r\n");
    in.Int();
    EXPECT_THROW(in.Int(), ReadError);
    EXPECT_THROW(in.Line(), ReadError);
    EXPECT_THROW(in.SkipLines(1), ReadError);

    // A quoted text ends at its closing quote, on a later line if need be, or
    // runs on to the end of the file.
    FieldReader spanning("\"a\r\nb\",2\r\n\"open\r\n3\r\n");
    EXPECT_EQ(spanning.Text(), "a\r\nb");
    EXPECT_EQ(spanning.Int(), 2);
    try {
        spanning.Text();
        ADD_FAILURE() << "an unterminated text was read";
    } catch (const ReadError& e) {
        EXPECT_EQ(e.fault(), ReadFault::EndOfFile);
    }
}

TEST(FieldReader, TextsComeBackAsUtf8) {
    FieldReader in("R\xC4UME \x80 \xF8\r\n\"\xC4\"\r\n");
    EXPECT_EQ(in.Line(), "RÄUME € ø");
    EXPECT_EQ(in.Text(), "Ä");
}

TEST(FieldWriter, WritesTheFileForms) {
    FieldWriter out;
    out.Int(-3).Single(0.5f).Single(1e-5f).Single(12345678.0f).Bool(-1).Bool(0).Text("a\"b").End();
    out.Line("RÄUME ✓ €");
    out.Text("x\r\ny").Zeros(2).End();
    EXPECT_EQ(out.bytes(), "-3,0.5,1E-05,1.234568E+07,#TRUE#,#FALSE#,\"a'b\"\r\n"
                           "R\xC4UME ? \x80\r\n"
                           "\"x  y\",0,0\r\n");
}

}  // namespace
}  // namespace qem::files
