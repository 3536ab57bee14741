#pragma once
// Values that depend only on inputs that stay the same over a whole
// recalculation (the basics, a catalogue type) but are asked for in every room
// and circuit: each is formed once for its inputs and kept. A failure while
// forming is kept as well and raised again wherever the value is asked for, as
// forming it afresh would, so that the results and failures do not change.
// Instances are thread_local: a kept value belongs to the calculation at hand.

#include <array>
#include <bit>
#include <cstdint>

#include "core/Arithmetic.h"

namespace qem {

// The bits of an input: two inputs are the same when their bits are, which
// also holds for NaN.
inline uint32_t InputBits(float v) { return std::bit_cast<uint32_t>(v); }
inline uint32_t InputBits(int v) { return static_cast<uint32_t>(v); }

template <typename T, std::size_t Inputs>
class FormedOnce {
public:
    using Key = std::array<uint32_t, Inputs>;

    template <typename Form>
    T get(const Key& key, Form&& form) {
        if (!known_ || key != key_) [[unlikely]] {
            key_ = key;
            known_ = true;
            failed_ = false;
            try {
                value_ = form();
            } catch (const ArithmeticError& e) {
                failed_ = true;
                fault_ = e.fault();
            }
        }
        if (failed_) [[unlikely]]
            ThrowArithmetic(fault_);
        return value_;
    }

private:
    Key key_{};
    T value_{};
    bool known_ = false;
    bool failed_ = false;
    ArithmeticFault fault_ = ArithmeticFault::InvalidArgument;
};

}  // namespace qem
