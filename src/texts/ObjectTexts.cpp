#include "texts/ObjectTexts.h"

namespace qem {

const std::vector<ObjectTextField>& ObjectTextFields() {
    using P = FieldPlace;
    static const std::vector<ObjectTextField> fields = {
        {0, "Objekt", "Objet", 90, P::FullWidth},
        {1, "Adresse", "Emplacement", 90, P::FullWidth},
        {6, "Bauherrschaft", "Maître de l'ouvrage", 90, P::FullWidth},
        {7, "Vertretung", "Représentant", 90, P::FullWidth},
        {8, "Adresse", "Adresse", 90, P::FullWidth},
        {9, "Tel", "Tel", 38, P::LeftHalf},
        {11, "E-mail", "E-mail", 38, P::RightHalf},
        {12, "Architekt", "Architecte", 90, P::FullWidth},
        {13, "Sachbearbeitung", "Personne en charge", 90, P::FullWidth},
        {14, "Adresse", "Adresse", 90, P::FullWidth},
        {15, "Tel", "Tel", 38, P::LeftHalf},
        {17, "E-mail", "E-mail", 38, P::RightHalf},
        {18, "Verfasser", "Auteur", 90, P::FullWidth},
        {19, "Sachbearbeitung", "Personne en charge", 90, P::FullWidth},
        {20, "Adresse", "Adresse", 90, P::FullWidth},
        {21, "Tel", "Tel", 38, P::LeftHalf},
        {23, "E-mail", "E-mail", 38, P::RightHalf},
        {24, "Bemerkung", "Remarque", 90, P::FullWidth},
        {25, "", "", 90, P::FullWidth},
        {26, "", "", 90, P::FullWidth},
        {27, "", "", 90, P::FullWidth},
        {28, "", "", 90, P::FullWidth},
        {29, "", "", 90, P::FullWidth},
    };
    return fields;
}

std::string ObjectTextLabel(const ObjectTextField& f, Language lang) { return std::string(Tr(lang, f.de, f.fr)); }

// Linear search of the table; returns nullptr for a line without a field, for example 2 or 16.
const ObjectTextField* ObjectTextFieldOfLine(int line) {
    for (const ObjectTextField& f : ObjectTextFields())
        if (f.line == line) return &f;
    return nullptr;
}

std::string OpenObjectTexts(Project& p, const UserSettings& settings) {
    for (int i = 0; i <= 29; ++i) {
        std::string& line = p.object.line[i];
        if (i >= 12 && i <= 23 && line.empty()) line = settings.authorText[i - 12];
        if (ObjectTextFieldOfLine(i) && line.empty()) line = p.import.objectLines[i];
    }
    return ObjectTextsSnapshot(p);
}

std::string ObjectTextsSnapshot(const Project& p) {
    std::string all;
    for (int i = 0; i <= 29; ++i) all += p.object.line[i];
    return all;
}

void ObjectTextFieldLeft(Project& p, const std::string& snapshot) {
    // Only ever sets the flag: returning to the snapshot's text later does not clear a change that
    // was already recorded.
    if (ObjectTextsSnapshot(p) != snapshot) p.changed = kTrue;
}

std::string ObjectTextsCaption(Language lang, const std::string& projectName) {
    return std::string(versionLine) + std::string(Tr(lang, "      Objekt      ", "      Objet      ")) + projectName;
}

}  // namespace qem
