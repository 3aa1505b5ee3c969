/*
 * Draws report lines on a paged device with one painter, which starts at the first line or, for a
 * report without lines, in endJob. m_y is the top of the next line on the current page.
 */
#include "reportpageprinter.h"

#include "codepage.h"
#include "dataerror.h"
#include "core/ui/printjob.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrinter>

ReportPagePrinter::ReportPagePrinter(QPagedPaintDevice &device) : m_device(device) {}

ReportPagePrinter::~ReportPagePrinter() {
    // abort() has to come before end(), which would otherwise hand the partial job to the printer.
    if (m_painter.isActive() && !m_ended) {
        if (auto *printer = dynamic_cast<QPrinter *>(&m_device))
            printer->abort();
        m_painter.end();
    }
}

void ReportPagePrinter::setFont(const PrintFont &f) {
    m_font = QFont(f.family);
    m_font.setPointSizeF(f.pointSize);
    m_font.setBold(f.bold);
    m_font.setUnderline(f.underline);
    m_font.setStyleHint(f.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void ReportPagePrinter::begin() {
    if (!m_painter.begin(&m_device))
        throw DataError(QStringLiteral("the printer cannot be started"));
    m_painter.setPen(Qt::black);
    m_painter.setFont(m_font);
    m_y = 0;
    m_pages = 1;
}

void ReportPagePrinter::printLine(const std::vector<report::Piece> &pieces) {
    if (!m_painter.isActive())
        begin();
    // Measured for the device, whose resolution differs from the screen's.
    const QFontMetricsF metrics(m_font, &m_device);
    const double height = metrics.lineSpacing();
    // With a page height of 100 and lines of 15, the seventh line would end at 105 and opens a new
    // page. The m_y test lets a line taller than the page print at the top.
    if (m_y > 0 && m_y + height > m_device.height()) {
        if (!m_device.newPage())
            throw PrintStopped(QStringLiteral("the printer cannot start page %1").arg(m_pages + 1));
        ++m_pages;
        m_y = 0;
    }
    const double cell = metrics.averageCharWidth();
    double end = 0; // where the previous piece ends
    for (const report::Piece &p : pieces) {
        const QString text = codepage::toUnicode(p.text);
        // With a cell of 6, column 11 starts at 60; if the previous piece ended at 72, this one
        // starts at 72.
        const double x = qMax((p.column - 1) * cell, end);
        m_painter.drawText(QPointF(x, m_y + metrics.ascent()), text);
        end = x + metrics.horizontalAdvance(text);
    }
    m_y += height;
}

void ReportPagePrinter::endJob() {
    if (!m_painter.isActive())
        begin();
    m_ended = true;
    if (!m_painter.end())
        throw DataError(QStringLiteral("the printer did not take the job"));
}
