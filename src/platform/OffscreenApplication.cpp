#include "platform/OffscreenApplication.h"

#include <QApplication>

namespace qem {

void EnsureOffscreenApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qem-cli";
    static char* argv[] = {name, nullptr};
    // Charts are graphics widgets, hence a widget application (which serves the fonts of a PDF as well).
    new QApplication(argc, argv);
}

}  // namespace qem
