/*
 * Lays out the building window as four columns, each with a heading, column labels, units, a
 * fixed-font list and a framed total, and with warning, error and help lines spanning all four
 * below. refresh runs the whole building summary on the project, colours the warnings and errors
 * lines, rebuilds the lists from the new results and reports an arithmetic failure in a message
 * box. It runs once in the constructor and again on each activation; skipNext is set right after
 * that first refresh. applyLanguage refills every text from BuildingTexts at the start of each
 * refresh and when the screen frame asks. A double-click hands the line to openRoomFor.
 */
#include "building/BuildingWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

#include "building/BuildingLists.h"
#include "building/BuildingSummary.h"
#include "building/FixedListWidget.h"
#include "platform/ActivationRefresh.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

// Characters each list needs for its widest line or heading.
constexpr int kListChars[4] = {46, 14, 35, 22};

// An empty text clears the style sheet; other text gets the given colour as background with black
// letters.
void ShowLine(QLabel* label, const std::string& text, const char* colour) {
    label->setText(ToQ(text));
    // Empty lines take the window's own background.
    label->setStyleSheet(text.empty() ? QString() : QString("background-color: %1; color: black;").arg(colour));
}

}  // namespace

BuildingWindow::BuildingWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("building");
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(12);
    const QFontMetrics metrics(FixedListWidget::listFont());
    for (int i = 0; i < 4; ++i) {
        headings_[i] = FixedListWidget::fixedLabel(this);
        QFont bold = headings_[i]->font();
        bold.setBold(true);
        headings_[i]->setFont(bold);
        columns_[i] = FixedListWidget::fixedLabel(this);
        units_[i] = FixedListWidget::fixedLabel(this);
        lists_[i] = new FixedListWidget(this);
        // In a fixed-width font every digit has the same advance, so kListChars[i] zeros measure
        // the widest line; 24 pixels leave room for frame and margins.
        lists_[i]->setMinimumWidth(metrics.horizontalAdvance(QString(kListChars[i], QChar('0'))) + 24);
        totals_[i] = FixedListWidget::fixedLabel(this, true);
        for (QLabel* l : {headings_[i], columns_[i], units_[i], totals_[i]}) lists_[i]->alignLabel(l);
        grid->addWidget(headings_[i], 0, i);
        grid->addWidget(columns_[i], 1, i);
        grid->addWidget(units_[i], 2, i);
        grid->addWidget(lists_[i], 3, i);
        grid->addWidget(totals_[i], 4, i);
        // Stretch follows the character counts, so the radiator column gets 46 of the 117 parts of
        // any extra width.
        grid->setColumnStretch(i, kListChars[i]);
        const ListId id = static_cast<ListId>(i);
        connect(lists_[i], &FixedListWidget::lineDoubleClicked, this,
                [this, id](const std::string& line) { openRoomFor(id, line); });
    }
    // Only the row holding the lists grows when the window is made taller.
    grid->setRowStretch(3, 1);
    warnings_ = new QLabel(this);
    errors_ = new QLabel(this);
    help_ = new QLabel(this);
    // Plain text keeps warning and error texts from being read as markup.
    for (QLabel* l : {warnings_, errors_, help_}) l->setTextFormat(Qt::PlainText);
    warnings_->setFont(FixedListWidget::listFont());
    errors_->setFont(FixedListWidget::listFont());
    warnings_->setWordWrap(true);
    errors_->setWordWrap(true);
    grid->addWidget(warnings_, 5, 0, 1, 4);
    grid->addWidget(errors_, 6, 0, 1, 4);
    grid->addWidget(help_, 7, 0, 1, 4);

    resize(TwipsToPixels(14400), TwipsToPixels(8415));
    ScreenFrame::attach(this, ws_.session, "building",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Rooms,
                         .beforeEscape = nullptr,
                         .autosaveOnDeactivate = false});
    refresh();
    ActivationRefresh::attach(this, [this] { refresh(); })->skipNext();
}

void BuildingWindow::applyLanguage() {
    const BuildingWindowTexts t = BuildingTexts(ws_.project, LanguageFromSetting(ws_.settings.language));
    setWindowTitle(ToQ(t.title));
    const std::string* texts[4][3] = {{&t.radiatorsHeading, &t.radiatorsColumns, &t.radiatorsUnits},
                                      {&t.sizesHeading, &t.sizesColumns, nullptr},
                                      {&t.detailsHeading, &t.detailsColumns, &t.detailsUnits},
                                      {&t.classesHeading, &t.classesColumns, &t.classesUnits}};
    for (int i = 0; i < 4; ++i) {
        headings_[i]->setText(ToQ(*texts[i][0]));
        columns_[i]->setText(ToQ(*texts[i][1]));
        // The sizes list has no units line, so its label is cleared.
        units_[i]->setText(texts[i][2] ? ToQ(*texts[i][2]) : QString());
    }
    help_->setText(ToQ(t.helpLine));
}

void BuildingWindow::refresh() {
    applyLanguage();
    // The summary rewrites the project's results, which BuildBuildingLists reads next, so this
    // order is needed.
    const BuildingSummaryOutcome out = RunBuildingSummary(ws_.project, LanguageFromSetting(ws_.settings.language));
    ShowLine(warnings_, out.warnings, "#FFC080");
    ShowLine(errors_, out.errors, "red");
    const BuildingListLines l = BuildBuildingLists(ws_.project);
    const std::vector<std::string>* lines[4] = {&l.radiators, &l.sizes, &l.details, &l.classes};
    const std::string* totals[4] = {&l.radiatorsTotal, &l.sizesTotal, &l.detailsTotal, &l.classesTotal};
    for (int i = 0; i < 4; ++i) {
        lists_[i]->setLines(*lines[i]);
        totals_[i]->setText(ToQ(*totals[i]));
    }
    // The failure message comes after the lists are filled, so the window shows whatever was
    // formed before the failure.
    if (out.arithmeticFailure) platform_.message(*out.arithmeticFailure, "", Icon::Critical);
}

void BuildingWindow::openRoomFor(ListId id, const std::string& line) {
    int room = 0;
    switch (id) {
    case Radiators: room = RoomForRadiatorLine(ws_.project, line); break;
    case Sizes: break;
    case Details: room = RoomForDistributorLine(line); break;
    case Classes: room = RoomForClassLine(line); break;
    }
    // Sizes lines, and lines whose room is not found, leave room at 0 and open nothing.
    if (room > 0) ws_.session.open(ScreenId::RoomEditor, room);
}

}  // namespace qem
