/*
 * Computes the data of the characteristic diagrams with no drawing involved. For one room it
 * builds a heat-output curve for each spacing, the points where the surface gets hot, and the
 * room's operating points. For the building it gathers every room's inner-zone points, the
 * distributors and the rooms to flag. Operating points come from RoomOperatingPoints, which both
 * builders call, and RightEnd sets the dT axis from those points. Curve values and limits go
 * through the floor model (POFB, SurfaceTemperature, HotSurface).
 */
#include "diagrams/CharacteristicDiagram.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/Format.h"
#include "engine/FloorModel.h"

namespace qem {

namespace {

constexpr int16_t kUsualSpacings[] = {50, 75, 100, 150, 200, 250, 300};
constexpr float kStepK = 1;        // sampling of a characteristic
constexpr int kLimitBisections = 40;

// Surface temperature of a floor of spacing W working at dT, rounded as the
// room calculation rounds TFiz.
int SurfaceAt(const Basics& b, int16_t W, float RB, int16_t Ti, float dT) {
    return RoundInt(SurfaceTemperature(b, W, RB, Ti, dT, 1.0));
}

float QAt(const Basics& b, int16_t W, float dT, float Rcover) { return POFB(b, W, dT, Rcover); }

// The smallest dT (within dTmax) at which spacing W gets the note of a hot surface.
std::optional<float> LimitOf(const Basics& b, int16_t W, float RB, int16_t Ti, float dTmax) {
    // A spacing that is not hot even at the right end of the axis gets no limit point.
    if (!HotSurface(SurfaceAt(b, W, RB, Ti, dTmax), Ti)) return std::nullopt;
    float lo = 0, hi = dTmax;
    for (int i = 0; i < kLimitBisections; ++i) {
        const float mid = (lo + hi) / 2;
        // The loop stops early once float precision leaves no value strictly between `lo` and
        // `hi`. `hi` is then the smallest tested dT found hot.
        if (mid <= lo || mid >= hi) break;
        (HotSurface(SurfaceAt(b, W, RB, Ti, mid), Ti) ? hi : lo) = mid;
    }
    return hi;
}

float RightEnd(const std::vector<OperatingPoint>& points) {
    float m = 0;
    for (const OperatingPoint& o : points) m = std::max(m, o.at.dT);
    // The axis ends at least 5 K past the largest point, rounded up to a multiple of 5, and never
    // below 40. For example, a maximum of 37 gives ceil(42/5)*5 = 45, while 30 or no points give
    // 40.
    return std::max(40.0f, std::ceil((m + 5) / 5) * 5);
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<int16_t> DiagramSpacings(const Room& r) {
    std::vector<int16_t> w(std::begin(kUsualSpacings), std::end(kUsualSpacings));
    // The room's own spacings are added when positive and not already usual. For example, Wiz 120
    // gives 50, 75, 100, 120, 150, 200, 250, 300 after sorting.
    for (int16_t own : {r.Wiz, r.Wrz})
        if (own > 0 && std::find(w.begin(), w.end(), own) == w.end()) w.push_back(own);
    std::sort(w.begin(), w.end());
    return w;
}

std::vector<OperatingPoint> RoomOperatingPoints(const Project& p, int R) {
    std::vector<OperatingPoint> out;
    if (R < 1 || R > kMaxRoom) return out;
    const Basics& b = p.basics;
    const Room& rm = p.room[R];
    const float Rcover = rm.RB + b.dRa;
    const float Faiz = Fa(b, rm.Wiz), Farz = Fa(b, rm.Wrz);
    for (int g = 0; g < GroupsInUse(rm); ++g) {
        const CircuitGroup& G = rm.group[g];
        const float dT = dTln(G.Tv, G.Tr, rm.Ti);
        // Written as !(dT > 0) so that a NaN from dTln is skipped as well as zero or negative
        // values.
        if (!(dT > 0)) continue;
        const CircuitZones z = ZonesOfCircuit(b, rm.Wiz, rm.Wrz, Faiz, Farz, G);
        for (const bool edge : {false, true}) {
            if (edge ? !z.edge : !z.inner) continue;
            OperatingPoint o;
            o.R = R;
            o.J = g + 1;
            o.edge = edge;
            o.W = edge ? rm.Wrz : rm.Wiz;
            o.at = {dT, QAt(b, o.W, dT, Rcover)};
            o.TF = SurfaceAt(b, o.W, rm.RB, rm.Ti, dT);
            o.TFiz = edge ? 0 : G.TFiz;
            // An inner point is also flagged when the group's own calculated TFiz is hot, not only
            // when the model's surface temperature is. Edge points carry TFiz 0.
            o.beyondLimit = HotSurface(o.TF, rm.Ti) || (!edge && HotSurface(G.TFiz, rm.Ti));
            o.DisNo = rm.DisNo;
            out.push_back(o);
        }
    }
    return out;
}

RoomDiagram BuildRoomDiagram(const Project& p, int R) {
    RoomDiagram d;
    d.R = R;
    if (R < 1 || R > kMaxRoom) return d;
    const Basics& b = p.basics;
    const Room& rm = p.room[R];
    d.Rcover = rm.RB + b.dRa;
    d.Ti = rm.Ti;
    d.points = RoomOperatingPoints(p, R);
    d.dTmax = RightEnd(d.points);
    // The curves are sampled every kStepK from 0 to dTmax inclusive. For example, dTmax 40 gives
    // 41 samples.
    const int steps = static_cast<int>(d.dTmax / kStepK);
    for (int16_t W : DiagramSpacings(rm)) {
        SpacingCurve c;
        c.W = W;
        // `roomOwn` marks curves whose spacing came from the room rather than the usual list.
        c.roomOwn = std::find(std::begin(kUsualSpacings), std::end(kUsualSpacings), W) == std::end(kUsualSpacings);
        for (int i = 0; i <= steps; ++i) {
            const float dT = static_cast<float>(i) * kStepK;
            c.points.push_back({dT, QAt(b, W, dT, d.Rcover)});
        }
        d.curves.push_back(std::move(c));
        if (const std::optional<float> at = LimitOf(b, W, rm.RB, rm.Ti, d.dTmax))
            d.limit.push_back({*at, QAt(b, W, *at, d.Rcover)});
    }
    // The limit points are sorted by dT, so they can be joined into one line across the spacings.
    std::sort(d.limit.begin(), d.limit.end(), [](const DiagramPoint& x, const DiagramPoint& y) { return x.dT < y.dT; });
    return d;
}

BuildingDiagram BuildBuildingDiagram(const Project& p, const RoomOutcomes& outcomes,
                                     Language lang) {
    BuildingDiagram d;
    std::map<int16_t, std::string> distributors;
    for (int R = 1; R <= kMaxRoom; ++R) {
        if (!p.roomPresent(R)) continue;
        const Room& rm = p.room[R];
        int hottest = 0;
        for (const OperatingPoint& o : RoomOperatingPoints(p, R)) {
            if (o.edge) continue;
            d.points.push_back(o);
            // Only inner-zone points enter the building diagram. Each distributor number keeps the
            // name of the first room seen with it, and the map keeps them ordered by number.
            distributors.try_emplace(o.DisNo, rm.Dis);
        }
        for (int g = 0; g < GroupsInUse(rm); ++g)
            if (HotSurface(rm.group[g].TFiz, rm.Ti)) hottest = std::max<int>(hottest, rm.group[g].TFiz);
        std::string reasons;
        if (hottest > 0)
            reasons = std::string(Tr(lang, "Oberflächentemperatur ", "Température de surface ")) +
                      std::to_string(hottest) + " °C";
        // A room with no outcome, or one outside `outcomes`, is checked for surface temperature
        // only.
        const bool known = R < static_cast<int>(outcomes.size()) && outcomes[R].has_value();
        if (known && !outcomes[R]->outputOk) {
            const std::string e = Trimmed(outcomes[R]->errorLine.text);
            if (!reasons.empty()) reasons += "; ";
            // The room's own trimmed error line is used as the reason; a generic text is used only
            // when that line is blank.
            reasons += e.empty() ? std::string(Tr(lang, "Leistung nicht gedeckt", "Puissance non couverte")) : e;
        }
        if (reasons.empty()) continue;
        // The entry reads as room number, then the name when set, a colon, and the reasons joined
        // by "; ".
        std::string text = std::to_string(R);
        if (!rm.Rbez.empty()) text += " " + rm.Rbez;
        d.flagged.push_back({R, text + ": " + reasons});
    }
    // The axis is sized from inner points only, since edge points were left out above.
    d.dTmax = RightEnd(d.points);
    d.distributors.assign(distributors.begin(), distributors.end());
    return d;
}

}  // namespace qem
