#pragma once
// The design basics screen: the project-wide design values in the upper half,
// the zone table with its edit line in the lower half. Every rule lives in the
// basics logic (BasicsFields, ZoneTable, ZoneEditLine, BasicsCommit); the
// screen forwards keystrokes, entering and leaving of fields and button
// presses, and shows the stored values.

#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "basics/BasicsCommit.h"
#include "basics/BasicsFields.h"
#include "basics/ZoneEditLine.h"
#include "basics/ZoneTable.h"
#include "core/Project.h"
#include "platform/Platform.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem {

inline constexpr int kBasicsFieldCount = static_cast<int>(BasicsField::dp) + 1;
inline constexpr int kZoneFieldCount = static_cast<int>(ZoneField::Fal) + 1;
inline constexpr int kZoneColumns = 10;  // number, the eight fields of a zone, qal

class BasicsScreen : public QWidget {
    Q_OBJECT
public:
    BasicsScreen(Workspace& ws, Platform& platform, QWidget* parent = nullptr);
    ~BasicsScreen() override;

    QLineEdit* field(BasicsField f) const { return fields_[static_cast<int>(f)]; }
    QLineEdit* zoneField(ZoneField f) const { return zoneFields_[static_cast<int>(f)]; }
    QComboBox* optimisation() const { return opti_; }
    QPushButton* takeDpoMaxButton() const { return takeDpoMax_; }
    QPushButton* insertRowButton() const { return insertRow_; }
    QPushButton* deleteRowButton() const { return deleteRow_; }
    QPushButton* moveButton(ZoneMove m) const { return moves_[static_cast<int>(m)]; }
    QLineEdit* dpoMaxField() const { return dpoMax_; }
    QLineEdit* valveNameField() const { return valveName_; }

    QString messageLine() const;
    bool messageIsRed() const { return messageRed_; }
    QLabel* message() const { return message_; }
    std::optional<BasicsField> markedField() const { return marked_; }
    QString helpLine() const;
    int currentZoneRow() const { return edit_.c; }
    // The texts of visible row 0..13, column by column as shown.
    QStringList zoneRowCells(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Language lang() const;
    void buildBasics(QGridLayout* grid);
    void buildZoneTable(QGridLayout* grid);
    void addZoneHeaderRow(QGridLayout* grid, const QFont& fixed);
    void addZoneRow(QGridLayout* grid, int r, const QFont& fixed);
    void addZoneEditFields(QGridLayout* grid, const QFont& fixed);
    void addZoneRowButtons(QGridLayout* grid);
    void addZoneMoveButtons(QGridLayout* grid);

    void becameActive();
    void applyLanguage();
    void display();
    void showZoneRows();
    void showCheck(const BasicsCheckOutcome& check);
    void commit();
    void reportFailure(const std::string& text);

    void basicsFieldEntered(BasicsField f);
    void basicsFieldLeft(BasicsField f);
    void zoneFieldEntered(ZoneField f);
    void zoneFieldLeft(ZoneField f);
    bool zoneNameKey(int key);
    void zoneRowsChanged(bool check);
    void enterZoneName();

    Workspace& ws_;
    Platform& platform_;
    BasicsSession session_;
    std::array<std::string, kBasicsFieldCount> shown_;  // the texts last shown, for the history's line
    std::optional<BasicsField> marked_;  // framed red: the field the message line refers to
    ZoneEditLine edit_;
    bool messageRed_ = false;

    std::array<QLineEdit*, kBasicsFieldCount> fields_{};
    std::array<QLabel*, kBasicsFieldCount> units_{};
    std::map<QObject*, BasicsField> basicsOf_;
    std::vector<QLabel*> groupLabels_;
    QLineEdit* valveName_ = nullptr;
    QLineEdit* dpoMax_ = nullptr;
    QLabel* dpoMaxLabel_ = nullptr;
    QPushButton* takeDpoMax_ = nullptr;
    QLabel* optiLabel_ = nullptr;
    QComboBox* opti_ = nullptr;

    std::array<QLineEdit*, kZoneFieldCount> zoneFields_{};
    std::map<QObject*, ZoneField> zoneOf_;
    // Visible rows 0..13; the edit line's field cells stay empty (its fields stand there).
    std::array<std::array<QLabel*, kZoneColumns>, kVisibleZoneRows> zoneCells_{};
    std::array<QPushButton*, 6> moves_{};
    QPushButton* insertRow_ = nullptr;
    QPushButton* deleteRow_ = nullptr;

    QLabel* message_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
