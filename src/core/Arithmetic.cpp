/*
 * Builds the messages of ArithmeticError. The exception's what() text is always German, while
 * description gives the text in the chosen language. ArithmeticFailureMessage prefixes that text
 * with "Fehler ".
 */
#include "core/Arithmetic.h"

namespace qem {

ArithmeticError::ArithmeticError(ArithmeticFault fault)
    : std::runtime_error(std::string(
          fault == ArithmeticFault::DivisionByZero ? "Division durch Null"
          : fault == ArithmeticFault::Overflow     ? "Überlauf"
                                                   : "Ungültiger Prozeduraufruf oder ungültiges Argument")),
      fault_(fault) {}

// InvalidArgument, and any fault value the switch does not name, gets the invalid-argument text.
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

void ThrowArithmetic(ArithmeticFault fault) { throw ArithmeticError(fault); }

}  // namespace qem
