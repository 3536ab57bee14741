#pragma once
// Path and file-name helpers shared by the file layer, the shell, the screens
// and the batch tool. Paths use "/"; a folder typed or stored with "\" or ":"
// (as settings files of other installations hold them) is accepted as well.

#include <string>
#include <string_view>

namespace qem {

// ASCII letters compared without case ("x.DQ" ends with ".dq").
bool EndsWithNoCase(std::string_view text, std::string_view tail);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Folder and name joined with "/" unless the folder already ends in "/" or "\".
std::string JoinPath(const std::string& folder, const std::string& name);

// The dialog path of an open dialog: the folder of a setting, or the fallback
// folder when none is set, followed by the pattern or name ("*.dq").
std::string DialogPath(const std::string& settingFolder, const std::string& fallbackFolder,
                       const std::string& pattern);

// The path up to and including its last "/", "\" or ":"; empty when there is none.
std::string FolderOfPath(const std::string& path);

// The chosen path, with ".pdf" added when it has no such ending (any case).
std::string WithPdfEnding(std::string path);

// The file name after the last "/" or "\" (the whole path when there is none).
std::string FileNameOfPath(const std::string& path);

}  // namespace qem
