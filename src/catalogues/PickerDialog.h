#pragma once
// The picker list as a small modal window: it shows the lines of a mode and
// returns the chosen line's text, empty when closed without a choice.

#include <QDialog>
#include <string>

#include "catalogues/PickerList.h"

class QListWidget;

namespace qem {

class PickerDialog : public QDialog {
    Q_OBJECT
public:
    PickerDialog(const PickerContents& contents, QWidget* parent = nullptr);

    static std::string pick(PickerMode mode, const Workspace& ws, QWidget* parent);

    QListWidget* list() const { return list_; }
    const std::string& chosen() const { return chosen_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int result) override;

private:
    void choose();

    QListWidget* list_ = nullptr;
    std::string chosen_;
};

}  // namespace qem
