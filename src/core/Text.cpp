/*
 * Converts between Windows-1252 bytes and UTF-8 text, and cuts, pads and measures UTF-8 text by
 * characters rather than bytes. Both converters share the one table of bytes 0x80..0x9F, so an
 * unassigned byte and its same-valued code point map onto each other. The width helpers all count
 * a character as one byte that is not a UTF-8 continuation byte. TextLeft, TextRight, TextMid and
 * AppendTextLeft therefore cut only at character starts, and the pad functions reach exactly the
 * width TextLength would report.
 */
#include "core/Text.h"

#include <array>
#include <cstdint>

namespace qem {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes the shortest UTF-8 form of `cp`: 1 to 4 bytes, chosen by the ranges below 0x80, 0x800 and
// 0x10000. For example, 0xE9 gives 0xC3 (0xC0 | 0xE9>>6) followed by 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point at `i`, advancing `i`; returns false on a malformed sequence
// (then `i` has moved past the first byte).
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) {
        cp = b0;
        return true;
    }
    int extra;
    if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // Continuation bytes are read through `j`, so on a failure `i` stays just past the lead byte
    // and the caller goes on from the next byte.
    std::size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= s.size()) return false;
        const auto b = static_cast<unsigned char>(s[j]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    i = j;
    return true;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character number n (or the end).
std::size_t OffsetOfChar(std::string_view s, std::size_t n) {
    // Each step skips one lead byte plus its continuation bytes; an `n` larger than the character
    // count stops at s.size().
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && IsContinuation(s[i])) ++i;
        --n;
    }
    return i;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 up grow to two or three UTF-8 bytes, so an eighth more room is reserved up
    // front.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            const char32_t cp = kHigh[b - 0x80];
            // An unassigned byte (table entry 0) becomes the code point of its own value, which
            // Utf8ToCp1252 maps back to the same byte.
            AppendUtf8(out, cp != 0 ? cp : b);
        } else {
            // Bytes 0xA0..0xFF have the same value as their code points.
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8, bool* lossy) {
    std::string out;
    out.reserve(utf8.size());
    bool lost = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        // Each malformed sequence costs one '?' and advances by one byte, so the loop always ends.
        if (!DecodeUtf8(utf8, i, cp)) {
            out += '?';
            lost = true;
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = 0;
        for (std::size_t k = 0; k < kHigh.size(); ++k) {
            // A code point 0x80..0x9F is accepted only for an unassigned slot of the same value.
            // For example, 0x81 hits slot 1, whose entry is 0, and gives byte 0x81.
            if (kHigh[k] == cp || (kHigh[k] == 0 && cp == 0x80 + k)) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        // A found byte is 0x80 or above and so never 0; 0 here means no match.
        if (mapped == 0) {
            mapped = '?';
            lost = true;
        }
        out += mapped;
    }
    if (lossy) *lossy = lost;
    return out;
}

std::size_t TextLength(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string TextLeft(std::string_view utf8, std::size_t n) {
    return std::string(utf8.substr(0, OffsetOfChar(utf8, n)));
}

std::string TextRight(std::string_view utf8, std::size_t n) {
    const std::size_t len = TextLength(utf8);
    // A request for the whole length or more returns the text unchanged, which keeps `len - n`
    // from going below zero.
    if (n >= len) return std::string(utf8);
    return std::string(utf8.substr(OffsetOfChar(utf8, len - n)));
}

std::string TextMid(std::string_view utf8, std::size_t start, std::size_t n) {
    // A `start` beyond the end gives an empty rest and so an empty result.
    const std::size_t from = OffsetOfChar(utf8, start);
    std::string_view rest = utf8.substr(from);
    if (n == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, OffsetOfChar(rest, n)));
}

std::size_t AppendTextLeft(std::string& out, std::string_view utf8, std::size_t n) {
    // The cut as TextLeft makes it, counted as TextLength counts.
    std::size_t i = 0, chars = 0;
    // This is the same walk as OffsetOfChar, but it also counts lead bytes. The count therefore
    // equals TextLength of the appended part, and the pad width comes out exact.
    for (; i < utf8.size() && n > 0; --n) {
        if (!IsContinuation(utf8[i])) ++chars;
        ++i;
        while (i < utf8.size() && IsContinuation(utf8[i])) ++i;
    }
    out.append(utf8.substr(0, i));
    return chars;
}

void AppendPadRight(std::string& out, std::string_view utf8, std::size_t width) {
    const std::size_t len = AppendTextLeft(out, utf8, width);
    if (len < width) out.append(width - len, ' ');
}

std::string PadRight(std::string_view utf8, std::size_t width) {
    std::string out;
    AppendPadRight(out, utf8, width);
    return out;
}

std::string PadLeft(std::string_view utf8, std::size_t width) {
    // The text is cut first, so a long text keeps its last `width` characters. For example,
    // "12345" at width 3 gives "345", and "7" gives two blanks then "7".
    std::string cut = TextRight(utf8, width);
    const std::size_t len = TextLength(cut);
    return len < width ? std::string(width - len, ' ') + cut : cut;
}

std::string Trim(std::string_view text) {
    // Only the space character is stripped. A text made of blanks alone gives an empty string.
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

}  // namespace qem
