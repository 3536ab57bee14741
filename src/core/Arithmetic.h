#pragma once
// C++ does not raise on a division by zero, a negative base to a fractional
// power or the log of a non-positive number; it quietly yields inf or NaN.
// Calculations and reports use these checked operations instead, so that such
// a failure ends the operation with "Fehler " and a description and never
// lands in a stored field.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Language.h"

namespace qem {

enum class ArithmeticFault { DivisionByZero, Overflow, InvalidArgument };

class ArithmeticError : public std::runtime_error {
public:
    explicit ArithmeticError(ArithmeticFault fault);
    ArithmeticFault fault() const { return fault_; }
    // The failure's description, as shown after "Fehler ".
    std::string description(Language lang) const;

private:
    ArithmeticFault fault_;
};

// "Fehler " followed by the description: the message box text of a failure.
std::string ArithmeticFailureMessage(const ArithmeticError& e, Language lang);

// a / b; throws on b == 0.
double Div(double a, double b);
// base ^ exponent; throws for a negative base with a fractional exponent, 0 to a
// negative power, and a result that is not finite.
double Pow(double base, double exponent);
// Natural logarithm; throws for x <= 0.
double Log(double x);
// Square root; throws for x < 0.
double Sqrt(double x);
// Throws when x is NaN or infinite (overflow of an intermediate value).
double Finite(double x);
// x stored in a single; throws when it does not fit.
float ToSingle(double x);
// a + b as int16; throws ArithmeticError (Overflow) outside -32768..32767.
int16_t AddInt16(int16_t a, long b);

}  // namespace qem
