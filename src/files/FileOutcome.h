#pragma once
#include <string>

namespace qem {

// What a file operation reports: done, or the system's message for a message
// box (desktop) or standard error (batch tool). What was read before an error
// stays in the records.
struct FileOutcome {
    bool ok = true;
    std::string message;  // empty when ok

    static FileOutcome Done() { return {}; }
    static FileOutcome Failed(std::string msg) { return {false, std::move(msg)}; }
};

}  // namespace qem
