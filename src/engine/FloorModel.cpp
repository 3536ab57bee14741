#include "engine/FloorModel.h"

#include "core/Arithmetic.h"
#include "core/Format.h"

namespace qem {

float POFB(const Basics& b, int16_t& W, float dT, float R) {
    if (W < 0) W = 0;
    const double T = W < 376 ? W / 1000.0 : 0.375;
    const double aB = b.LamU != 0 ? Div(1 / 10.8 + 0.045, 1 / 10.8 + Div(0.045, b.LamU) + R) : 0.0;
    const double aT = 1.23 - 0.34 * Pow(R, 2.0 / 3.0);
    const double mT = 1 - T / 0.075;
    const double aU = 1 + Div(0.075 - 0.12 * T, 1 + 6.0 * R);
    const double mU = 100 * (0.045 - b.Su / 1000.0);
    const double aD = 1 + 0.115 * Pow(T, 2.0 / 3.0) * (1 - 1.6 * R);
    const double mD = 250 * (b.De / 1000.0 - 0.02);
    const double factors = aB * Pow(aT, mT) * Pow(aU, mU) * Pow(aD, mD);
    double B = 0;
    if (!(b.LamR == 0 || b.Di == 0 || b.De <= 4)) {
        const double pipe = Div(0.5, b.LamR) * Log(Div(b.De, b.Di)) - (0.5 / 0.35) * Log(Div(b.De, b.De - 4.0));
        B = Div(1.0, 1 / 6.7 + (1.1 / 3.14159) * factors * T * pipe);
    }
    double q = B * factors * dT;
    if (W > 375) q = q * 375.0 / W;
    return ToSingle(q);
}

}  // namespace qem
