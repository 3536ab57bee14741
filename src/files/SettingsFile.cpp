/*
 * Converts UserSettings to and from the Windows-1252 field lines of the settings file.
 * ParseSettingsBytes reads the fields in the order SettingsBytes writes them: a leading field, the
 * language, two font groups, the margins, the page height, two folders, then the reserved lines
 * and the author lines. SettingsBytes serves both the save and the loss check, so the check sees
 * the same texts a save writes. ReadSettingsFile and WriteSettingsFile wrap any failure into a
 * FileOutcome with the message the header gives.
 */
#include "files/SettingsFile.h"

#include "files/FieldLines.h"
#include "files/SettingsFields.h"
#include "core/FileIO.h"

namespace qem {

UserSettings DefaultUserSettings() {
    UserSettings s;
    s.language = 0;
    s.fontName = {"Courier New", "Arial"};
    s.fontBold = {kFalse, kTrue};
    s.fontSize = {10, 12};
    s.marginTop = 2;
    s.marginLeft = 5;
    s.pageHeight = 10.9f;
    return s;
}

std::string ParseSettingsBytes(UserSettings& s, std::string_view bytes) {
    files::FieldReader in(bytes);
    try {
        // The leading field, which SettingsBytes writes as 0, holds no setting and is only passed
        // over.
        in.Skip(1);
        s.language = in.Int();
        for (int f = 0; f < 2; ++f) {
            s.fontName[f] = in.Text();
            s.fontBold[f] = in.Bool();
            s.fontSize[f] = in.Single();
        }
        s.marginTop = in.Int();
        s.marginLeft = in.Int();
        s.pageHeight = in.Single();
        s.pathProject = in.Text();
        s.pathImport = in.Text();
        // The counts come from the sizes of the arrays that SettingsBytes loops over, so reader
        // and writer agree on how many lines follow.
        for (std::string& r : s.reserved) r = in.Line();
        for (std::string& a : s.authorText) a = in.Line();
    } catch (const files::ReadError& e) {
        return e.what();
    }
    return {};
}

namespace {

// Places of the texts the screen has no label of its own for.
constexpr files::TextPlace kReservedLine{"Reservezeile", "Ligne réservée"};
constexpr files::TextPlace kAuthorLine{"Verfasserangaben, Zeile", "Auteur, ligne"};

std::string SettingsBytes(const UserSettings& s, std::vector<files::TextPlace>* losses) {
    files::FieldWriter out;
    out.TrackLosses(losses);
    out.Int(0).Int(s.language).End();
    for (int f = 0; f < 2; ++f)
        out.At(kFontLabel[f]).Text(s.fontName[f]).Bool(s.fontBold[f]).Single(s.fontSize[f]).End();
    out.Int(s.marginTop).Int(s.marginLeft).End();
    out.Single(s.pageHeight).End();
    out.At(kFolderLabel[0]).Text(s.pathProject).End();
    out.At(kFolderLabel[1]).Text(s.pathImport).End();
    for (std::size_t i = 0; i < s.reserved.size(); ++i)
        out.At(files::PlaceOf(kReservedLine, 0, static_cast<int>(i) + 1)).Line(s.reserved[i]);
    for (std::size_t i = 0; i < s.authorText.size(); ++i)
        out.At(files::PlaceOf(kAuthorLine, 0, static_cast<int>(i) + 1)).Line(s.authorText[i]);
    return out.take();
}

}  // namespace

std::string SettingsFileBytes(const UserSettings& s) { return SettingsBytes(s, nullptr); }

std::vector<std::string> SettingsTextsLosingCharacters(const UserSettings& s, Language lang) {
    std::vector<files::TextPlace> losses;
    SettingsBytes(s, &losses);
    return files::LosingPlaceNames(losses, lang);
}

FileOutcome ReadSettingsFile(UserSettings& s, const std::string& path) {
    std::string bytes;
    std::string failure = files::ReadWholeFile(path, bytes);
    if (failure.empty()) failure = ParseSettingsBytes(s, bytes);
    if (!failure.empty()) return FileOutcome::Failed("Fehler beim Oeffnen von " + path + ": " + failure);
    return FileOutcome::Done();
}

FileOutcome WriteSettingsFile(const UserSettings& s, const std::string& path) {
    const std::string failure = files::WriteFileReplacing(path, SettingsFileBytes(s));
    if (!failure.empty()) return FileOutcome::Failed(path + " " + failure);
    return FileOutcome::Done();
}

}  // namespace qem
