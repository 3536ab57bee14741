#pragma once
// The font choice of the settings: a face, bold or not, and only the sizes the
// settings may hold, the current face, weight and size preselected. Qt's own
// font dialog can neither narrow its size list nor leave out the italic faces
// that the settings cannot store.

#include <QDialog>

#include "core/Language.h"
#include "platform/Platform.h"

class QCheckBox;
class QFontComboBox;
class QLabel;
class QListWidget;

namespace qem {

class FontChoiceDialog : public QDialog {
    Q_OBJECT

public:
    FontChoiceDialog(const FontRequest& request, Language lang, QWidget* parent = nullptr);

    FontChoice choice() const;

    QFontComboBox* faces() const { return faces_; }
    QListWidget* sizes() const { return sizes_; }
    QCheckBox* bold() const { return bold_; }

private:
    void showSample();

    QFontComboBox* faces_;
    QListWidget* sizes_;
    QCheckBox* bold_;
    QLabel* sample_;
};

}  // namespace qem
