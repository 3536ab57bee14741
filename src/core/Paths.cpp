/*
 * Compares strings without regard to case and splits or joins paths as text only, without touching
 * the file system. Folder parts end at "/", "\" or ":", while a file name starts after the last
 * "/" or "\".
 */
#include "core/Paths.h"

#include <cctype>

namespace qem {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Strings of different length are never equal. Bytes outside ASCII are compared one by one
    // through std::toupper.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    // The size check keeps substr in range.
    return tail.size() <= text.size() && EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    // "a" and "b" give "a/b", "a\" and "b" give "a\b", and an empty folder gives the name alone.
    return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

std::string DialogPath(const std::string& settingFolder, const std::string& fallbackFolder,
                       const std::string& pattern) {
    return JoinPath(settingFolder.empty() ? fallbackFolder : settingFolder, pattern);
}

std::string FolderOfPath(const std::string& path) {
    std::string folder = path;
    // "C:plan.dq" gives "C:", and "plan.dq" gives an empty string.
    while (!folder.empty() && folder.back() != '/' && folder.back() != '\\' && folder.back() != ':')
        folder.pop_back();
    return folder;
}

std::string FileNameOfPath(const std::string& path) {
    // Unlike FolderOfPath, ":" does not separate here.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithPdfEnding(std::string path) {
    // "a.PDF" is kept as it is, and "a" becomes "a.pdf".
    if (!EndsWithNoCase(path, ".pdf")) path += ".pdf";
    return path;
}

}  // namespace qem
