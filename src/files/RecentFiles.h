#pragma once
// The projects opened or saved last, offered again under the file menu, and
// the files that can be dropped on the main window. The list lives in a small
// file of its own in the program's data folder ("Zuletzt.txt": one path a
// line, most recent first, Windows-1252 with CR LF), so the settings file
// keeps its format.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qem {

inline constexpr std::size_t kRecentCount = 8;
inline constexpr const char* kRecentFilesName = "Zuletzt.txt";

using RecentList = std::vector<std::string>;

// `path` becomes the first entry; an earlier entry of the same file moves up
// instead of appearing twice; the list keeps the eight most recent. An empty
// path changes nothing.
RecentList RememberRecent(RecentList list, const std::string& path);

// The list without `path` (a file that has gone away).
RecentList ForgetRecent(RecentList list, const std::string& path);

// The list with every entry whose file is gone removed, order kept.
RecentList KeepExisting(const RecentList& list, const std::function<bool(const std::string&)>& exists);

// Reads the list; a missing or unreadable file gives an empty list. Empty
// lines and duplicates are dropped and at most eight entries are kept, so a
// file edited by hand never makes the menu grow.
RecentList ReadRecentFiles(const std::string& file);
// Empty on success, else the save message. A path that Windows-1252 cannot
// hold is left out rather than written wrongly.
std::string WriteRecentFiles(const RecentList& list, const std::string& file);

// The menu caption of entry `index` (0-based): its number as access key, the
// file name, and its folder, shortened in the middle to keep the menu narrow.
std::string RecentCaption(std::size_t index, const std::string& path);

// What a file dropped on the main window does: a project is opened, a
// heat-load file imported; anything else is refused.
enum class DroppedFile { Refused, Project, HeatLoad };
DroppedFile DroppedFileKind(const std::string& path);

}  // namespace qem
