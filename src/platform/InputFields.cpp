/*
 * Takes the decimal separator from the current QLocale and defers a field's select-all until the
 * focusing click has been handled.
 */
#include "platform/InputFields.h"

#include <QLineEdit>
#include <QLocale>
#include <QTimer>

namespace qem {

char RegionalDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

void SelectAllSoon(QLineEdit* field) { QTimer::singleShot(0, field, &QLineEdit::selectAll); }

}  // namespace qem
