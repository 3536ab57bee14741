#pragma once
// The settings screen: language, printer fonts, margins, page height, data
// folders and the default architect and author lines. Every change acts at
// once on the running program; only the save button writes "Userf.txt". The
// number fields store what their rules make of the text when they are left.

#include <QWidget>
#include <array>
#include <string>

#include "core/Project.h"
#include "files/SettingsFields.h"
#include "platform/Platform.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem {

class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    SettingsScreen(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    // Widgets reached by the tests.
    QComboBox* languageBox() const { return language_; }
    QLineEdit* fontNameBox(int i) const { return fontName_[i]; }
    QLabel* fontBoldLabel(int i) const { return fontBold_[i]; }
    QLabel* fontSizeLabel(int i) const { return fontSize_[i]; }
    QLineEdit* marginTopBox() const { return marginTop_; }
    QLineEdit* marginLeftBox() const { return marginLeft_; }
    QLineEdit* pageHeightBox() const { return pageHeight_; }
    QLineEdit* folderBox(int i) const { return folder_[i]; }
    QLineEdit* authorBox(int line) const { return author_[line]; }
    QPushButton* saveButton() const { return save_; }
    QString messageLine() const;
    QString helpLine() const;

    // F2 on a font or folder box.
    void chooseFont(int i);
    void chooseFolder(int i);
    void save();
    void applyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The architect and author lines in a fixed font, from grid row `row`; the next free row.
    int addAuthorLines(QGridLayout* grid, int row);
    void showFonts();
    // A number field left: its rule stores the value and the field shows it.
    void commitField(QLineEdit* box);
    void commitNumberFields();
    void showMessage(const std::string& text, bool error);
    void takeLanguage();
    void relabel(int16_t language);

    UserSettings& settings_;
    Session& session_;
    Platform& platform_;
    QComboBox* language_ = nullptr;
    std::array<QLineEdit*, 2> fontName_{};
    std::array<QLabel*, 2> fontBold_{};
    std::array<QLabel*, 2> fontSize_{};
    QLineEdit* marginTop_ = nullptr;
    QLineEdit* marginLeft_ = nullptr;
    QLineEdit* pageHeight_ = nullptr;
    std::array<QLineEdit*, 2> folder_{};
    std::array<QLineEdit*, kAuthorLines> author_{};
    QPushButton* save_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* help_ = nullptr;

    // Labels, relabelled with the language.
    QLabel* lLanguage_ = nullptr;
    std::array<QLabel*, 2> lFont_{};
    QLabel* lMarginTop_ = nullptr;
    QLabel* lMarginLeft_ = nullptr;
    QLabel* lPageHeight_ = nullptr;
    std::array<QLabel*, 2> lFolder_{};
    std::array<QLabel*, kAuthorLines> lAuthor_{};
};

}  // namespace qem
