/*
 * Builds Qt Charts charts for a room's characteristics, the building's operating points and one
 * distributor's pressure bars, renders them to PNG, SVG or PDF bytes or onto a printer, and shows
 * them in a chart view. Each chart builder returns a new chart, and the view takes it over through
 * replaceChart. The view's show methods first copy the points or bars into points_ or bars_, then
 * connect each series' hover and double-click signals to handlers. Those handlers look up the
 * matching entry in that copy to show a tooltip or emit roomChosen. ChartFileBytes renders either
 * a chart already shown or a loose one that it seats in a scene of its own for the call.
 */
#include "diagrams/DiagramChartWidget.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QCursor>
#include <QGraphicsScene>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "diagrams/DiagramTexts.h"
#include "files/SaveBytes.h"
#include "platform/OffscreenApplication.h"
#include "platform/PdfDocument.h"
#include "platform/Platform.h"
#include "platform/QtText.h"

namespace qem {

namespace {

// One colour per spacing, from narrow to wide.
const QColor kCurveColours[] = {QColor(0, 70, 160),  QColor(0, 130, 200), QColor(0, 150, 120), QColor(90, 160, 40),
                                QColor(200, 150, 0), QColor(210, 90, 0),  QColor(150, 60, 150), QColor(110, 110, 110),
                                QColor(60, 60, 60)};
// Shared by the limit characteristic, the markers beyond the limit and the distributor pressure
// line, so every limit-related mark reads in one red.
const QColor kLimitColour(220, 0, 0);
const QColor kInnerColour(20, 20, 20);
const QColor kEdgeColour(0, 120, 200);
const QColor kBarColour(90, 140, 200);
const QColor kMaxBarColour(235, 120, 0);

// Rounds up to the next multiple of step, never below step: v = 143 and step = 20 give ceil(7.15)
// * 20 = 160, and v = 0 gives 20, so an axis never gets an empty range.
double RoundUp(double v, double step) { return std::max(step, std::ceil(v / step) * step); }

// The axis always starts at 0; applyNiceNumbers may move the top above max to reach round tick
// values. Series are attached to it separately through Attach.
QValueAxis* ValueAxis(const std::string& title, double max, QChart* chart, Qt::Alignment side) {
    auto* a = new QValueAxis;
    a->setTitleText(ToQ(title));
    a->setRange(0, max);
    a->setLabelFormat("%g");
    a->applyNiceNumbers();
    chart->addAxis(a, side);
    return a;
}

// The series is added to the chart before its axes are attached, as attachAxis needs the series
// and the axis in the same chart.
void Attach(QAbstractSeries* s, QChart* chart, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
}

// The white border keeps markers that overlap distinguishable.
QScatterSeries* Points(const QString& name, const QColor& colour, QScatterSeries::MarkerShape shape, double size) {
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setColor(colour);
    s->setBorderColor(Qt::white);
    s->setMarkerShape(shape);
    s->setMarkerSize(size);
    return s;
}

QChart* NewChart(const std::string& title) {
    auto* chart = new QChart;
    chart->setTitle(ToQ(title));
    QFont f = chart->titleFont();
    f.setPointSize(11);
    f.setBold(true);
    chart->setTitleFont(f);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setBackgroundRoundness(0);
    return chart;
}

// The chart's scene rectangle is scaled into target keeping its aspect ratio, so a target of other
// proportions leaves margins instead of stretching the chart.
void Render(QChart* chart, QPainter& painter, const QRectF& target) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart->scene()->render(&painter, target, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
}

}  // namespace

// Lower-casing makes "Plan.PDF" give Pdf; a name without one of the three endings gives no format.
std::optional<ChartFormat> ChartFormatOf(const std::string& path) {
    const QString p = ToQ(path).toLower();
    if (p.endsWith(".png")) return ChartFormat::Png;
    if (p.endsWith(".svg")) return ChartFormat::Svg;
    if (p.endsWith(".pdf")) return ChartFormat::Pdf;
    return std::nullopt;
}

QChart* RoomDiagramChart(const RoomDiagram& d, const Room& r, Language lang) {
    std::string title = DesignViewName(DesignView::RoomDiagram, lang) + "  ·  " +
                        std::string(Tr(lang, "Raum ", "Local ")) + std::to_string(d.R);
    if (!r.Rbez.empty()) title += " " + r.Rbez;
    title += "  ·  Ti = " + std::to_string(d.Ti) + " °C  ·  RB + dRa = " + QString::number(d.Rcover, 'f', 3).toStdString() +
             " m²K/W";
    QChart* chart = NewChart(title);
    // The q axis reaches at least 100 W/m², else 1.4 times the highest limit point or 1.15 times
    // the highest operating point, rounded up to 20: a limit at 90 gives 126 and an operating
    // point at 110 gives 126.5, so the axis ends at 140.
    double qTop = 100;
    for (const DiagramPoint& l : d.limit) qTop = std::max(qTop, l.q * 1.4);
    for (const OperatingPoint& o : d.points) qTop = std::max(qTop, o.at.q * 1.15);
    QValueAxis* x = ValueAxis(AxisDeltaT(lang), d.dTmax, chart, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(AxisHeatFlux(lang), RoundUp(qTop, 20), chart, Qt::AlignLeft);
    for (std::size_t i = 0; i < d.curves.size(); ++i) {
        const SpacingCurve& c = d.curves[i];
        auto* s = new QLineSeries;
        s->setName(ToQ(CurveLegend(c, r)));
        for (const DiagramPoint& pt : c.points) s->append(pt.dT, pt.q);
        // The room's own inner- and edge-zone spacings get a pen twice as wide as the others.
        const bool own = c.W == r.Wiz || c.W == r.Wrz;
        // The nine colours repeat by curve index, so a tenth curve takes the first colour again.
        QPen pen(kCurveColours[i % std::size(kCurveColours)]);
        pen.setWidthF(own ? 3 : 1.5);
        s->setPen(pen);
        Attach(s, chart, x, y);
    }
    // The limit points are joined in stored order (ascending dT) into one dashed line; with no
    // spacing reaching the limit, no such series is added.
    if (!d.limit.empty()) {
        auto* s = new QLineSeries;
        s->setName(ToQ(LimitLegend(lang)));
        for (const DiagramPoint& l : d.limit) s->append(l.dT, l.q);
        QPen pen(kLimitColour);
        pen.setWidthF(3);
        pen.setStyle(Qt::DashLine);
        s->setPen(pen);
        Attach(s, chart, x, y);
    }
    QScatterSeries* inner = Points(ToQ(OperatingLegend(false, lang)), kInnerColour, QScatterSeries::MarkerShapeCircle, 13);
    QScatterSeries* edge = Points(ToQ(OperatingLegend(true, lang)), kEdgeColour, QScatterSeries::MarkerShapeRectangle, 12);
    QScatterSeries* beyond = Points(ToQ(BeyondLimitLegend(lang)), kLimitColour, QScatterSeries::MarkerShapeCircle, 15);
    // Each point goes into exactly one series, and being beyond the limit takes precedence: an
    // edge-zone point beyond the limit is drawn as a red circle, not a blue square.
    for (const OperatingPoint& o : d.points) (o.beyondLimit ? beyond : o.edge ? edge : inner)->append(o.at.dT, o.at.q);
    // An empty series is deleted instead of attached so the legend lists no empty entries; it was
    // never added to the chart, so nothing else owns it.
    for (QScatterSeries* s : {inner, edge, beyond}) {
        if (s->count() == 0) {
            delete s;
            continue;
        }
        Attach(s, chart, x, y);
    }
    return chart;
}

QChart* BuildingDiagramChart(const BuildingDiagram& d, Language lang) {
    QChart* chart = NewChart(DesignViewName(DesignView::BuildingDiagram, lang) + "  ·  " +
                             std::string(Tr(lang, "Betriebspunkte der Innenzonen", "Points de fonctionnement des zones intérieures")));
    // The q axis here reaches at least 60 W/m² and otherwise 1.15 times the highest operating
    // point, rounded up to 20.
    double qTop = 60;
    for (const OperatingPoint& o : d.points) qTop = std::max(qTop, o.at.q * 1.15);
    QValueAxis* x = ValueAxis(AxisDeltaT(lang), d.dTmax, chart, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(AxisHeatFlux(lang), RoundUp(qTop, 20), chart, Qt::AlignLeft);
    std::size_t i = 0;
    // One series per distributor in the order of d.distributors, coloured by that order. A point
    // whose DisNo is not listed there appears in no distributor series.
    for (const auto& [DisNo, Dis] : d.distributors) {
        QScatterSeries* s = Points(ToQ(DistributorLegend(DisNo, Dis, lang)), kCurveColours[i++ % std::size(kCurveColours)],
                                   QScatterSeries::MarkerShapeCircle, 11);
        for (const OperatingPoint& o : d.points)
            if (o.DisNo == DisNo) s->append(o.at.dT, o.at.q);
        Attach(s, chart, x, y);
    }
    // The beyond-limit markers are larger than the distributor dots (17 against 11) and sit at the
    // same coordinates, so each surrounds its coloured dot.
    QScatterSeries* beyond = Points(ToQ(BeyondLimitLegend(lang)), kLimitColour, QScatterSeries::MarkerShapeCircle, 17);
    // A ring without fill rather than a transparent one: PDF/A knows no transparency and would fill it.
    beyond->setBrush(Qt::NoBrush);
    beyond->setBorderColor(kLimitColour);
    QPen ring(kLimitColour);
    ring.setWidthF(2.5);
    beyond->setPen(ring);
    for (const OperatingPoint& o : d.points)
        if (o.beyondLimit) beyond->append(o.at.dT, o.at.q);
    if (beyond->count() > 0)
        Attach(beyond, chart, x, y);
    else
        delete beyond;
    return chart;
}

// Each circuit's dpo goes into exactly one of the two stacked sets and a 0 into the other, so each
// bar shows its whole loss in one colour, orange for the circuit that sets dpoMax. The pressure
// axis runs to 1.1 times the larger of dp and dpoMax, rounded up to 1000: dp = 18000 and dpoMax =
// 15000 give 19800, so 20000.
QChart* HydraulicChart(const DistributorHydraulics& h, Language lang) {
    QChart* chart = NewChart(DesignViewName(DesignView::Hydraulics, lang) + "  ·  " + DistributorLegend(h.k, h.Dis, lang));
    auto* series = new QHorizontalStackedBarSeries;
    auto* normal = new QBarSet("dpo");
    auto* top = new QBarSet(ToQ(std::string(Tr(lang, "dpo max (bestimmt dpoMax)", "dpo max (détermine dpoMax)"))));
    normal->setColor(kBarColour);
    top->setColor(kMaxBarColour);
    // Categories run bottom-up: the bars are added last first, so that the first room stands on top.
    QStringList categories;
    for (auto it = h.bars.rbegin(); it != h.bars.rend(); ++it) {
        const CircuitBar& b = *it;
        *normal << (b.setsMaximum ? 0.0 : b.dpo);
        *top << (b.setsMaximum ? b.dpo : 0.0);
        // An empty presetting shows as a dash, so every label has a second column.
        categories << ToQ(CircuitBarLabel(b) + "  " + (b.presetting.empty() ? std::string("–") : b.presetting));
    }
    series->append(normal);
    series->append(top);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    auto* cats = new QBarCategoryAxis;
    cats->append(categories);
    cats->setTitleText(ToQ(std::string(Tr(lang, "Raum/Gruppe  Voreinstellung", "Local/groupe  préréglage"))));
    chart->addAxis(cats, Qt::AlignLeft);
    series->attachAxis(cats);
    QValueAxis* x = ValueAxis(AxisPressure(lang), RoundUp(std::max(h.dp, h.dpoMax) * 1.1, 1000), chart, Qt::AlignBottom);
    series->attachAxis(x);
    // The distributor pressure line is drawn only for a positive dp and at least one bar.
    if (h.dp > 0 && !h.bars.empty()) {
        // The line runs over the bars' band: a hidden axis matching the categories.
        auto* band = new QValueAxis;
        // Category slots are centred on 0 .. n-1, so -0.5 .. n-0.5 covers them exactly. With 3
        // bars the range is -0.5 .. 2.5, and the vertical line at x = dp spans from the bottom of
        // the lowest bar to the top of the highest.
        band->setRange(-0.5, static_cast<double>(h.bars.size()) - 0.5);
        band->setVisible(false);
        chart->addAxis(band, Qt::AlignRight);
        auto* line = new QLineSeries;
        line->setName(ToQ(DistributorPressureLegend(h.dp, lang)));
        line->append(h.dp, -0.5);
        line->append(h.dp, static_cast<double>(h.bars.size()) - 0.5);
        QPen pen(kLimitColour);
        pen.setWidthF(2.5);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        Attach(line, chart, x, band);
    }
    return chart;
}

std::string ChartFileBytes(QChart* chart, ChartFormat format, QSize size, const report::DocumentInfo& info) {
    EnsureOffscreenApplication();
    QGraphicsScene own;
    // A chart shown in no view has no scene. It is put into the local scene and given the
    // requested size; a chart already shown keeps its on-screen layout, and size then only sets
    // the output area.
    const bool loose = chart->scene() == nullptr;
    if (loose) {
        own.addItem(chart);
        chart->resize(size);
    }
    const QRectF target(QPointF(0, 0), QSizeF(size));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ChartFormat::Png: {
        // Filling white keeps the margins left by the kept aspect ratio white instead of
        // transparent.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            Render(chart, painter, target);
        }
        image.save(&buffer, "PNG");
        break;
    }
    case ChartFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(ToQ(info.title));
        // In the SVG and PDF cases the painter is destroyed at the end of the case block, which
        // finishes the output before the buffer is read below.
        QPainter painter(&svg);
        Render(chart, painter, target);
        break;
    }
    case ChartFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        report::SetUpPdfDocument(pdf, info);
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&pdf);
        // The PDF uses the page's viewport as target, so size does not set the PDF page.
        Render(chart, painter, QRectF(painter.viewport()));
        break;
    }
    }
    // Destroying a QGraphicsScene deletes its items, so the loose chart must leave own first or
    // the caller's chart would be deleted with it.
    if (loose) own.removeItem(chart);
    const QByteArray& bytes = buffer.data();
    // Only PDF bytes pass through FinishedPdfDocument with the document info; PNG and SVG bytes
    // are returned as they are.
    if (format == ChartFormat::Pdf) return report::FinishedPdfDocument(bytes, info);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool PrintChart(QChart* chart, QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    // When the printer cannot be opened, nothing is drawn; otherwise the result is whether the job
    // could be ended.
    if (!painter.begin(&printer)) return false;
    Render(chart, painter, QRectF(painter.viewport()));
    return painter.end();
}

// ---- the view ----

DiagramChartWidget::DiagramChartWidget(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
}

// setChart releases the previous chart without deleting it, so the old one is deleted here. It is
// deleted only after the new chart is set, so the view never holds a deleted chart.
void DiagramChartWidget::replaceChart(QChart* chart) {
    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

// The hovered position is a marker's data point; the operating point nearest to it (Euclidean in K
// and W/m²) gives the text. Equal distances keep the first point, so of points with the same
// coordinates the first one in the list is shown. hover_ keeps the text for hoverText.
void DiagramChartWidget::hoverPoint(const std::vector<OperatingPoint>& points, const QPointF& at, bool entered,
                                    Language lang) {
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const OperatingPoint* best = nullptr;
    double dist = 0;
    for (const OperatingPoint& o : points) {
        const double dd = std::hypot(o.at.dT - at.x(), o.at.q - at.y());
        if (!best || dd < dist) best = &o, dist = dd;
    }
    if (!best) return;
    hover_ = ToQ(OperatingPointText(*best, lang));
    QToolTip::showText(QCursor::pos(), hover_, this);
}

// The same nearest-point search as hoverPoint; with an empty list nothing is emitted.
void DiagramChartWidget::choosePoint(const std::vector<OperatingPoint>& points, const QPointF& at) {
    const OperatingPoint* best = nullptr;
    double dist = 0;
    for (const OperatingPoint& o : points) {
        const double dd = std::hypot(o.at.dT - at.x(), o.at.q - at.y());
        if (!best || dd < dist) best = &o, dist = dd;
    }
    if (best) emit roomChosen(best->R);
}

void DiagramChartWidget::showRoomDiagram(const RoomDiagram& d, const Room& r, Language lang) {
    // points_ is set before the handlers are connected. The lambdas read it on each signal, and
    // the connections end when replaceChart deletes the series with their chart. The room diagram
    // connects no double-click.
    points_ = d.points;
    replaceChart(RoomDiagramChart(d, r, lang));
    for (QAbstractSeries* s : chart()->series())
        if (auto* sc = qobject_cast<QScatterSeries*>(s))
            connect(sc, &QScatterSeries::hovered, this,
                    [this, lang](const QPointF& at, bool on) { hoverPoint(points_, at, on, lang); });
}

void DiagramChartWidget::showBuildingDiagram(const BuildingDiagram& d, Language lang) {
    points_ = d.points;
    replaceChart(BuildingDiagramChart(d, lang));
    for (QAbstractSeries* s : chart()->series()) {
        auto* sc = qobject_cast<QScatterSeries*>(s);
        if (!sc) continue;
        connect(sc, &QScatterSeries::hovered, this,
                [this, lang](const QPointF& at, bool on) { hoverPoint(points_, at, on, lang); });
        connect(sc, &QScatterSeries::doubleClicked, this, [this](const QPointF& at) { choosePoint(points_, at); });
    }
}

// Categories were added in reverse, so category 0 is the last bar: with 4 bars, category 0 gives
// bars_[3] and category 3 gives bars_[0]. An index outside 0 .. n-1 gives null.
const CircuitBar* DiagramChartWidget::barAt(int category) const {
    const int n = static_cast<int>(bars_.size());
    return category >= 0 && category < n ? &bars_[n - 1 - category] : nullptr;
}

void DiagramChartWidget::showHydraulics(const DistributorHydraulics& h, Language lang) {
    bars_ = h.bars;
    replaceChart(HydraulicChart(h, lang));
    for (QAbstractSeries* s : chart()->series()) {
        auto* bs = qobject_cast<QAbstractBarSeries*>(s);
        if (!bs) continue;
        // index is the category index, mapped back to the circuit through barAt. Leaving a bar, or
        // an index without a bar, hides the tooltip.
        connect(bs, &QAbstractBarSeries::hovered, this, [this, lang](bool on, int index, QBarSet*) {
            const CircuitBar* b = barAt(index);
            if (!on || !b) {
                QToolTip::hideText();
                return;
            }
            hover_ = ToQ(CircuitBarText(*b, lang));
            QToolTip::showText(QCursor::pos(), hover_, this);
        });
        connect(bs, &QAbstractBarSeries::doubleClicked, this, [this](int index, QBarSet*) {
            if (const CircuitBar* b = barAt(index)) emit roomChosen(b->R);
        });
    }
}

void DiagramChartWidget::exportChart(Platform& platform, Language lang, const report::DocumentInfo& info,
                                     const std::string& name) {
    FileDialogRequest request;
    request.title = std::string(ExportButtonText(lang));
    // The dialog title is the button text without its '&' shortcut marker.
    request.title.erase(std::remove(request.title.begin(), request.title.end(), '&'), request.title.end());
    request.filter = ExportFilter(lang);
    request.initialPath = platform.documentsFolder() + "/" + name;
    request.confirmOverwrite = true;
    request.defaultSuffix = "png";
    std::optional<std::string> path = platform.saveFile(request);
    if (!path) return;
    // A chosen name without one of the three endings is still written as PNG bytes.
    const ChartFormat format = ChartFormatOf(*path).value_or(ChartFormat::Png);
    // The export uses the chart's current on-screen size.
    const std::string bytes = ChartFileBytes(chart(), format, chart()->size().toSize(), info);
    const FileOutcome written = SaveFileBytes(*path, bytes);
    if (!written.ok) platform.message(written.message, "", Icon::Critical);
}

// Prints only when a printer was chosen; PrintChart's result is not reported.
void DiagramChartWidget::printChart(Platform& platform) {
    QPrinter printer;
    if (platform.choosePrinter(printer)) PrintChart(chart(), printer);
}

ChartButtons DiagramChartWidget::addButtons(QWidget* window, Workspace& ws, Platform& platform,
                                            std::function<ChartNames(Language)> names) {
    ChartButtons b{new QPushButton(window), new QPushButton(window)};
    // The language and names are taken at each click, so a language change needs no rewiring. ws
    // and platform are captured by reference and must outlive these buttons.
    connect(b.exportButton, &QPushButton::clicked, this, [this, &ws, &platform, names = std::move(names)] {
        const Language lang = LanguageFromSetting(ws.settings.language);
        const ChartNames n = names(lang);
        exportChart(platform, lang, ChartDocumentInfo(n.caption, ws.settings, lang), n.fileName);
    });
    connect(b.printButton, &QPushButton::clicked, this, [this, &platform] { printChart(platform); });
    return b;
}

// The buttons get their texts only here, not in addButtons.
void ChartButtons::applyLanguage(Language lang) const {
    exportButton->setText(ToQ(ExportButtonText(lang)));
    printButton->setText(ToQ(PrintButtonText(lang)));
}

}  // namespace qem
