#include "building/BuildingWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "building/BuildingLists.h"
#include "building/BuildingSummary.h"
#include "building/FixedListWidget.h"
#include "building/ListControlsWidget.h"
#include "core/Paths.h"
#include "platform/ActivationRefresh.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

// Characters each list needs for its widest line or heading.
constexpr int kListChars[4] = {46, 14, 35, 22};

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
    controls_ = new ListControlsWidget(this);
    export_ = new QPushButton(this);
    export_->setObjectName("export");
    auto* exportMenu = new QMenu(export_);
    for (ExportWhat what : {ExportWhat::Rooms, ExportWhat::Materials})
        for (ExportFormat format : {ExportFormat::Xlsx, ExportFormat::Csv}) {
            QAction* a = exportMenu->addAction(QString());
            connect(a, &QAction::triggered, this, [this, what, format] { exportTo(what, format); });
            exportActions_.push_back(a);
        }
    export_->setMenu(exportMenu);
    auto* top = new QHBoxLayout;
    top->addWidget(controls_, 1);
    top->addWidget(export_);
    grid->addLayout(top, 0, 0, 1, 4);
    connect(controls_, &ListControlsWidget::arrangementChanged, this, [this](int id) {
        if (id < 0) {
            for (int i = 0; i < 4; ++i) showArranged(static_cast<ListId>(i));
        } else {
            showArranged(static_cast<ListId>(id));
        }
    });
    const QFontMetrics metrics(FixedListWidget::listFont());
    for (int i = 0; i < 4; ++i) {
        headings_[i] = FixedListWidget::fixedLabel(this);
        QFont bold = headings_[i]->font();
        bold.setBold(true);
        headings_[i]->setFont(bold);
        columns_[i] = FixedListWidget::fixedLabel(this);
        units_[i] = FixedListWidget::fixedLabel(this);
        lists_[i] = new FixedListWidget(this);
        lists_[i]->setMinimumWidth(metrics.horizontalAdvance(QString(kListChars[i], QChar('0'))) + 24);
        totals_[i] = FixedListWidget::fixedLabel(this, true);
        for (QLabel* l : {headings_[i], columns_[i], units_[i], totals_[i]}) lists_[i]->alignLabel(l);
        controls_->addHeading(i, columns_[i], BuildingListColumns(static_cast<BuildingList>(i)));
        grid->addWidget(headings_[i], 1, i);
        grid->addWidget(columns_[i], 2, i);
        grid->addWidget(units_[i], 3, i);
        grid->addWidget(lists_[i], 4, i);
        grid->addWidget(totals_[i], 5, i);
        grid->setColumnStretch(i, kListChars[i]);
        connect(lists_[i], &FixedListWidget::roomDoubleClicked, this, [this](int room) {
            if (room > 0) ws_.session.open(ScreenId::RoomEditor, room);
        });
    }
    grid->setRowStretch(4, 1);
    warnings_ = new QLabel(this);
    errors_ = new QLabel(this);
    help_ = new QLabel(this);
    for (QLabel* l : {warnings_, errors_, help_}) l->setTextFormat(Qt::PlainText);
    warnings_->setFont(FixedListWidget::listFont());
    errors_->setFont(FixedListWidget::listFont());
    warnings_->setWordWrap(true);
    errors_->setWordWrap(true);
    grid->addWidget(warnings_, 6, 0, 1, 4);
    grid->addWidget(errors_, 7, 0, 1, 4);
    grid->addWidget(help_, 8, 0, 1, 4);
    // The design views beside the export, on the line of the search box.
    diagram_ = new QPushButton(this);
    hydraulics_ = new QPushButton(this);
    top->insertWidget(1, diagram_);
    top->insertWidget(2, hydraulics_);
    connect(diagram_, &QPushButton::clicked, this, [this] { ws_.session.open(ScreenId::BuildingDiagram); });
    connect(hydraulics_, &QPushButton::clicked, this, [this] { ws_.session.open(ScreenId::Hydraulics); });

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
        units_[i]->setText(texts[i][2] ? ToQ(*texts[i][2]) : QString());
    }
    help_->setText(ToQ(t.helpLine));
    const Language l = LanguageFromSetting(ws_.settings.language);
    controls_->setLanguage(l);
    export_->setText(ToQ(Tr(l, "Exportieren...", "Exporter...")));
    const std::string_view names[4] = {
        Tr(l, "Raumliste als XLSX...", "Liste des locaux en XLSX..."),
        Tr(l, "Raumliste als CSV...", "Liste des locaux en CSV..."),
        Tr(l, "Materialauszug als XLSX...", "Relevé du matériel en XLSX..."),
        Tr(l, "Materialauszug als CSV...", "Relevé du matériel en CSV...")};
    for (int i = 0; i < 4; ++i) exportActions_[static_cast<std::size_t>(i)]->setText(ToQ(names[i]));
    diagram_->setText(ToQ(std::string(Tr(l, "&Diagramm", "&Diagramme"))));
    hydraulics_->setText(ToQ(std::string(Tr(l, "&Hydraulik", "&Hydraulique"))));
}

void BuildingWindow::refresh() {
    applyLanguage();
    const BuildingSummaryOutcome out = RunBuildingSummary(ws_.project, LanguageFromSetting(ws_.settings.language));
    ShowLine(warnings_, out.warnings, "#FFC080");
    ShowLine(errors_, out.errors, "red");
    built_ = BuildBuildingLists(ws_.project);
    const BuildingListLines& l = built_;
    const std::string* totals[4] = {&l.radiatorsTotal, &l.sizesTotal, &l.detailsTotal, &l.classesTotal};
    for (int i = 0; i < 4; ++i) {
        showArranged(static_cast<ListId>(i));
        totals_[i]->setText(ToQ(*totals[i]));
    }
    if (out.arithmeticFailure) platform_.message(*out.arithmeticFailure, "", Icon::Critical);
}

void BuildingWindow::showArranged(ListId id) {
    const SortableList* lists[4] = {&built_.radiators, &built_.sizes, &built_.details,
                                    &built_.classes};
    const SortableList& list = *lists[id];
    lists_[id]->setLines(list, ArrangeBuildingList(ws_.project, list, static_cast<BuildingList>(id),
                                                   controls_->order(id), controls_->search()));
}

void BuildingWindow::exportTo(ExportWhat what, ExportFormat format) {
    const Language l = LanguageFromSetting(ws_.settings.language);
    FileDialogRequest r;
    const std::size_t entry = (what == ExportWhat::Rooms ? 0 : 2) + (format == ExportFormat::Csv ? 1 : 0);
    QString name = exportActions_[entry]->text();
    name.chop(3);  // the dots of the menu entry
    r.title = std::string(versionLine) + "      " + FromQ(name);
    r.filter = format == ExportFormat::Xlsx ? std::string(Tr(l, "Excel-Arbeitsmappen  *.xlsx|*.xlsx",
                                                             "Classeurs Excel  *.xlsx|*.xlsx"))
                                            : std::string(Tr(l, "CSV-Dateien  *.csv|*.csv", "Fichiers CSV  *.csv|*.csv"));
    const std::string folder = ws_.settings.pathProject.empty() ? platform_.documentsFolder() : ws_.settings.pathProject;
    r.initialPath = JoinPath(folder, ExportFileName(ws_.project, what, format, l));
    r.confirmOverwrite = true;
    r.defaultSuffix = format == ExportFormat::Xlsx ? "xlsx" : "csv";
    const std::optional<std::string> chosen = platform_.saveFile(r);
    if (!chosen) return;
    const FileOutcome done = WriteExport(ws_.project, what, format, l, *chosen);
    if (!done.ok) platform_.message(done.message, "", Icon::Critical);
}

}  // namespace qem
