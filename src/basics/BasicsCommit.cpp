/*
 * Carries out the basics screen's life cycle. Opening prefills the zone table and stores the
 * display defaults; becoming active snapshots a fingerprint and the nominal flow temperature. Each
 * commit runs the check, compares the fingerprint with that snapshot, carries a changed Tvn into
 * matching room groups and recalculates the rooms. CommitBasics reads the snapshot in
 * BasicsSession, so BasicsBecameActive must have run before the first commit.
 */
#include "basics/BasicsCommit.h"

#include <algorithm>
#include <cmath>

#include "basics/BasicsFields.h"
#include "basics/ZoneTable.h"
#include "core/Arithmetic.h"

namespace qem {

namespace {

// Tolerance for both the fingerprint drift and the flow-temperature comparisons.
constexpr double kTolerance = 0.001;

}  // namespace

float BasicsFingerprint(const Project& p) {
    const Basics& b = p.basics;
    float sum = b.h;
    for (float v : {b.Tvn, b.Trn, b.Di, b.De, b.LamR, b.k, b.Su, b.LamU, b.rho, b.c, b.eta, b.dRa, b.Fa0, b.Fa300,
                    b.Faq, p.valve.kvs, b.kvs2, b.dp})
        sum += v;
    for (int z = 1; z <= kMaxZone; ++z) {
        const Zone& zone = p.zone[z];
        for (float v : {static_cast<float>(zone.R1), static_cast<float>(zone.R2), static_cast<float>(zone.Wal_tl),
                        zone.RBal, zone.Ru_al, zone.Fal})
            sum += v;
    }
    return sum;
}

int OpenBasics(Project& p) {
    PrefillZonesFromImport(p);
    // The current row is taken after the prefill and before the defaults are stored.
    const int c = OpeningZoneRow(p);
    ApplyBasicsDisplayDefaults(p);
    return c;
}

std::optional<BasicsCheckOutcome> BasicsBecameActive(Project& p, BasicsSession& s, Language lang) {
    s.startFingerprint = BasicsFingerprint(p);
    s.startTvn = p.basics.Tvn;
    // The snapshot is taken even when Tvn is 0; only the check is skipped.
    if (p.basics.Tvn == 0) return std::nullopt;
    return CheckBasics(p, lang);
}

int PropagateTvn(Project& p, float startTvn) {
    const float Tvn = p.basics.Tvn;
    // With start 70 and new Tvn 55, a group at Tv 70 becomes 55 and a group at 65 stays as it is.
    if (Tvn == 0 || std::fabs(static_cast<double>(Tvn) - startTvn) <= kTolerance) return 0;
    int changed = 0;
    for (int r = 1; r <= kMaxRoom; ++r) {
        Room& room = p.room[r];
        if (room.Qsup == 0) continue;
        const int groups = GroupsInUse(room);
        for (int g = 0; g < groups; ++g) {
            CircuitGroup& grp = room.group[g];
            if (std::fabs(static_cast<double>(grp.Tv) - startTvn) <= kTolerance) {
                grp.Tv = Tvn;
                ++changed;
            }
        }
    }
    return changed;
}

bool RoomNeedsRecalculation(const Room& r) { return r.Qsup != 0 || r.Qd > 0 || r.Ltl > 0; }

std::vector<RoomFailure> RecalculateRooms(Project& p, Language lang, const RoomCalculator& calc) {
    std::vector<RoomFailure> failures;
    RebuildZoneAssignment(p);
    for (int r = 1; r <= kMaxRoom; ++r) {
        if (!RoomNeedsRecalculation(p.room[r])) continue;
        try {
            RoomCalcOutcome out = calc(p, r, lang);
            if (out.arithmeticFailure) failures.push_back({r, *out.arithmeticFailure});
        } catch (const ArithmeticError& e) {
            // A throw ends only this room's calculation; the loop goes on with the next room.
            failures.push_back({r, ArithmeticFailureMessage(e, lang)});
        }
    }
    return failures;
}

BasicsCommitOutcome CommitBasics(Project& p, BasicsSession& s, Language lang, const RoomCalculator& calc) {
    BasicsCommitOutcome out;
    out.check = CheckBasics(p, lang);
    // The drift is taken in double from the single-precision fingerprints.
    const double drift = static_cast<double>(BasicsFingerprint(p)) - s.startFingerprint;
    if (std::fabs(drift) > kTolerance) {
        out.basicsChanged = true;
        p.changed = kTrue;
        // Every room, used or not, is marked not calculated.
        for (int r = 1; r <= kMaxRoom; ++r) p.room[r].calcOk = kFalse;
        p.results.valid = kFalse;
    }
    // Propagation runs whether or not the fingerprint drifted; the count it returns is not used
    // here.
    PropagateTvn(p, s.startTvn);
    // A Tvn of 0 keeps the old start value, so a later non-zero Tvn still propagates from it.
    if (p.basics.Tvn != 0) s.startTvn = p.basics.Tvn;
    out.roomFailures = RecalculateRooms(p, lang, calc);
    return out;
}

}  // namespace qem
