#pragma once
// The room editor: one room at a time, recalculated after every change. The
// rules live in rooms/RoomFields.h and rooms/RoomDisplay.h; this widget lays
// the fields out, forwards focus, keys and buttons there and shows the result.

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Project.h"
#include "engine/CalculationTrace.h"
#include "core/ProjectHistory.h"
#include "engine/RoomCalculation.h"
#include "platform/Platform.h"
#include "rooms/RoomDisplay.h"
#include "rooms/RoomFields.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem {

class RoomEditorScreen : public QWidget {
    Q_OBJECT
public:
    // `importHeatLoad` reads a heat-load file handed over through the clipboard.
    RoomEditorScreen(Workspace& ws, Platform& platform, std::function<void(const std::string&)> importHeatLoad,
                     QWidget* parent = nullptr);

    // Opens the editor on room R (0: the room it was on), as when it becomes active.
    void openOnRoom(int R);
    // The room the editor works on (kept for the run).
    int currentRoom() const;
    // The trace of the editor's last calculation, whose results it shows.
    const CalculationTrace& lastTrace() const { return lastTrace_; }

    QLineEdit* field(FieldId id) const;
    QLineEdit* output(const std::string& name) const;
    QLabel* errorLine() const { return errorLine_; }
    QLabel* notesLine() const { return notesLine_; }
    QLabel* helpLine() const { return help_; }
    std::optional<FieldId> markedField() const { return marked_; }
    QLabel* differenceLine() const { return difference_; }
    QPushButton* spacingPlusButton() const { return spacingPlus_; }
    QPushButton* spacingMinusButton() const { return spacingMinus_; }
    QPushButton* circuitPlusButton(int g) const { return circuitPlus_[g]; }
    QPushButton* circuitMinusButton(int g) const { return circuitMinus_[g]; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* optiButton() const { return opti_; }
    bool bandVisible(int g) const { return bandShown_[g]; }
    QPushButton* diagramButton() const { return diagram_; }
    QPushButton* spacingAssistantButton() const { return spacingAssistant_; }
    // A spacing chosen in the spacing assistant: entered into Wiz (edge: Wrz)
    // and the field left, as if the user had typed it.
    void enterSpacing(bool edge, int W);
    void applyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // F2: the picker of the field the cursor is in, where it has one.
    void pickForFocusedField();
    // F3 and its button: the calculation trace of the room beside the editor.
    void openTrace();
    CalculationTrace& newTrace();
    // F4, F5 and their buttons: the characteristic diagram and the spacing assistant beside it.
    void openDiagram();
    void openSpacingAssistant();
    Language lang() const;
    Room& room();

    // An output field with its label left of it; `row` counts from the block's top row.
    struct OutputPlace {
        const char* key;
        const char* label;  // none for import values and suggestions
        int row, col;
        bool orange = false;
    };
    void build();
    void buildHeading(QGridLayout* grid);
    void buildRoomRows(QGridLayout* grid);
    void buildBand(QGridLayout* grid, int g);
    void buildLines(QGridLayout* grid);
    // The outputs of a table; g and s name the group and slot of their keys (-1: none).
    void addOutputs(QGridLayout* grid, const OutputPlace* places, std::size_t count, int top, int g = -1, int s = -1);
    QLineEdit* addInput(QGridLayout* grid, FieldId id, int row, int col, int width, int span = 1);
    QLineEdit* addOutput(QGridLayout* grid, const std::string& name, int row, int col, int width, bool orange = false,
                         int span = 1);
    QLabel* addLabel(QGridLayout* grid, const std::string& text, int row, int col, int span = 1);

    void activated();
    void enterField(FieldId id);
    void leaveField(FieldId id);
    void enterDesignation();
    void recalculate(bool plain);
    void afterCalculation(const RoomCalcOutcome& o);
    void showRoom();
    void showMessages();
    void applyBand(int g, bool visible);
    void moveTo(FieldId id);
    void goToRoom(int R);
    void openPicker(FieldId id);
    void spacing(bool plus);
    void circuits(int g, bool plus);
    void optimise();
    void setVisibleField(FieldId id, bool visible);
    // One step of the project's history for what a field or a button did to the room.
    StepLabel stepOfField(FieldId id, const std::string& before, const std::string& after) const;
    void recordRoomStep(StepLabel label, const std::function<void()>& edit);
    void historyShown(const std::string& line);
    void markErrorField(std::optional<FieldId> id);

    Workspace& ws_;
    Platform& platform_;
    std::function<void(const std::string&)> importHeatLoad_;
    double checksum_ = 0;
    int handedOver_ = 0;
    bool pickerOpen_ = false;
    bool busy_ = false;  // focus moves caused by the screen itself are no entering or leaving
    RoomCalcOutcome outcome_;
    CalculationTrace lastTrace_;
    RoomView view_;
    std::string entered_;  // the text of the field when it was entered
    std::optional<FieldId> marked_;  // the field framed red for the error line
    QString markedStyle_;

    std::map<FieldId, QLineEdit*> inputs_;
    std::map<QObject*, FieldId> fieldOf_;
    std::map<FieldId, QLabel*> inputLabels_;
    std::map<std::string, QLineEdit*> outputs_;
    std::map<std::string, QLabel*> outputLabels_;
    std::array<QLabel*, kGroups> bandTitle_{};
    std::array<bool, kGroups> bandShown_{true, true, true, true};
    std::array<QPushButton*, kGroups> circuitPlus_{};
    std::array<QPushButton*, kGroups> circuitMinus_{};
    QLineEdit* roomNumber_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* overview_ = nullptr;
    QPushButton* opti_ = nullptr;
    QPushButton* trace_ = nullptr;
    QPushButton* diagram_ = nullptr;
    QPushButton* spacingAssistant_ = nullptr;
    QPushButton* spacingPlus_ = nullptr;
    QPushButton* spacingMinus_ = nullptr;
    QLabel* difference_ = nullptr;
    QLabel* errorLine_ = nullptr;
    QLabel* notesLine_ = nullptr;
    QLabel* help_ = nullptr;
    // The field whose hint the help line shows, so that a change of language
    // while the editor waits behind another window reaches the help line too.
    RoomField helpField_ = RoomField::Ti;
    bool helpHandOver_ = false;
};

}  // namespace qem
