#pragma once
// The radiator catalogue editor: catalogue A as a list, the edit line, the
// copy fields for catalogue B and the save of catalogue A as a file. The rules
// are those of catalogues/CatalogueEditing.h; this widget shows them.

#include <QWidget>
#include <array>
#include <functional>

#include "catalogues/CatalogueEditing.h"
#include "platform/Platform.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFont;
class QFrame;
class QVBoxLayout;

namespace qem {

// Entry limits hold for typing only: a longer stored text is shown whole, not
// cut by the field.
void ShowStoredText(QLineEdit* edit, const QString& text, int entryLimit);

class CatalogueEditorScreen : public QWidget {
    Q_OBJECT
public:
    CatalogueEditorScreen(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    // Run after catalogue A changed (the main window's summary shows its name).
    void setChangedHook(std::function<void()> hook) { changed_ = std::move(hook); }

    // For tests and the program.
    QListWidget* list() const { return list_; }
    QLineEdit* nameField() const { return name_; }
    QLineEdit* field(TypeField f) const { return fields_[static_cast<int>(f)]; }
    QLineEdit* copyField(CopyField f) const { return copy_[static_cast<int>(f)]; }
    QLabel* copyTarget() const { return aTo_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* saveButton() const { return save_; }
    QString messageLine() const;
    QString helpLine() const;

    void applyLanguage();
    void pressOk();
    void save();
    void listKey(ListKey key);
    void loadSelectedLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNameLine(QVBoxLayout* column);
    void buildList(QVBoxLayout* column, const QFont& fixed);
    void buildTypeFields(QVBoxLayout* column, const QFont& fixed);
    void buildActions(QVBoxLayout* column);
    void buildCopyBand(QVBoxLayout* column, const QFont& fixed);
    Language lang() const;
    void rebuildList();
    void showEditLine();
    void blankCopyFields();
    void pickInto(CopyField f);
    void catalogueChanged();

    Workspace& ws_;
    Platform& platform_;
    TypeEditLine edit_;
    CopyFields copyValues_;
    std::function<void()> changed_;

    QLabel* catalogueA_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* listHeading_ = nullptr;
    QListWidget* list_ = nullptr;
    std::array<QLabel*, 8> headings_{};
    std::array<QLineEdit*, 13> fields_{};
    QPushButton* ok_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* message_ = nullptr;
    QFrame* band_ = nullptr;
    QLabel* catalogueB_ = nullptr;
    QLabel* catalogueBName_ = nullptr;
    QLabel* insertFromB_ = nullptr;
    QLabel* bFromLabel_ = nullptr;
    QLabel* bToLabel_ = nullptr;
    QLabel* aFromLabel_ = nullptr;
    QLabel* aToLabel_ = nullptr;
    std::array<QLineEdit*, 3> copy_{};
    QLabel* aTo_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
