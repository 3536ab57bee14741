#pragma once
// Number <-> text rules shared by every screen, list, file and report.

#include <cstdint>
#include <string>
#include <string_view>

namespace qem {

// Right-aligned number in a column of exactly w characters, d decimals; drops
// decimals until the value fits, else w "#" (at most 10). When `decimalsUsed`
// is given it receives the decimals finally used (callers that pass their
// decimals on rely on the lowering).
std::string FormatFixed(float value, int w, int d, int* decimalsUsed = nullptr);

// The small arithmetic accepted in numeric boxes: up to three terms joined by
// "+"/"-", each term one product or quotient. Result rounded to p decimals as
// number text; empty text when the input is not accepted.
std::string EvalInput(std::string_view text, int p);

// One product ("*" or "x") or quotient ("/", a divisor of 0 gives 0) as number
// text; empty text when not accepted.
std::string EvalTerm(std::string_view text);

// On a tie the second value is taken (matters only for -0 / 0).
float MinOf(float a, float b);
float MinOf(float a, float b, float c);
float MaxOf(float a, float b);
float MaxOf(float a, float b, float c);

// Largest integer not greater than x.
double Floor(double x);

// Nearest integer, exact halves to the even neighbour. Throws ArithmeticError
// (Overflow) for a result outside -32768..32767.
int16_t RoundInt(double x);

// The longest leading part of the text that reads as a decimal number
// (leading blanks skipped, "." as decimal point, optional exponent); 0 if none.
double LeadingNumber(std::string_view text);

// The same for a typed box that judges the number's size: a leading number
// whose exponent runs past the range of a double ("1e400") is infinite with its
// sign, where LeadingNumber reads it as 0.
double TypedLeadingNumber(std::string_view text);

// Which numbers a typed whole-number box takes; any other keeps its value.
struct TypedNumberPolicy {
    double below = 32000;        // taken below this
    double lowest = -32000;      // taken above this, or from it on when `lowestTaken`
    bool lowestTaken = false;
    bool hugeReadsAsZero = false;  // "1e400" reads as 0 (LeadingNumber) instead of being too large

    // Magnitude below `limit`, an overflowing "1e400" refused: the fields of
    // the basics, zone and room screens and the settings.
    constexpr TypedNumberPolicy(double limit = 32000) : below(limit), lowest(-limit) {}
    // Below `limit`, negative numbers as far as 16 bits hold them, "1e400"
    // read as 0: the print range and the catalogue editor.
    static constexpr TypedNumberPolicy DownToInt16(double limit) {
        TypedNumberPolicy p(limit);
        p.lowest = -32768.5;
        p.lowestTaken = true;
        p.hugeReadsAsZero = true;
        return p;
    }
};

// A typed whole-number box: RoundInt of the text's leading number when the
// policy takes it, else `previous`.
int16_t TypedBoxValue(std::string_view text, int16_t previous, const TypedNumberPolicy& policy = {});

enum class NumberRead { Ok, NotANumber, OutOfRange };

// Reads a text that must be exactly one decimal number (no blanks): optional
// sign, digits with an optional "." (leading zero optional), optional exponent.
// A value too small for a double reads as 0; one too large is OutOfRange.
// Independent of the process locale.
NumberRead ReadDecimal(std::string_view text, double& value);

// Reads a whole text as a number (blanks around it ignored, "." decimal point,
// leading zero optional, exponent form accepted). False when it is not one.
bool ParseNumber(std::string_view text, double& value);

// Number text of a single value: 7 significant digits, no trailing zeros,
// "0.5", "21", "1E-05", "1.234568E+07".
std::string NumberText(float value);
// The same with 15 significant digits, for double-precision values.
std::string NumberTextDouble(double value);

// Number text with one leading blank when the value is not negative.
std::string SignedNumberText(double value);

// "hh:mm" and "dd.mm.yyyy".
std::string TimeText(int hour, int minute);
std::string DateText(int day, int month, int year);

// A printed number: a leading blank for the sign (or "-"), no zero before the
// point (0.5 prints as " .5"), and one trailing blank.
std::string PlainNumber(double value, bool singlePrecision = true);

}  // namespace qem
