#pragma once
// The presetting-valve editor: the stored table shown as twenty rows, edited
// on the screen and taken over by OK; Save writes the stored table as a file.
// The rules are those of catalogues/ValveEditing.h.

#include <QWidget>
#include <array>
#include <functional>

#include "catalogues/ValveEditing.h"
#include "platform/Platform.h"

class QComboBox;
class QFont;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem {

class ValveEditorScreen : public QWidget {
    Q_OBJECT
public:
    ValveEditorScreen(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    // Run after OK took a table over (the main window's summary shows its name).
    void setChangedHook(std::function<void()> hook) { changed_ = std::move(hook); }

    QLineEdit* nameField() const { return name_; }
    QLineEdit* kvsField() const { return kvs_; }
    QComboBox* kindList() const { return kind_; }
    QLineEdit* limitField(int row) const { return limit_[row]; }
    QLineEdit* settingField(int row) const { return setting_[row]; }
    // ">" and "x" of rows 1..19 (index 0..18).
    QPushButton* insertButton(int row) const { return insert_[row]; }
    QPushButton* deleteButton(int row) const { return delete_[row]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* saveButton() const { return save_; }
    QString okMarker() const;
    QString messageLine() const;
    QString helpLine() const;

    // Becoming active: captions, and the stored table unless the screen only
    // returns from its own message box or dialog.
    void showStoredTable();
    void pressOk();
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Step i: its number every five steps, limit and setting, the insert and delete buttons.
    void addStepRow(QGridLayout* grid, int i, const QFont& fixed);
    Language lang() const;
    void applyLanguage();
    void showRows();
    void moveRows(bool insert, int k);
    void message(const std::string& text, Icon icon = Icon::None);

    Workspace& ws_;
    Platform& platform_;
    ValveEdit edit_;
    std::function<void()> changed_;

    QLabel* nameLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* kvsLabel_ = nullptr;
    QLineEdit* kvs_ = nullptr;
    QLabel* limitHeading_ = nullptr;
    QLabel* settingHeading_ = nullptr;
    QComboBox* kind_ = nullptr;
    std::array<QLineEdit*, kValveSteps> limit_{};
    std::array<QLineEdit*, kValveSteps> setting_{};
    std::array<QPushButton*, kValveSteps - 1> insert_{};
    std::array<QPushButton*, kValveSteps - 1> delete_{};
    QPushButton* ok_ = nullptr;
    QLabel* marker_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
