/*
 * Keeps one QTranslator, owned by the application, in a function-local State; follow maps setting
 * 0 to German and any other value to French and reloads only when that choice changes.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qem {

namespace {

struct State {
    QTranslator* translator = nullptr;
    int language = -1;  // none installed yet
    bool loaded = false;
};

State& Current() {
    static State s;
    return s;
}

}  // namespace

void QtTranslations::follow(int16_t language) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    State& s = Current();
    const int wanted = language == 0 ? 0 : 1;
    if (s.language == wanted) return;
    s.language = wanted;
    if (!s.translator) s.translator = new QTranslator(app);
    // Removed before loading, so a failed load leaves Qt English; that language is not retried
    // until the choice changes.
    QCoreApplication::removeTranslator(s.translator);
    const QLocale locale(wanted == 0 ? QLocale::German : QLocale::French);
    s.loaded = s.translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (s.loaded) QCoreApplication::installTranslator(s.translator);
}

bool QtTranslations::loaded() { return Current().loaded; }

}  // namespace qem
