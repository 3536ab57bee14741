#pragma once
// The calculation trace: every intermediate value a room calculation forms,
// under the names the formulas use, so that a reviewer can follow a circuit
// by hand. The calculation fills it only when one is attached; it is never
// saved.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "engine/RoomChecks.h"
#include "engine/TraceNames.h"

namespace qem {

struct TraceValue {
    TraceName id;
    double value = 0;
    std::string_view name() const { return TraceNameOf(id).name; }  // the formula's symbol, e.g. "dTln"
    std::string_view unit() const { return TraceNameOf(id).unit; }
};

// A check the calculation evaluated; `holds` true means its condition was met
// (and, where it carries one, its message was given).
struct TraceCheck {
    const RoomCheck* check = nullptr;
    bool holds = false;
    Language lang = Language::German;  // of the calculation's messages
    std::string condition() const { return ConditionText(*check); }  // e.g. "fL < 0.85"
    // The message text given when it holds; empty for none.
    std::string_view message() const { return holds ? check->message.in(lang) : std::string_view(); }
};

struct TraceStep {
    std::string key;  // stable name of the step, e.g. "innerZone"
    std::vector<TraceValue> values;
    std::vector<TraceCheck> checks;
    std::string text;          // a result that is a text (the presetting)
    bool stoppedHere = false;  // an arithmetic failure ended the calculation in this step
};

// What a record belongs to.
enum class TraceStage {
    Room,          // the room's inputs, demand and resistances before the passes
    Pass,          // one circuit group (J) in one pass of the sizing loop
    Hydraulics,    // one circuit group after the last pass
    Judgement,     // the room's checks against demand and area
    Optimisation,  // one step of the return temperature optimisation
};

struct TraceRecord {
    TraceStage stage = TraceStage::Room;
    int J = 0;     // circuit group 1..4; 0 for the room as a whole
    int pass = 0;  // pass 1, 2 of the sizing loop; the iteration for the optimisation; else 0
    std::vector<TraceStep> steps;
};

struct CalculationTrace {
    int R = 0;
    std::vector<TraceRecord> optimisation;  // the optimisation's steps, when it ran
    std::vector<TraceRecord> records;       // the last room calculation, in calculation order
    std::optional<std::string> failure;     // "Fehler " and the description

    // Recording, used by the calculation.
    void beginCalculation(int room);
    TraceRecord& record(TraceStage stage, int J, int pass);
    TraceStep& step(std::string key);  // a new step in the current record
    void value(TraceName name, double v);
    bool check(const RoomCheck& c, bool holds, Language lang);
    void stop(std::string message);  // an arithmetic failure, in the current step

    // Lookup, for the readers: the first value `name` of step `key` in the
    // records (stage, J, pass); nullptr when absent.
    const TraceValue* find(TraceStage stage, int J, int pass, std::string_view key, std::string_view name) const;
    const TraceRecord* findRecord(TraceStage stage, int J, int pass) const;
    int lastPass() const;

private:
    std::vector<TraceRecord>& target() { return inOptimisation_ ? optimisation : records; }
    TraceRecord& current();
    bool inOptimisation_ = false;
    friend struct OptimisationTraceScope;
};

// While alive, records go to the optimisation's list instead of the calculation's.
struct OptimisationTraceScope {
    explicit OptimisationTraceScope(CalculationTrace* t) : t_(t) { if (t_) t_->inOptimisation_ = true; }
    ~OptimisationTraceScope() { if (t_) t_->inOptimisation_ = false; }
    OptimisationTraceScope(const OptimisationTraceScope&) = delete;
    OptimisationTraceScope& operator=(const OptimisationTraceScope&) = delete;

private:
    CalculationTrace* t_;
};

}  // namespace qem
