/*
 * Decides at start whether the autosave is worth offering by comparing its write time with that of
 * the stamp file beside it, and renews the stamp once the autosave has been dealt with.
 * AutosaveToRecover gives the autosave's local time as text, which RecoveryQuestion puts into a
 * yes/no question whose default answer is No.
 */
#include "shell/Recovery.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/Format.h"
#include "core/Project.h"

namespace qem {

namespace fs = std::filesystem;

std::optional<std::string> AutosaveToRecover(const std::string& autosavePath, const std::string& stampPath) {
    std::error_code ec;
    const fs::file_time_type saved = fs::last_write_time(autosavePath, ec);
    if (ec || !fs::is_regular_file(autosavePath, ec)) return std::nullopt;
    const fs::file_time_type stamp = fs::last_write_time(stampPath, ec);
    // A stamp that cannot be read counts as absent, so the autosave is offered; a stamp as new as
    // the autosave or newer means nothing to offer.
    if (!ec && stamp >= saved) return std::nullopt;
    // The file clock is converted to the system clock so that localtime_r can split it into day,
    // month, year, hour and minute.
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(saved)));
    std::tm local{};
    localtime_r(&t, &local);
    return DateText(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900) + " " +
           TimeText(local.tm_hour, local.tm_min);
}

void MarkAutosaveDealtWith(const std::string& stampPath) {
    std::ofstream(stampPath, std::ios::trunc) << versionLine << "\n";
    std::error_code ec;
    // The stamp's time is set to the file clock's now, so any autosave written before this call
    // compares as older; a failure here is ignored.
    fs::last_write_time(stampPath, fs::file_time_type::clock::now(), ec);
}

Question RecoveryQuestion(Language l, const std::string& when) {
    Question q;
    q.title = std::string(versionLine) + std::string(Tr(l, "      Wiederherstellen", "      Récupérer"));
    q.text = std::string(Tr(l, "Eine automatische Sicherung vom ", "Une sauvegarde automatique du ")) + when +
             std::string(Tr(l, " ist neuer als die letzte Speicherung.  Öffnen?",
                            " est plus récente que le dernier enregistrement.  Ouvrir?"));
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    return q;
}

}  // namespace qem
