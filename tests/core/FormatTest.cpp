/*
 * Pins the number formatting and parsing routines of core/Format down to exact strings. It covers
 * fixed-width output that drops decimals one by one and falls back to "#", and the two-term
 * evaluator for typed input. It also covers number text at seven and fifteen significant digits,
 * leading-number and typed-box conversion, the rounding helpers and file-number parsing. Most
 * tests are tables of input and expected text checked in a loop, with the input in the failure
 * message. The last test changes the process numeric locale to show that every routine keeps "."
 * as the decimal point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "core/Arithmetic.h"
#include "core/Format.h"

namespace qem {
namespace {

// One FormatFixed row: the value written to width w with d decimals, and the exact text it must
// give.
struct FixedCase {
    float value;
    int w, d;
    const char* expected;
};

TEST(FormatFixed, WorkedExamples) {
    const FixedCase cases[] = {
        {3.14159f, 6, 2, "  3.14"}, {1234.5f, 6, 2, "1234.5"}, {123456.f, 6, 2, "123456"},
        {1234567.f, 6, 2, "######"}, {-99.994f, 6, 2, "-99.99"}, {-100.f, 6, 2, "-100.0"},
        {0.f, 4, 0, "   0"},        {9999.5f, 4, 0, "####"},   {9999.4f, 4, 0, "9999"},
        {-999.5f, 4, 0, "####"},     {-999.4f, 4, 0, "-999"},   {2.5f, 3, 0, "  3"},
        {-2.5f, 3, 0, " -3"},        {0.125f, 5, 2, " 0.13"},   {0.315f, 5, 2, " 0.32"},
        {7 * 0.045f, 5, 2, " 0.32"}, {-0.0154f, 6, 0, "    -0"}, {-0.001f, 6, 2, " -0.00"},
        {0.12499999f, 5, 2, " 0.13"}, {0.f, 5, 2, " 0.00"},     {12345678.f, 9, 0, " 12345680"},
        {0.0001234f, 8, 6, "0.000123"}, {999.99945f, 7, 3, "1000.00"}, {9999.9995f, 4, 0, "####"},   {12345678901.f, 10, 0, "##########"}, {12345678901.f, 12, 0, " 12345680000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.w, c.d), c.expected) << c.value;
}

// Worked bounds for w=4, d=1. The upper bound is 10^2 - 0.05 = 99.95, so 99.95 no longer fits one
// decimal and prints " 100". The lower bound is 0.05 - 10^1 = -9.95, so -9.95 drops to " -10".
TEST(FormatFixed, ThresholdsLowerTheDecimalsOneByOne) {
    const FixedCase cases[] = {
        // upper bound 10^(w-d-1) - 0.5/10^d, compared in single precision
        {99.94f, 4, 1, "99.9"}, {99.95f, 4, 1, " 100"},
        // lower bound 0.5/10^d - 10^(w-d-2): the minus sign takes a column
        {-9.94f, 4, 1, "-9.9"}, {-9.95f, 4, 1, " -10"},
        {0.995f, 4, 2, "1.00"}, {9.995f, 4, 2, "10.0"},
        {0.5f, 3, 1, "0.5"},    {-0.5f, 4, 1, "-0.5"},
        {9.5f, 1, 0, "#"},      {-0.4f, 1, 0, "0"},  // "-0" keeps its last character
        {99999.5f, 5, 0, "#####"}, {-9999.5f, 5, 0, "#####"}, {-9999.4f, 5, 0, "-9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.w, c.d), c.expected) << c.value << " " << c.w << "." << c.d;
}

// The optional last argument receives the decimals actually used: 1 here, after 2 did not fit in
// six columns.
TEST(FormatFixed, ReportsLoweredDecimals) {
    int used = -1;
    EXPECT_EQ(FormatFixed(1234.5f, 6, 2, &used), "1234.5");
    EXPECT_EQ(used, 1);
}

// The table shows that "x" multiplies but "X" does not, and that a leading minus is a sign while
// "2*-3" and parentheses are rejected. Division by zero gives "0". Results are rounded to p
// decimals without trailing zeros, so 4.5 + 1.25 = 5.75 gives "5.8" at p=1. "-" is searched before
// "+": "3-4+2" gives 1, but "3+4-2" fails because its head "3+4" is not a number.
TEST(EvalInput, WorkedExamples) {
    struct Case {
        const char* in;
        int p;
        const char* out;
    };
    const Case cases[] = {
        {"3.5", 2, "3.5"}, {"2x3", 2, "6"},   {"12/0", 2, "0"},  {"3-4+2", 2, "1"},
        {"3+4-2", 2, ""},  {"-5", 2, "-5"},   {"2*-3", 2, ""},   {"(2)", 2, ""},
        {"4.5 + 1.25", 1, "5.8"}, {"7x", 2, ""}, {"x7", 2, ""}, {"  1/3", 2, "0.33"},
        {"", 2, ""},       {"1+2+3", 0, "6"}, {"2X3", 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EvalInput(c.in, c.p), c.out) << c.in;
}

// Near zero the rounding decides the sign. -0.004 at p=2 gives Floor(-0.4 + 0.5) = 0 and prints
// "0" with no minus. -0.006 gives Floor(-0.6 + 0.5) = -1, which prints "-0.01".
TEST(EvalInput, OperatorSearchAndRounding) {
    struct Case {
        const char* in;
        int p;
        const char* out;
    };
    const Case cases[] = {
        {"3 - 2", 2, "1"},      // blanks around a number are ignored
        {"1-2-3", 2, "-4"},     // second operator found after the first
        {"2x3+1", 2, "7"},      {"6/4-1", 2, "0.5"},
        {"1+-2", 2, ""},        // "-" wins: head "1+" is no number
        {"3--4", 2, ""},        // empty second term
        {"5-", 2, ""},          {"-", 2, ""},
        {"1+2+3+4", 2, ""},     // only two further terms: "3+4" is no number
        {"1e5", 2, "100000"},   {"1E-5", 2, ""},  // the "-" of the exponent is an operator
        {"2.5", 0, "3"},        {"-2.5", 0, "-2"}, {"-2.6", 0, "-3"},  // Floor(x + 0.5)
        {"-0.004", 2, "0"},     {"-0.006", 2, "-0.01"},
        {"2.675", 2, "2.68"},   {"1/3", 4, "0.3333"},
        {"123456789012.345678", 3, "123456789012.346"},  // 15-digit number text
        {"          -5", 2, "-5"},   // ten leading blanks are removed
        {"           -5", 2, ""},    // the eleventh stays: its "-" is then an operator
        {"1,5", 2, ""},         {"0x10", 2, "0"},  // "x" multiplies: 0 times 10
    };
    for (const auto& c : cases) EXPECT_EQ(EvalInput(c.in, c.p), c.out) << "[" << c.in << "]";
}

// EvalTerm takes one operator with a number on each side, and blanks around the numbers are
// allowed. Text with no operator gives the empty string.
TEST(EvalTerm, OperatorPrecedenceOfSearch) {
    EXPECT_EQ(EvalTerm("6/2*3"), "");   // "/" found last wins: left "6" right "2*3"
    EXPECT_EQ(EvalTerm("6*2"), "12");
    EXPECT_EQ(EvalTerm(" 1.5 x 2 "), "3");
    EXPECT_EQ(EvalTerm("abc"), "");
}

// NumberText keeps up to seven significant digits and NumberTextDouble fifteen, with no trailing
// zeros and a leading "0" before the point. Magnitudes from 0.0001 up to 9999999 print plainly,
// while 0.00001 and 1e7 switch to exponent form with a sign and two digits. SignedNumberText puts
// a blank where a non-negative value has no minus.
TEST(NumberText, SevenAndFifteenDigits) {
    EXPECT_EQ(NumberText(0.5f), "0.5");
    EXPECT_EQ(NumberText(21.f), "21");
    EXPECT_EQ(NumberText(1.f / 3.f), "0.3333333");
    EXPECT_EQ(NumberText(0.00001f), "1E-05");
    EXPECT_EQ(NumberText(12345678.f), "1.234568E+07");
    EXPECT_EQ(NumberText(-0.25f), "-0.25");
    EXPECT_EQ(NumberText(0.f), "0");
    EXPECT_EQ(NumberText(1e20f), "1E+20");
    EXPECT_EQ(NumberText(-1.5e-7f), "-1.5E-07");
    EXPECT_EQ(NumberText(1234567.f), "1234567");
    EXPECT_EQ(NumberText(0.0001f), "0.0001");
    EXPECT_EQ(NumberTextDouble(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(SignedNumberText(12), " 12");
    EXPECT_EQ(SignedNumberText(-3), "-3");
    EXPECT_EQ(SignedNumberText(0), " 0");
    EXPECT_EQ(NumberText(-0.5f), "-0.5");
    EXPECT_EQ(NumberText(0.00011f), "0.00011");
    EXPECT_EQ(NumberText(1e7f), "1E+07");
    EXPECT_EQ(NumberText(9999999.f), "9999999");
    EXPECT_EQ(NumberTextDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberTextDouble(1e15), "1E+15");
    EXPECT_EQ(NumberTextDouble(0.1 + 0.2), "0.3");
}

// PlainNumber puts a blank in front of a non-negative value and always one after it, and drops the
// zero before the point.
TEST(PlainNumber, BlanksAndNoLeadingZero) {
    EXPECT_EQ(PlainNumber(35), " 35 ");
    EXPECT_EQ(PlainNumber(0.5), " .5 ");
    EXPECT_EQ(PlainNumber(0.25), " .25 ");
    EXPECT_EQ(PlainNumber(-0.5), "-.5 ");
    EXPECT_EQ(PlainNumber(0), " 0 ");
}

// RoundInt rounds halves to even (2.5 to 2, 3.5 to 4, -2.5 to -2) and throws once the rounded
// value leaves int16: 32767.6 rounds to 32768. LeadingNumber reads the longest number after
// leading blanks and gives 0 when none starts there. A comma or inner blank ends the number, and
// an "e" counts only when digits follow it, so "7e" is 7.
TEST(Conversions, FloorRoundIntLeadingNumber) {
    EXPECT_EQ(Floor(-2.5), -3);
    EXPECT_EQ(RoundInt(2.5), 2);
    EXPECT_EQ(RoundInt(3.5), 4);
    EXPECT_EQ(RoundInt(-2.5), -2);
    EXPECT_EQ(RoundInt(32767.4), 32767);
    EXPECT_THROW(RoundInt(32767.6), ArithmeticError);
    EXPECT_THROW(RoundInt(-32769), ArithmeticError);
    EXPECT_EQ(LeadingNumber("12 m"), 12);
    EXPECT_EQ(LeadingNumber("-54"), -54);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber("  3.5x"), 3.5);
    EXPECT_EQ(LeadingNumber(".5"), 0.5);
    EXPECT_EQ(LeadingNumber("1e3"), 1000);
    EXPECT_EQ(LeadingNumber("7e"), 7);
    EXPECT_EQ(LeadingNumber("+3"), 3);
    EXPECT_EQ(LeadingNumber("  -.5"), -0.5);
    EXPECT_EQ(LeadingNumber("- 5"), 0);
    EXPECT_EQ(LeadingNumber("1 2"), 1);
    EXPECT_EQ(LeadingNumber("1,5"), 1);
    EXPECT_EQ(LeadingNumber("1.e2 m"), 100);
    EXPECT_EQ(LeadingNumber("2E-1x"), 0.2);
    EXPECT_EQ(LeadingNumber(""), 0);
}

// A typed whole-number box keeps its value for a number too large for it, an
// exponent past the range of a double included; too small is 0.
TEST(Conversions, TypedBoxValueKeepsThePreviousValueForHugeNumbers) {
    struct Case {
        const char* text;
        double leading;
        int16_t box;  // previous 7, limit 32000
    };
    const double inf = std::numeric_limits<double>::infinity();
    // TypedLeadingNumber returns an infinity for an overflowing exponent and 0 for an underflowing
    // one. TypedBoxValue cuts toward zero ("12.5" to 12) and keeps the previous 7 once the
    // magnitude reaches 32000 in either sign.
    const Case cases[] = {
        {"452 m", 452, 452},     {"12.5", 12.5, 12},       {"31999.4", 31999.4, 31999}, {"32000", 32000, 7},
        {"-32000", -32000, 7},   {"1e400", inf, 7},        {"-2.5E+999 m", -inf, 7},    {"1e-400", 0, 0},
        {"0e400", 0, 0},         {"e400", 0, 0},           {"abc", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedLeadingNumber(c.text), c.leading) << c.text;
        EXPECT_EQ(TypedBoxValue(c.text, 7), c.box) << c.text;
    }
    // Unlike TypedLeadingNumber, the plain LeadingNumber gives 0 for an exponent beyond a double.
    EXPECT_EQ(LeadingNumber("1e400"), 0);
    // The third argument sets the limit: under 32700, 32699 is taken, though the limit of 32000
    // above would keep 7.
    EXPECT_EQ(TypedBoxValue("32699", 7, 32700), 32699);
    EXPECT_EQ(TypedBoxValue("1e400", 7, 32700), 7);
}

TEST(Conversions, MinMaxTakeSecondOnTie) {
    EXPECT_EQ(MinOf(3, 2, 5), 2);
    EXPECT_EQ(MaxOf(3, 2, 5), 5);
    EXPECT_TRUE(std::signbit(MinOf(0.0f, -0.0f)));  // tie: the second value
    EXPECT_TRUE(std::signbit(MaxOf(0.0f, -0.0f)));  // tie: the second value
    EXPECT_FALSE(std::signbit(MinOf(0.0f, -0.0f, 0.0f)));  // then a tie with the third: the third
    EXPECT_TRUE(std::signbit(MaxOf(-1.0f, 0.0f, -0.0f)));
}

// Each part gets two digits with a leading zero; the year is written in full.
TEST(Dates, LeadingZeros) {
    EXPECT_EQ(TimeText(7, 5), "07:05");
    EXPECT_EQ(DateText(1, 2, 2026), "01.02.2026");
}

// ParseNumber reports success in its return value and the number through the reference. It accepts
// a leading point, a signed exponent and surrounding blanks. It rejects a comma, empty text and
// text that starts with the exponent letter.
TEST(ParseNumber, FileForms) {
    double v = 0;
    EXPECT_TRUE(ParseNumber(".5", v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(ParseNumber("-1.5E-03", v));
    EXPECT_DOUBLE_EQ(v, -0.0015);
    EXPECT_TRUE(ParseNumber(" 12 ", v));
    EXPECT_FALSE(ParseNumber("1,5", v));
    EXPECT_FALSE(ParseNumber("", v));
    EXPECT_FALSE(ParseNumber("E5", v));
}

}  // namespace
}  // namespace qem

namespace qem {
namespace {

// Locales with a comma as decimal separator must not change parsing or output. If one is missing,
// the saved locale is restored before skipping so that later tests in the process still run under
// it.
TEST(ParseNumber, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so its text is copied
    // before the locale changes.
    const std::string saved = old ? old : "C";
    for (const char* name : {"de_DE.UTF-8", "de_CH.UTF-8", "fr_FR.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, name)) {
            std::setlocale(LC_NUMERIC, saved.c_str());
            GTEST_SKIP() << name << " is not installed here (scripts/ensure-deps.sh generates it)";
        }
        double v = 0;
        EXPECT_TRUE(ParseNumber("1.5", v)) << name;
        EXPECT_EQ(v, 1.5) << name;
        EXPECT_FALSE(ParseNumber("1,5", v)) << name;
        EXPECT_EQ(LeadingNumber("2.25 m"), 2.25) << name;
        EXPECT_EQ(LeadingNumber("2,25 m"), 2.0) << name;
        EXPECT_EQ(NumberText(0.5f), "0.5") << name;
        EXPECT_EQ(FormatFixed(3.25f, 5, 2), " 3.25") << name;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace qem
