#include "JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qem::cli {
namespace {

// Small enough to stay in the cache and to cost few page faults, large enough
// that writing it on is rare.
constexpr std::size_t kBufferSize = 128 << 10;

// The length of the valid UTF-8 sequence starting at s[i], 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t Utf8Sequence(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    const std::size_t left = s.size() - i;
    const auto follows = [&](std::size_t k) { return (byte(i + k) & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && follows(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !follows(1) || !follows(2)) return 0;
        if (c == 0xE0 && byte(i + 1) < 0xA0) return 0;
        if (c == 0xED && byte(i + 1) >= 0xA0) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !follows(1) || !follows(2) || !follows(3)) return 0;
        if (c == 0xF0 && byte(i + 1) < 0x90) return 0;
        if (c == 0xF4 && byte(i + 1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

double SingleAsDouble(float value) {
    // "%.9g" without the locale.
    char nine[48];
    const auto res = std::to_chars(nine, nine + sizeof nine, static_cast<double>(value), std::chars_format::general, 9);
    // Its digits as a whole number m and a power of ten e: while 10^|e| is a
    // double exactly, m·10^e and m/10^-e are one correctly rounded operation,
    // which is what reading the text gives.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* at = nine;
    const bool negative = *at == '-';
    if (negative) ++at;
    uint64_t m = 0;
    int e = 0;
    bool point = false;
    for (; at < res.ptr && *at != 'e'; ++at) {
        if (*at == '.') {
            point = true;
            continue;
        }
        m = m * 10 + static_cast<uint64_t>(*at - '0');
        if (point) --e;
    }
    if (at < res.ptr) {
        int exponent = 0;
        std::from_chars(at + (at[1] == '+' ? 2 : 1), res.ptr, exponent);
        e += exponent;
    }
    if (e >= -22 && e <= 22) {
        const double magnitude = e >= 0 ? static_cast<double>(m) * kPowers[e] : static_cast<double>(m) / kPowers[-e];
        return negative ? -magnitude : magnitude;
    }
    double d = 0;
    std::from_chars(nine, res.ptr, d);
    return d;
}

// A single's text: "%.9g" read back as a double, then the library's shortest
// form of that double. Texts are kept per value, since projects repeat them.
class JsonWriter::SingleTexts {
public:
    std::string_view of(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Entry& e = entries_[(bits * 2654435761u) >> 19];
        if (!e.used || e.bits != bits) {
            const double d = SingleAsDouble(v);
            char* end = nlohmann::detail::to_chars(e.text.data(), e.text.data() + e.text.size(), d);
            e.length = static_cast<uint8_t>(end - e.text.data());
            e.bits = bits;
            e.used = true;
        }
        return {e.text.data(), e.length};
    }

private:
    struct Entry {
        uint32_t bits = 0;
        bool used = false;
        uint8_t length = 0;
        std::array<char, 40> text{};
    };
    std::array<Entry, 8192> entries_{};  // indexed by the top 13 bits of a hash
};


JsonWriter::JsonWriter(std::ostream& out) : out_(out), singles_(std::make_unique<SingleTexts>()) {
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    at_ = buffer_.get();
    end_ = at_ + kBufferSize;
}

JsonWriter::~JsonWriter() { spill(); }

void JsonWriter::spill(std::size_t need) {
    out_.write(buffer_.get(), at_ - buffer_.get());
    at_ = buffer_.get();
    if (need > static_cast<std::size_t>(end_ - at_)) {
        buffer_ = std::make_unique_for_overwrite<char[]>(need);
        at_ = buffer_.get();
        end_ = at_ + need;
    }
}

void JsonWriter::put(std::string_view s) {
    char* at = room(s.size());
    std::memcpy(at, s.data(), s.size());
    at_ = at + s.size();
}

char* JsonWriter::lineStart(char* at, std::size_t depth) {
    *at++ = '\n';
    const std::size_t indent = depth * 2;
    // Nearly every line is indented less than kBlanks: one copy of fixed size
    // (a few vector moves) beats a call that fills an exact number of blanks.
    if (indent <= kBlanks.size()) {
        std::memcpy(at, kBlanks.data(), kBlanks.size());
    } else {
        std::memset(at, ' ', indent);
    }
    return at + indent;
}

void JsonWriter::newLine(std::size_t depth) { at_ = lineStart(room(1 + depth * 2 + kBlanks.size()), depth); }

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& l = levels_.back();
    if (!l.empty) *room(1) = ',', ++at_;
    l.empty = false;
    newLine(levels_.size());
}

void JsonWriter::key(std::string_view name) {
    Level& l = levels_.back();
    const std::size_t depth = levels_.size();
    char* at = room(depth * 2 + kBlanks.size() + name.size() + 6);
    if (!l.empty) *at++ = ',';
    l.empty = false;
    at = lineStart(at, depth);
    // Member names are the program's own plain ASCII words: nothing to escape.
    // They are a few letters each, copied quicker in place than by a call.
    *at++ = '"';
    for (const char c : name) *at++ = c;
    std::memcpy(at, "\": ", 3);
    at_ = at + 3;
    afterKey_ = true;
}

void JsonWriter::beginObject() {
    beforeValue();
    *room(1) = '{', ++at_;
    levels_.push_back({true, true});
}

void JsonWriter::endObject() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) newLine(levels_.size());
    *room(1) = '}', ++at_;
}

void JsonWriter::beginArray() {
    beforeValue();
    *room(1) = '[', ++at_;
    levels_.push_back({false, true});
}

void JsonWriter::endArray() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) newLine(levels_.size());
    *room(1) = ']', ++at_;
}

void JsonWriter::text(std::string_view s) {
    beforeValue();
    quoted(s);
}

void JsonWriter::quoted(std::string_view s) {
    // An escape is at most six characters for one.
    char* const start = room(2 + 6 * s.size());
    char* at = start;
    *at++ = '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            *at++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t n = Utf8Sequence(s, i);
            if (n == 0) {
                // Not UTF-8: the library's own replacement, for the whole text.
                at_ = start;
                put(nlohmann::ordered_json(std::string(s)).dump(-1, ' ', false,
                                                                nlohmann::ordered_json::error_handler_t::replace));
                return;
            }
            std::memcpy(at, s.data() + i, n);
            at += n;
            i += n;
            continue;
        }
        *at++ = '\\';
        switch (c) {
            case '"': *at++ = '"'; break;
            case '\\': *at++ = '\\'; break;
            case '\b': *at++ = 'b'; break;
            case '\f': *at++ = 'f'; break;
            case '\n': *at++ = 'n'; break;
            case '\r': *at++ = 'r'; break;
            case '\t': *at++ = 't'; break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char esc[] = {'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                std::memcpy(at, esc, sizeof esc);
                at += sizeof esc;
            }
        }
        ++i;
    }
    *at++ = '"';
    at_ = at;
}

void JsonWriter::integer(long v) {
    beforeValue();
    char* at = room(24);
    at_ = std::to_chars(at, at + 24, v).ptr;
}

void JsonWriter::single(float v) {
    if (!std::isfinite(v)) return null();
    beforeValue();
    put(singles_->of(v));
}

void JsonWriter::flag(bool f) {
    beforeValue();
    put(f ? "true" : "false");
}

void JsonWriter::null() {
    beforeValue();
    put("null");
}

void JsonWriter::json(const nlohmann::ordered_json& value) {
    beforeValue();
    // Every line of the dump after the first carries the outer indent; texts
    // hold no raw line ends (they are escaped), so each one is a line of the layout.
    const std::string dumped = value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const std::string_view text = dumped;
    const std::size_t depth = levels_.size();
    std::size_t from = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n', from)) {
        put(text.substr(from, nl - from));
        newLine(depth);
        from = nl + 1;
    }
    put(text.substr(from));
}

void JsonWriter::finish() {
    put("\n");
    spill();
}

}  // namespace qem::cli
