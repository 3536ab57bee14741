#pragma once
// Text inside the program is UTF-8 in std::string. UTF-8 is what Qt, JSON and
// the terminal speak, so only the files need converting, and a character typed
// on screen that Windows-1252 cannot hold survives in memory until it is
// written (then as "?"). The price is that widths must count characters, not
// bytes: every width operation below does, and callers use these instead of
// size()/substr() whenever a width is meant.

#include <cstddef>
#include <string>
#include <string_view>

namespace qem {

// Windows-1252 bytes to UTF-8. The five unassigned bytes map to the C1 code
// points of the same value, so every byte string round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character Windows-1252 cannot hold (or a malformed
// sequence) becomes "?". `lossy`, when given, is set when that happened.
std::string Utf8ToCp1252(std::string_view utf8, bool* lossy = nullptr);

// Number of characters (code points) of a UTF-8 text.
std::size_t TextLength(std::string_view utf8);

// The first n characters.
std::string TextLeft(std::string_view utf8, std::size_t n);

// The last n characters.
std::string TextRight(std::string_view utf8, std::size_t n);

// Characters from position `start` (0-based), at most n of them.
std::string TextMid(std::string_view utf8, std::size_t start, std::size_t n = std::string::npos);

// Cut to `width` characters or padded with blanks on the right to exactly `width`.
std::string PadRight(std::string_view utf8, std::size_t width);

// TextLeft appended to `out`, returning its TextLength; with AppendPadRight
// for the lists that build long lines without temporaries.
std::size_t AppendTextLeft(std::string& out, std::string_view utf8, std::size_t n);

// PadRight appended to `out`.
void AppendPadRight(std::string& out, std::string_view utf8, std::size_t width);

// Cut to `width` characters (keeping the last ones) or padded with blanks on the left.
std::string PadLeft(std::string_view utf8, std::size_t width);

// Leading and trailing blanks removed.
std::string Trim(std::string_view text);

}  // namespace qem
