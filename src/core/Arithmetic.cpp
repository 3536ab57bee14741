#include "core/Arithmetic.h"

#include <cmath>
#include <limits>

namespace qem {

ArithmeticError::ArithmeticError(ArithmeticFault fault)
    : std::runtime_error(std::string(
          fault == ArithmeticFault::DivisionByZero ? "Division durch Null"
          : fault == ArithmeticFault::Overflow     ? "Überlauf"
                                                   : "Ungültiger Prozeduraufruf oder ungültiges Argument")),
      fault_(fault) {}

std::string ArithmeticError::description(Language lang) const {
    switch (fault_) {
        case ArithmeticFault::DivisionByZero:
            return std::string(Tr(lang, "Division durch Null", "Division par zéro"));
        case ArithmeticFault::Overflow:
            return std::string(Tr(lang, "Überlauf", "Dépassement de capacité"));
        case ArithmeticFault::InvalidArgument:
            break;
    }
    return std::string(Tr(lang, "Ungültiger Prozeduraufruf oder ungültiges Argument",
                          "Argument ou appel de procédure incorrect"));
}

std::string ArithmeticFailureMessage(const ArithmeticError& e, Language lang) {
    return "Fehler " + e.description(lang);
}

double Div(double a, double b) {
    if (b == 0) throw ArithmeticError(ArithmeticFault::DivisionByZero);
    return Finite(a / b);
}

double Pow(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent)) throw ArithmeticError(ArithmeticFault::InvalidArgument);
    if (base == 0 && exponent < 0) throw ArithmeticError(ArithmeticFault::DivisionByZero);
    return Finite(std::pow(base, exponent));
}

double Log(double x) {
    if (!(x > 0)) throw ArithmeticError(ArithmeticFault::InvalidArgument);
    return std::log(x);
}

double Sqrt(double x) {
    if (x < 0 || std::isnan(x)) throw ArithmeticError(ArithmeticFault::InvalidArgument);
    return std::sqrt(x);
}

double Finite(double x) {
    if (std::isnan(x)) throw ArithmeticError(ArithmeticFault::InvalidArgument);
    if (std::isinf(x)) throw ArithmeticError(ArithmeticFault::Overflow);
    return x;
}

float ToSingle(double x) {
    Finite(x);
    if (std::fabs(x) > std::numeric_limits<float>::max()) throw ArithmeticError(ArithmeticFault::Overflow);
    return static_cast<float>(x);
}

int16_t AddInt16(int16_t a, long b) {
    const long r = static_cast<long>(a) + b;
    if (r > 32767 || r < -32768) throw ArithmeticError(ArithmeticFault::Overflow);
    return static_cast<int16_t>(r);
}

}  // namespace qem
