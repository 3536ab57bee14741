/*
 * Keeps the recently used project list as plain value operations and moves it to and from its
 * file. Remember, Forget and KeepExisting each return a new list. Reading drops empty lines and
 * duplicates and keeps at most kRecentCount entries; writing skips paths Windows-1252 cannot hold.
 * Captions number the entries as access keys and double each "&" so it shows.
 */
#include "files/RecentFiles.h"

#include <algorithm>

#include "core/Paths.h"
#include "core/Text.h"
#include "core/FileIO.h"
#include "files/SaveBytes.h"

namespace qem {

namespace {

// Folders longer than this are cut in the middle ("/home/.../Projekte").
constexpr std::size_t kCaptionFolderWidth = 48;

// A "&" of a file name is shown, not taken as the access key.
std::string ShownAmpersands(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        // Doubling each "&" makes the menu show one "&" instead of taking it as an access key.
        if (c == '&') out += '&';
    }
    return out;
}

}  // namespace

RecentList RememberRecent(RecentList list, const std::string& path) {
    if (path.empty()) return list;
    // Removing the path first moves an existing entry to the front instead of repeating it:
    // remembering b in [a, b, c] gives [b, a, c].
    list = ForgetRecent(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentCount) list.resize(kRecentCount);
    return list;
}

RecentList ForgetRecent(RecentList list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

RecentList KeepExisting(const RecentList& list, const std::function<bool(const std::string&)>& exists) {
    RecentList kept;
    for (const std::string& p : list)
        if (exists(p)) kept.push_back(p);
    return kept;
}

RecentList ReadRecentFiles(const std::string& file) {
    std::string bytes;
    // Any read failure gives an empty list rather than an error.
    if (!files::ReadWholeFile(file, bytes).empty()) return {};
    RecentList read;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Both CR LF and bare LF line ends are accepted.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        const std::string path = Cp1252ToUtf8(line);
        if (path.empty() || std::find(read.begin(), read.end(), path) != read.end()) continue;
        read.push_back(path);
        // At most eight unique entries are read; the rest of the file is ignored.
        if (read.size() == kRecentCount) break;
    }
    return read;
}

std::string WriteRecentFiles(const RecentList& list, const std::string& file) {
    std::string bytes;
    std::size_t written = 0;
    for (const std::string& p : list) {
        if (written == kRecentCount) break;
        bool lossy = false;
        const std::string line = Utf8ToCp1252(p, &lossy);
        // A path that would lose characters, or that contains a line break, would come back as a
        // different path or as several, so it is skipped. The next entry takes its place within
        // the eight.
        if (lossy || line.find_first_of("\r\n") != std::string::npos) continue;
        bytes += line + "\r\n";
        ++written;
    }
    const FileOutcome done = SaveFileBytes(file, bytes);
    return done.ok ? std::string() : done.message;
}

std::string RecentCaption(std::size_t index, const std::string& path) {
    std::string folder = FolderOfPath(path);
    // A trailing separator is removed, except when the folder is a single character, such as the
    // root "/".
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    const std::size_t length = TextLength(folder);
    if (length > kCaptionFolderWidth) {
        // Long folders keep their first 22 and last 23 characters around "...", so the result is
        // exactly 48 characters long.
        const std::size_t keep = (kCaptionFolderWidth - 3) / 2;
        folder = TextLeft(folder, keep) + "..." + TextRight(folder, kCaptionFolderWidth - 3 - keep);
    }
    // Entries are numbered from 1: index 0 becomes "&1", the access key 1.
    std::string caption = "&" + std::to_string(index + 1) + "  " + ShownAmpersands(FileNameOfPath(path));
    if (!folder.empty()) caption += "   (" + ShownAmpersands(folder) + ")";
    return caption;
}

DroppedFile DroppedFileKind(const std::string& path) {
    // The ending is compared without regard to case, so ".DQ" and ".Dk" count too.
    if (EndsWithNoCase(path, ".dq")) return DroppedFile::Project;
    if (EndsWithNoCase(path, ".dk")) return DroppedFile::HeatLoad;
    return DroppedFile::Refused;
}

}  // namespace qem
