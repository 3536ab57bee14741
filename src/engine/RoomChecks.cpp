/*
 * Writes a check's limits into its condition: each "{}" in turn takes limit, then limit2, in
 * shortest fixed notation, so "fL < {}" with 0.85 reads "fL < 0.85".
 */
#include "engine/RoomChecks.h"

#include <charconv>

namespace qem {

std::string ConditionText(const RoomCheck& c) {
    std::string s(c.text);
    const double limits[] = {c.limit, c.limit2};
    std::size_t at = 0;
    for (double limit : limits) {
        at = s.find("{}", at);
        if (at == std::string::npos) break;
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, limit, std::chars_format::fixed);
        s.replace(at, 2, buf, static_cast<std::size_t>(r.ptr - buf));
        at += static_cast<std::size_t>(r.ptr - buf);
    }
    return s;
}

}  // namespace qem
