#pragma once
// The line and field rules shared by every text file of the system: project,
// heat-load import, catalogue, valve and settings files.
//
// A file is Windows-1252 bytes with CR LF line ends (one saved as UTF-8 by
// another editor is recognised and read as such). A text line is read as the
// whole line. A field line holds comma-separated fields: quoted texts, plain
// numbers with "." as decimal point, "#TRUE#"/"#FALSE#". Reading a field takes
// the text up to the next comma or line end and consumes that delimiter, so a
// record may be read with several reads and a following line read starts where
// the fields stopped (the rest of a partly read line, or the next line).
//
// The reader works on the file's bytes in memory and never reads past them; a
// premature end, a field of the wrong kind, a number that does not fit and an
// index above a table's capacity throw ReadError, whose description is the
// system's German text for the message box.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/PlainDecimal.h"
#include "core/Project.h"

namespace qem::files {

enum class ReadFault { EndOfFile, TypeMismatch, Overflow, IndexRange };

class ReadError : public std::runtime_error {
public:
    explicit ReadError(ReadFault fault);
    ReadFault fault() const { return fault_; }

private:
    ReadFault fault_;
};

// "Eingabe hinter Dateiende", "Typen unverträglich", "Überlauf", "Index außerhalb des gültigen Bereichs".
std::string ReadFaultDescription(ReadFault fault);

// Throws ReadError(IndexRange) unless lo <= value <= hi.
int CheckIndex(int value, int lo, int hi);

class FieldReader {
public:
    // Bytes that are valid UTF-8 with at least one multi-byte sequence, or that
    // start with a UTF-8 byte order mark, are taken as UTF-8: such a text is
    // practically never Windows-1252, and reading it as such would garble every
    // non-ASCII character for good on the next save.
    explicit FieldReader(std::string_view bytes);

    bool IsUtf8() const { return utf8_; }

    bool AtEnd() const { return pos_ >= data_.size(); }
    // Nothing but blanks, line ends and end-of-file marks remains.
    bool OnlyBlankRemains() const;

    // The rest of the current line as UTF-8; the line end is consumed.
    std::string Line();
    // The rest of the current line as the file's bytes.
    std::string_view RawLine();
    void SkipLines(int n);

    std::string Text();  // a text field (quoted or not) as UTF-8
    float Single();
    int16_t Int();
    Flag Bool();
    void Skip(int n = 1);  // fields of any kind

private:
    // The next field's content (without quotes); `quoted` tells which kind it was.
    std::string_view Field(bool& quoted);
    // Reads the next field when it is a plain decimal of at most `maxDigits`
    // digits (blanks around it allowed) and consumes its delimiter; otherwise
    // reads nothing and returns false.
    bool PlainField(int maxDigits, PlainDecimal& number);
    double Number();
    void ConsumeLineEnd();
    // Moves past the field's delimiter at `delimiter`: a comma or a line end (or the end of the bytes).
    void EndFieldAt(std::size_t delimiter);

    std::string Decoded(std::string_view raw) const;

    std::string_view data_;
    std::size_t pos_ = 0;
    bool utf8_ = false;
};

// Reads a whole field text as a number (blanks ignored, an empty field is 0,
// "#TRUE#" is -1 and "#FALSE#" 0); throws TypeMismatch when it is none.
double FieldNumber(std::string_view text);
// A number as a single; Overflow when it does not fit.
float FieldSingle(double value, std::string_view text);
// A number rounded to an int16 (halves to even); Overflow when it does not fit.
int16_t FieldInt(double value);

// Builds a file line by line. Texts arrive as UTF-8 and leave as Windows-1252
// ("?" for what it cannot hold). A line break inside a text would shift every
// following line of the file, so it is written as a blank; a double quote
// cannot stand in a quoted field and is written as "'".
// Where a written text comes from, named when it loses characters.
struct TextPlace {
    const char* german = "";
    const char* french = "";
    int room = 0;   // 0: no room's text
    int index = 0;  // line, zone or type number; 0 when none
};

// The catalogue's and the valve table's texts, in their own files and in the project file.
inline constexpr TextPlace kCatalogueText{"Heizkörperkatalog", "Catalogue des corps de chauffe"};
inline constexpr TextPlace kCatalogueTypeText{"Heizkörperkatalog, Typ", "Catalogue des corps de chauffe, type"};
inline constexpr TextPlace kValveText{"Voreinstellorgan", "Organe de préréglage"};

// `place` with its room and index filled in.
TextPlace PlaceOf(TextPlace place, int room, int index = 0);

// The distinct names of the places, in the order first met ("Raum 12: Bezeichnung").
std::vector<std::string> LosingPlaceNames(const std::vector<TextPlace>& losses, Language lang);

class FieldWriter {
public:
    // Texts written from now on that Windows-1252 cannot hold are noted in
    // `into`, each with the place last given to At.
    void TrackLosses(std::vector<TextPlace>* into) { losses_ = into; }
    FieldWriter& At(const TextPlace& place) {
        place_ = place;
        return *this;
    }

    FieldWriter& Line(std::string_view utf8);  // a whole text line
    FieldWriter& Text(std::string_view utf8);  // quoted field
    FieldWriter& Single(float value);
    FieldWriter& Int(int value);
    FieldWriter& Bool(Flag value);
    FieldWriter& Zeros(int n);                 // reserved int16 fields, written as 0
    FieldWriter& End();                        // ends a field line

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    void Separator();
    void Append(std::string_view utf8, bool quotedField);
    std::string bytes_;
    bool lineOpen_ = false;
    std::vector<TextPlace>* losses_ = nullptr;
    TextPlace place_;
};

// One catalogue type as the project file and the catalogue file both hold it:
// Ra, Typ, Qs, n, s, Me, Ve, Le, dL, H, T, min, Bem. The reader starts after Ra.
void ReadTypeRecord(FieldReader& in, RadiatorType& t);
void WriteTypeRecord(FieldWriter& out, int ra, const RadiatorType& t);

}  // namespace qem::files
