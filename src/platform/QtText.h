#pragma once
// Texts cross between the records (UTF-8 std::string) and Qt here only.

#include <QString>
#include <string>

namespace qem {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QString ToQ(const char* s) { return QString::fromUtf8(s); }
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

// Window sizes are given in twips; the screen counts 15 twips to a pixel.
inline constexpr int TwipsToPixels(int twips) { return twips / 15; }
inline constexpr int PixelsToTwips(int pixels) { return pixels * 15; }

}  // namespace qem
