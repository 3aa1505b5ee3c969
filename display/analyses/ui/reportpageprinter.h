#pragma once
// The rating and tracking reports on a paged device (the program's printer, or a PDF file in
// tests): lines from the top of the printable area, a new page where the next line does not
// fit, each piece at its character column (the font's average character width) and never over
// the piece before it. The painter starts with the first line; a printout destroyed before
// its end is aborted on a printer.

#include "analyses/reportlines.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

class ReportPagePrinter : public report::Printer {
public:
    explicit ReportPagePrinter(QPagedPaintDevice &device);
    ~ReportPagePrinter() override;
    void setFont(const PrintFont &font) override;
    void printLine(const std::vector<report::Piece> &pieces) override;
    void endJob() override;
    int pages() const { return m_pages; }

private:
    void begin();
    QPagedPaintDevice &m_device;
    QPainter m_painter;
    QFont m_font;
    double m_y = 0;
    int m_pages = 0;
    bool m_ended = false;
};
