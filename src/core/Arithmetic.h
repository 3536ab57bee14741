#pragma once
// C++ does not raise on a division by zero, a negative base to a fractional
// power or the log of a non-positive number; it quietly yields inf or NaN.
// Calculations and reports use these checked operations instead, so that such
// a failure ends the operation with "Fehler " and a description and never
// lands in a stored field.
//
// The operations are inline: the room calculation performs them by the
// hundred per room, and a call each would cost more than the arithmetic. Only
// the throwing is out of line.

#include <cmath>
#include <cstdint>
#include <limits>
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

// Throws ArithmeticError(fault).
[[noreturn, gnu::cold]] void ThrowArithmetic(ArithmeticFault fault);

// Throws when x is NaN or infinite (overflow of an intermediate value).
inline double Finite(double x) {
    if (std::isnan(x)) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::InvalidArgument);
    if (std::isinf(x)) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::Overflow);
    return x;
}

// a / b; throws on b == 0.
inline double Div(double a, double b) {
    if (b == 0) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::DivisionByZero);
    return Finite(a / b);
}

// base ^ exponent; throws for a negative base with a fractional exponent, 0 to a
// negative power, and a result that is not finite.
inline double Pow(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent)) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::InvalidArgument);
    if (base == 0 && exponent < 0) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::DivisionByZero);
    return Finite(std::pow(base, exponent));
}

// Natural logarithm; throws for x <= 0.
inline double Log(double x) {
    if (!(x > 0)) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::InvalidArgument);
    return std::log(x);
}

// Square root; throws for x < 0.
inline double Sqrt(double x) {
    if (x < 0 || std::isnan(x)) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::InvalidArgument);
    return std::sqrt(x);
}

// x stored in a single; throws when it does not fit.
inline float ToSingle(double x) {
    Finite(x);
    if (std::fabs(x) > std::numeric_limits<float>::max()) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::Overflow);
    return static_cast<float>(x);
}

// a + b as int16; throws ArithmeticError (Overflow) outside -32768..32767.
inline int16_t AddInt16(int16_t a, long b) {
    const long r = static_cast<long>(a) + b;
    if (r > 32767 || r < -32768) [[unlikely]]
        ThrowArithmetic(ArithmeticFault::Overflow);
    return static_cast<int16_t>(r);
}

}  // namespace qem
