/*
 * Suggests floor values from a room's imported elements. The sides come from the imported
 * dimensions, or from the area when the room is not a plain rectangle. Only elements of kind 10
 * add their area, U·area and adjacent temperature·area, from which the downward resistance and the
 * area-weighted temperature below are formed. ConstructionOf gives a shared empty construction for
 * indices outside 1..kMaxConstruction.
 */
#include "engine/ImportFloorValues.h"

#include "core/Arithmetic.h"
#include "core/Format.h"

namespace qem {

namespace {
const ImportedConstruction& ConstructionOf(const Project& p, int c) {
    static const ImportedConstruction empty{};
    if (c < 1 || c > kMaxConstruction) return empty;
    return p.import.construction[c];
}
}  // namespace

ImportFloorValues NcalcWlb(const Project& p, int R) {
    ImportFloorValues w;
    if (R < 0 || R > kMaxRoom) return w;
    const Room& rm = p.room[R];

    if (rm.dimsImp[3] != 0 || rm.dimsImp[6] != 0) {
        // Not a plain rectangle: the area as one long side.
        w.aW = ToSingle(Floor(static_cast<double>(rm.Ar) * 10 + 0.5) / 10);
        w.bW = 1;
    } else {
        w.aW = rm.dimsImp[0];
        w.bW = rm.dimsImp[1];
    }

    float A = 0, UA = 0, TA = 0;
    int last = -1;
    const double Ti = rm.TiImp;
    const int n = rm.nElem > kMaxElement ? kMaxElement : rm.nElem;
    for (int i = 1; i <= n; ++i) {
        const ImportedElement& e = rm.elements[i];
        const ImportedConstruction& c = ConstructionOf(p, e.constr);
        float u;
        // The adjacent temperature uses Te and fb for construction kinds above 4, and Tg less 0.01
        // K for the others with a b factor. Otherwise it takes the element's own Tadj.
        if (c.bFactor != 0 && c.kind > 4)
            u = ToSingle(Ti - (Ti - p.import.Te) * c.bFactor * c.fb);
        else if (c.bFactor != 0)
            u = ToSingle(Ti - (Ti - p.import.Tg) * c.bFactor - 0.01);
        else
            u = e.Tadj;
        if (e.kind != 10) continue;
        const float w = ToSingle(static_cast<double>(e.len) * e.wid * e.count - e.deduct);
        A = ToSingle(static_cast<double>(A) + w);
        UA = ToSingle(UA + static_cast<double>(c.U) * w);
        TA = ToSingle(TA + static_cast<double>(u) * w);
        last = i;
    }

    if (A != 0 && UA != 0 && p.basics.LamU != 0) {
        const double Rs = ConstructionOf(p, rm.elements[last].constr).Rs;
        float RuW;
        double TuW;
        if (A >= rm.Ar) {
            // Example: A = 20 m², UA = 10 W/K and Rs = 0.17 give 2 − 0.221 = 1.779, stored as
            // 1.78.
            RuW = ToSingle(Div(A, UA) - 1.3 * Rs);
            TuW = Div(TA, A);
        } else {
            // The rest of the floor counts with U = 0.8 W/m²K at room temperature.
            const float d = ToSingle(static_cast<double>(rm.Ar) - A);
            RuW = ToSingle(Div(static_cast<double>(A) + d, UA + d / 0.8) - 1.3 * Rs);
            TuW = Div(TA + Ti * d, static_cast<double>(A) + d);
        }
        w.RuW = ToSingle(Floor(RuW * 100.0 + 0.5) / 100);
        w.TuW = RoundInt(TuW);
    } else {
        w.RuW = 0;
        w.TuW = rm.TiImp;
    }
    return w;
}

}  // namespace qem
