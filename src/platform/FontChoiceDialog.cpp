/*
 * Builds a dialog with a face list, monospaced only when the request asks for it, the sizes from
 * minSize to maxSize, and a bold box, all preselected from the request. Each change redraws the
 * sample through showSample, which reads the same widgets as choice. choice returns what the
 * caller stores: the face name, the bold flag and the selected size, or 0 when no size row is
 * selected.
 */
#include "platform/FontChoiceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <cmath>

#include "core/Project.h"
#include "platform/QtText.h"

namespace qem {

FontChoiceDialog::FontChoiceDialog(const FontRequest& r, Language l, QWidget* parent)
    : QDialog(parent),
      faces_(new QFontComboBox(this)),
      sizes_(new QListWidget(this)),
      bold_(new QCheckBox(ToQ(Tr(l, "Fett", "Gras")), this)),
      sample_(new QLabel("AaBbYyZz 0123", this)) {
    setWindowTitle(ToQ(std::string(versionLine) + std::string(Tr(l, "      Schriftart", "      Police"))));
    if (r.fixedPitchOnly) faces_->setFontFilters(QFontComboBox::MonospacedFonts);
    faces_->setEditable(false);
    const QString current = ToQ(r.current.name);
    // The stored name matches case-insensitively; with no match the combo keeps whatever face it
    // selected itself.
    for (int i = 0; i < faces_->count(); ++i) {
        if (faces_->itemText(i).compare(current, Qt::CaseInsensitive) == 0) {
            faces_->setCurrentIndex(i);
            break;
        }
    }
    // The stored size is rounded, then clamped into range: 10.4 selects 10, and 16 with a maxSize
    // of 14 selects 14.
    const int wanted = static_cast<int>(std::lround(r.current.size));
    for (int size = r.minSize; size <= r.maxSize; ++size) {
        sizes_->addItem(QString::number(size));
        if (size == std::clamp(wanted, r.minSize, r.maxSize)) sizes_->setCurrentRow(sizes_->count() - 1);
    }
    bold_->setChecked(r.current.bold);
    sample_->setMinimumHeight(40);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(ToQ(Tr(l, "Schriftart", "Police")), this), 0, 0);
    grid->addWidget(new QLabel(ToQ(Tr(l, "Grösse", "Taille")), this), 0, 1);
    grid->addWidget(faces_, 1, 0, Qt::AlignTop);
    grid->addWidget(sizes_, 1, 1, 2, 1);
    grid->addWidget(bold_, 2, 0, Qt::AlignTop);
    grid->addWidget(sample_, 3, 0, 1, 2);
    grid->addWidget(buttons, 4, 0, 1, 2);
    sizes_->setMaximumWidth(80);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(faces_, &QFontComboBox::currentFontChanged, this, &FontChoiceDialog::showSample);
    connect(sizes_, &QListWidget::currentRowChanged, this, &FontChoiceDialog::showSample);
    connect(bold_, &QCheckBox::toggled, this, &FontChoiceDialog::showSample);
    showSample();
}

FontChoice FontChoiceDialog::choice() const {
    FontChoice c;
    c.name = FromQ(faces_->currentText());
    c.bold = bold_->isChecked();
    const QListWidgetItem* size = sizes_->currentItem();
    // With no selected row the size is 0, which showSample takes as leaving the QFont's own size.
    c.size = size ? size->text().toFloat() : 0;
    return c;
}

void FontChoiceDialog::showSample() {
    const FontChoice c = choice();
    QFont f(ToQ(c.name));
    if (c.size > 0) f.setPointSizeF(c.size);
    f.setBold(c.bold);
    sample_->setFont(f);
}

}  // namespace qem
