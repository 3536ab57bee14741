#pragma once
// The picker list window: a modal list of catalogue types or rooms in a fixed
// font under its heading line; returns the chosen line.

#include <QDialog>
#include <string>

#include "catalogues/PickerList.h"
#include "core/Project.h"
#include "platform/Platform.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qem {

class PickerListDialog : public QDialog {
    Q_OBJECT
public:
    PickerListDialog(const PickerContents& contents, QWidget* parent = nullptr);

    // Shows the list of `mode` modally: the text of the chosen line, empty when
    // the window was closed without a choice.
    static std::string pick(PickerMode mode, const Project& p, const RadiatorCatalog& catalogB, Language lang,
                            Platform& platform, QWidget* parent);

    QListWidget* list() const { return list_; }
    QLabel* heading() const { return heading_; }
    QPushButton* chooseButton() const { return choose_; }
    const std::string& chosen() const { return chosen_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int result) override;

private:
    void choose();

    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* choose_ = nullptr;
    std::string chosen_;
};

}  // namespace qem
