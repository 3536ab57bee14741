/*
 * Prints pages of text lines with one font, placing line k of a page at k times the line height
 * from the top edge. A new page is started between pages, not before the first.
 */
#include "platform/TextPrinter.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include "platform/Platform.h"
#include "platform/QtText.h"

namespace qem {

void PrintTextPages(QPrinter& printer, const std::vector<std::vector<std::string>>& pages, const FontChoice& font,
                    double lineHeightInches) {
    QPainter painter;
    // If the printer cannot start, nothing is printed and no error is reported.
    if (!painter.begin(&printer)) return;
    // An empty name falls back to "Monospace", and a size of zero or less to 9 points. The
    // TypeWriter hint asks Qt for a fixed-pitch substitute.
    QFont f(ToQ(font.name.empty() ? std::string("Monospace") : font.name));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(font.size > 0 ? font.size : 9);
    f.setBold(font.bold);
    painter.setFont(f);
    const double dpi = printer.resolution();
    // The line step in device pixels; for example, 1/6 inch at 600 dpi gives 100.
    const double step = lineHeightInches * dpi;
    const double ascent = painter.fontMetrics().ascent();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) printer.newPage();
        double y = 0;
        for (const std::string& line : pages[p]) {
            // The baseline sits one ascent below y, so line tops start at the page origin. Empty
            // lines are not drawn but still advance y.
            if (!line.empty()) painter.drawText(QPointF(0, y + ascent), ToQ(line));
            y += step;
        }
    }
    painter.end();
}

}  // namespace qem
