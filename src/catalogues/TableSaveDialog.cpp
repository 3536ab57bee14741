#include "catalogues/TableSaveDialog.h"

#include <QWidget>

#include "files/ProjectFile.h"

namespace qem {

std::optional<std::string> SaveTableThroughDialog(QWidget* editor, Platform& platform, const DialogTexts& texts,
                                                  const std::vector<std::string>& losing, Language lang,
                                                  const std::function<FileOutcome(const std::string& path)>& write) {
    // "?" in place of a typed character is damage the user must agree to.
    if (!losing.empty()) {
        const Answer answer = platform.ask(LosingCharactersQuestion(lang, LosingCharactersText(losing, lang, 12)));
        editor->activateWindow();
        if (answer != Answer::Yes) return std::nullopt;
    }
    FileDialogRequest request;
    request.title = texts.title;
    request.filter = texts.filter;
    request.initialPath = platform.programFolder() + "/" + texts.initialName;
    request.confirmOverwrite = true;
    const std::optional<std::string> path = platform.saveFile(request);
    editor->activateWindow();
    if (!path) return std::nullopt;
    const FileOutcome written = write(*path);
    if (!written.ok) {
        platform.message(written.message, "", Icon::Critical);
        editor->activateWindow();  // a message box hands the focus back to its own parent
        return std::nullopt;
    }
    return path;
}

}  // namespace qem
