/*
 * Reads and writes the line-and-field text format of the catalogue and valve files:
 * comma-separated fields, quoted texts, CR LF line ends, "." decimals and #TRUE#/#FALSE# flags.
 * FieldReader walks a byte view with a single position. At construction it decides once whether
 * the bytes are UTF-8 or Windows-1252, and it decodes every text that way. Malformed input throws
 * ReadError carrying a German description. FieldWriter appends Windows-1252 fields to a byte
 * string and separates the fields of a line with commas. It records the current TextPlace whenever
 * a text cannot be converted without loss.
 */
#include "files/FieldLines.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/Format.h"
#include "core/PlainDecimal.h"
#include "core/Text.h"

namespace qem::files {
namespace {

// A byte of this value counts as end of data: a field starting with it throws EndOfFile, and
// OnlyBlankRemains treats it as blank.
constexpr char kEndOfFileMark = '\x1a';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

// The decimal forms the files hold; too large to hold is an overflow.
bool ParsePlainNumber(std::string_view t, double& value) {
    // Only OutOfRange throws here. NotANumber returns false and leaves the consequence to the
    // caller; FieldNumber turns it into TypeMismatch.
    switch (ReadDecimal(t, value)) {
        case NumberRead::Ok:
            return true;
        case NumberRead::OutOfRange:
            throw ReadError(ReadFault::Overflow);
        case NumberRead::NotANumber:
            break;
    }
    return false;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Valid UTF-8 (no overlong forms, no surrogates) holding at least one multi-byte sequence.
bool LooksLikeUtf8(std::string_view b) {
    bool multiByte = false;
    for (std::size_t i = 0; i < b.size();) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        unsigned cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // A lead byte needs all of its n continuation bytes before the end. A lone 0xC3 as the
        // last byte therefore fails.
        if (i + n >= b.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(b[i + k]);
            if ((d & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        // Rejects overlong three- and four-byte forms, UTF-16 surrogates and code points above
        // U+10FFFF. Lead bytes C0, C1 and F5..FF already failed above.
        if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        multiByte = true;
        i += n + 1;
    }
    // Pure ASCII returns false, so such a file is decoded as Windows-1252, which gives the same
    // text for ASCII bytes.
    return multiByte;
}

}  // namespace

FieldReader::FieldReader(std::string_view bytes) : data_(bytes) {
    // A byte order mark settles UTF-8 and is dropped. Otherwise the content decides. A
    // Windows-1252 "ö", the single byte 0xF6, fails the check, so that file is converted.
    if (data_.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        data_.remove_prefix(kUtf8Mark.size());
        utf8_ = true;
    } else {
        utf8_ = LooksLikeUtf8(data_);
    }
}

std::string FieldReader::Decoded(std::string_view raw) const {
    return utf8_ ? std::string(raw) : Cp1252ToUtf8(raw);
}

ReadError::ReadError(ReadFault fault) : std::runtime_error(ReadFaultDescription(fault)), fault_(fault) {}

std::string ReadFaultDescription(ReadFault fault) {
    switch (fault) {
        case ReadFault::EndOfFile:
            return "Eingabe hinter Dateiende";
        case ReadFault::TypeMismatch:
            return "Typen unverträglich";
        case ReadFault::Overflow:
            return "Überlauf";
        case ReadFault::IndexRange:
            break;
    }
    // The return after the switch covers IndexRange and gives every path a value.
    return "Index außerhalb des gültigen Bereichs";
}

int CheckIndex(int value, int lo, int hi) {
    if (value < lo || value > hi) throw ReadError(ReadFault::IndexRange);
    return value;
}

double FieldNumber(std::string_view text) {
    const std::string_view t = TrimBlanks(text);
    // Blank fields read as 0. #TRUE# reads as -1, and #FALSE# and #NULL# read as 0, which matches
    // Bool treating any nonzero value as true.
    if (t.empty()) return 0;
    if (t == "#TRUE#") return -1;
    if (t == "#FALSE#" || t == "#NULL#") return 0;
    double v = 0;
    if (!ParsePlainNumber(t, v)) throw ReadError(ReadFault::TypeMismatch);
    return v;
}

float FieldSingle(double value, std::string_view text) {
    // `value` is the field already read as a double. It is narrowed only when the text parses
    // neither as a plain decimal nor through from_chars. A magnitude beyond the float range throws
    // Overflow before any of that.
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) throw ReadError(ReadFault::Overflow);
    // Straight from the text to float where possible: no double rounding.
    std::string_view t = TrimBlanks(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // Up to seven digits are converted exactly into a float. Other forms go to from_chars, and if
    // that does not consume the whole text, the double is narrowed instead.
    if (PlainDecimal plain; ReadPlainDecimal(t, 7, plain)) return PlainDecimalAsFloat(plain);
    float f = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), f);
    if (res.ec == std::errc() && res.ptr == t.data() + t.size()) return f;
    return static_cast<float>(value);
}

int16_t FieldInt(double value) {
    // nearbyint follows the current rounding mode, normally round to nearest with ties to even, so
    // 2.5 gives 2. The negated test also rejects NaN.
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0)) throw ReadError(ReadFault::Overflow);
    return static_cast<int16_t>(r);
}

bool FieldReader::OnlyBlankRemains() const {
    for (std::size_t i = pos_; i < data_.size(); ++i) {
        const char c = data_[i];
        // Blanks, line ends and end-of-file marks all count as nothing left, so read loops stop
        // before trailing padding.
        if (!IsBlank(c) && !IsLineEnd(c) && c != kEndOfFileMark) return false;
    }
    return true;
}

void FieldReader::ConsumeLineEnd() {
    // CR LF, a lone CR and a lone LF each end exactly one line.
    if (pos_ < data_.size() && data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (pos_ < data_.size() && data_[pos_] == '\n') {
        ++pos_;
    }
}

std::string_view FieldReader::RawLine() {
    if (AtEnd()) throw ReadError(ReadFault::EndOfFile);
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) ++pos_;
    // The returned view excludes the line end, which is consumed next.
    std::string_view line = data_.substr(start, pos_ - start);
    ConsumeLineEnd();
    return line;
}

std::string FieldReader::Line() { return Decoded(RawLine()); }

void FieldReader::SkipLines(int n) {
    for (int i = 0; i < n; ++i) RawLine();
}

std::string_view FieldReader::Field(bool& quoted) {
    // Scanned through locals: bytes read through a char pointer may alias pos_,
    // which would keep it in memory for every byte.
    const char* const begin = data_.data();
    const char* const end = begin + data_.size();
    const auto isDelimiter = [](char c) { return c == ',' || IsLineEnd(c); };
    const char* at = begin + pos_;
    while (at < end && IsBlank(*at)) ++at;
    // Leading blanks are skipped. Reaching the end or an end-of-file mark before any content
    // throws EndOfFile, with pos_ left at that point.
    if (at == end || *at == kEndOfFileMark) {
        pos_ = static_cast<std::size_t>(at - begin);
        throw ReadError(ReadFault::EndOfFile);
    }
    quoted = *at == '"';
    std::string_view content;
    if (quoted) {
        // A quoted text ends at its closing quote only, line ends included; without
        // one it runs to the end of the file, which is a premature end.
        const char* const start = ++at;
        const auto* close = static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
        if (!close) {
            pos_ = data_.size();
            throw ReadError(ReadFault::EndOfFile);
        }
        content = std::string_view(start, static_cast<std::size_t>(close - start));
        at = close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the text.
        while (at < end && !isDelimiter(*at)) ++at;
    } else {
        const char* const start = at;
        while (at < end && !isDelimiter(*at)) ++at;
        // Unquoted content keeps its trailing blanks for the callers, which trim it themselves.
        content = std::string_view(start, static_cast<std::size_t>(at - start));
    }
    EndFieldAt(static_cast<std::size_t>(at - begin));
    return content;
}

// Tries to read the field in place as an optional '-', digits and at most one '.', followed only
// by blanks and a delimiter. On any other shape, or on more than maxDigits digits, it returns
// false without moving pos_, so the caller can read the same field again through Field.
bool FieldReader::PlainField(int maxDigits, PlainDecimal& number) {
    // One pass over the bytes; the form is ReadPlainDecimal's.
    const char* const begin = data_.data();
    const char* const end = begin + data_.size();
    const char* at = begin + pos_;
    while (at < end && IsBlank(*at)) ++at;
    PlainDecimal d;
    if (at < end && *at == '-') d.negative = true, ++at;
    int count = 0;
    const char* point = nullptr;
    for (; at < end; ++at) {
        // Subtracting '0' in unsigned arithmetic makes bytes below '0' wrap to large values, so a
        // single comparison with 9 tests both bounds.
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - '0';
        if (digit <= 9) {
            if (++count > maxDigits) return false;
            d.digits = d.digits * 10 + digit;
        } else if (*at == '.' && !point) {
            point = at;
        } else {
            break;
        }
    }
    // A field without digits, such as "-" or ".", is left to the general path.
    if (count == 0) return false;
    // Counts the digits after the point: "-3.25" gives digits 325, decimals 2 and negative.
    if (point) d.decimals = static_cast<int>(at - point - 1);
    while (at < end && IsBlank(*at)) ++at;
    // Trailing text such as "3m", a second point or a leading '+' makes the field non-plain.
    if (at < end && *at != ',' && !IsLineEnd(*at)) return false;
    number = d;
    EndFieldAt(static_cast<std::size_t>(at - begin));
    return true;
}

// Steps past one comma or one line end; at the end of data it stays put. A field that ends a line
// therefore also consumes that line's end.
void FieldReader::EndFieldAt(std::size_t delimiter) {
    pos_ = delimiter;
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
    else
        ConsumeLineEnd();
}

std::string FieldReader::Text() {
    bool quoted = false;
    std::string_view t = Field(quoted);
    // Quoted texts keep their blanks; unquoted ones are trimmed at both ends.
    return Decoded(quoted ? t : TrimBlanks(t));
}

double FieldReader::Number() {
    bool quoted = false;
    return FieldNumber(Field(quoted));
}

float FieldReader::Single() {
    // A plain decimal of up to seven digits is a valid number that fits a single.
    if (PlainDecimal plain; PlainField(7, plain)) return PlainDecimalAsFloat(plain);
    bool quoted = false;
    const std::string_view t = Field(quoted);
    // Other forms are parsed as a double first, so a bad field throws TypeMismatch and a huge one
    // throws Overflow before narrowing.
    return FieldSingle(FieldNumber(t), t);
}

int16_t FieldReader::Int() {
    // The plain form read in place comes out as FieldNumber reads it; a whole
    // number in range needs no rounding.
    if (PlainDecimal plain; PlainField(15, plain)) {
        // "-120" is returned directly. "2.0" and "40000" go through FieldInt on their double
        // value, and the latter throws Overflow.
        if (plain.decimals == 0 && plain.digits <= 32767) {
            const auto whole = static_cast<int16_t>(plain.digits);
            return plain.negative ? static_cast<int16_t>(-whole) : whole;
        }
        return FieldInt(PlainDecimalAsDouble(plain));
    }
    // Quoted or non-plain fields, such as #TRUE#, go through FieldNumber; #TRUE# then gives -1.
    return FieldInt(Number());
}

Flag FieldReader::Bool() { return ToFlag(Number() != 0); }

void FieldReader::Skip(int n) {
    bool quoted = false;
    // Each skipped field must still exist; running out throws EndOfFile.
    for (int i = 0; i < n; ++i) Field(quoted);
}

// ---------------------------------------------------------------------------

namespace {

std::string FileText(std::string_view utf8, bool quotedField, bool* lossy) {
    std::string t(utf8);
    for (char& c : t) {
        // A line break would split the record, and a quote inside a quoted field would end it
        // early. They become a blank and an apostrophe before the conversion to Windows-1252.
        if (c == '\r' || c == '\n') c = ' ';
        if (quotedField && c == '"') c = '\'';
    }
    return Utf8ToCp1252(t, lossy);
}

}  // namespace

TextPlace PlaceOf(TextPlace place, int room, int index) {
    place.room = room;
    place.index = index;
    return place;
}

std::vector<std::string> LosingPlaceNames(const std::vector<TextPlace>& losses, Language lang) {
    std::vector<std::string> names;
    for (const TextPlace& place : losses) {
        std::string name;
        // Names read "Raum 3: <place> 2", with "Local" in French. A room of 0 and an index of 0
        // leave their parts out, and a repeated name is listed once.
        if (place.room > 0) name = std::string(Tr(lang, "Raum ", "Local ")) + std::to_string(place.room) + ": ";
        name += Tr(lang, place.german, place.french);
        if (place.index > 0) name += " " + std::to_string(place.index);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

void FieldWriter::Append(std::string_view utf8, bool quotedField) {
    bool lossy = false;
    bytes_ += FileText(utf8, quotedField, &lossy);
    // A loss is recorded only when a list was given, under the place that At set last.
    if (lossy && losses_) losses_->push_back(place_);
}

void FieldWriter::Separator() {
    // The first field of a line gets no comma before it.
    if (lineOpen_) bytes_ += ',';
    lineOpen_ = true;
}

FieldWriter& FieldWriter::Line(std::string_view utf8) {
    // An open field line is ended first, so a whole line never joins it.
    if (lineOpen_) End();
    Append(utf8, false);
    bytes_ += "\r\n";
    return *this;
}

FieldWriter& FieldWriter::Text(std::string_view utf8) {
    Separator();
    bytes_ += '"';
    Append(utf8, true);
    bytes_ += '"';
    return *this;
}

FieldWriter& FieldWriter::Single(float value) {
    Separator();
    // NumberText formats through the C library, whose decimal point follows
    // the process locale (which a desktop toolkit may set); the file's is ".".
    std::string t = NumberText(value);
    for (char& c : t)
        if (c == ',') c = '.';
    bytes_ += t;
    return *this;
}

FieldWriter& FieldWriter::Int(int value) {
    Separator();
    bytes_ += std::to_string(value);
    return *this;
}

FieldWriter& FieldWriter::Bool(Flag value) {
    Separator();
    // Flags are written as the words that FieldNumber maps back: #TRUE# to -1 and #FALSE# to 0.
    bytes_ += value != 0 ? "#TRUE#" : "#FALSE#";
    return *this;
}

FieldWriter& FieldWriter::Zeros(int n) {
    // Writes n integer fields of 0, each with its separator.
    for (int i = 0; i < n; ++i) Int(0);
    return *this;
}

FieldWriter& FieldWriter::End() {
    bytes_ += "\r\n";
    lineOpen_ = false;
    return *this;
}

// The field order must match WriteTypeRecord, apart from the leading index, which the caller reads
// first.
void ReadTypeRecord(FieldReader& in, RadiatorType& t) {
    t.Typ = in.Text();
    t.Qs = in.Single();
    t.n = in.Single();
    t.s = in.Int();
    t.Me = in.Single();
    t.Ve = in.Single();
    t.Le = in.Single();
    t.dL = in.Single();
    t.H = in.Int();
    t.T = in.Int();
    t.min = in.Int();
    t.Bem = in.Text();
}

void WriteTypeRecord(FieldWriter& out, int ra, const RadiatorType& t) {
    // The index comes first so that the catalogue reader can place the row before reading its
    // fields.
    out.Int(ra).Text(t.Typ).Single(t.Qs).Single(t.n).Int(t.s).Single(t.Me).Single(t.Ve).Single(t.Le);
    out.Single(t.dL).Int(t.H).Int(t.T).Int(t.min).Text(t.Bem).End();
}

}  // namespace qem::files
