/*
 * Methods of the calculation trace. Recording starts with beginCalculation. record opens a record
 * and step opens a step in it. value, check and stop then write into the newest step, opening one
 * themselves if the record has none yet. While an OptimisationTraceScope is alive, all of this
 * goes to the optimisation list instead of records. The find methods read only records.
 */
#include "engine/CalculationTrace.h"

#include <utility>

namespace qem {

void CalculationTrace::beginCalculation(int room) {
    R = room;
    // Only records and failure are cleared; the optimisation list is kept.
    records.clear();
    failure.reset();
}

TraceRecord& CalculationTrace::record(TraceStage stage, int J, int pass) {
    TraceRecord& r = target().emplace_back();
    r.stage = stage;
    r.J = J;
    r.pass = pass;
    return r;
}

TraceRecord& CalculationTrace::current() {
    std::vector<TraceRecord>& t = target();
    // Writing before any record exists opens a Room record with J 0 and pass 0 to hold it.
    if (t.empty()) return record(TraceStage::Room, 0, 0);
    return t.back();
}

TraceStep& CalculationTrace::step(std::string key) {
    TraceStep& s = current().steps.emplace_back();
    s.key = std::move(key);
    return s;
}

void CalculationTrace::value(TraceName name, double v) {
    TraceRecord& r = current();
    // A value arriving in a record with no step yet gets a step named "values", so it is never
    // dropped.
    if (r.steps.empty()) step("values");
    r.steps.back().values.push_back({name, v});
}

bool CalculationTrace::check(const RoomCheck& c, bool holds, Language lang) {
    TraceRecord& r = current();
    if (r.steps.empty()) step("checks");
    r.steps.back().checks.push_back({&c, holds, lang});
    // Returning holds lets the calculation test a condition and record it in one expression.
    return holds;
}

void CalculationTrace::stop(std::string message) {
    failure = message;
    TraceRecord& r = current();
    if (r.steps.empty()) step("failure");
    // The stop is marked on the newest step; a text reader then adds a line with the failure after
    // it.
    r.steps.back().stoppedHere = true;
}

const TraceRecord* CalculationTrace::findRecord(TraceStage stage, int J, int pass) const {
    for (const TraceRecord& r : records)
        if (r.stage == stage && r.J == J && r.pass == pass) return &r;
    return nullptr;
}

const TraceValue* CalculationTrace::find(TraceStage stage, int J, int pass, std::string_view key,
                                         std::string_view name) const {
    // Returns the first match. A step key repeated in one record shows only its first value of
    // that name.
    for (const TraceRecord& r : records)
        if (r.stage == stage && r.J == J && r.pass == pass)
            for (const TraceStep& s : r.steps)
                if (s.key == key)
                    for (const TraceValue& v : s.values)
                        if (v.name() == name) return &v;
    return nullptr;
}

// The highest pass of any Pass record, or 0 when no pass was recorded.
int CalculationTrace::lastPass() const {
    int n = 0;
    for (const TraceRecord& r : records)
        if (r.stage == TraceStage::Pass && r.pass > n) n = r.pass;
    return n;
}

}  // namespace qem
