/*
 * Shows the classes of the imported data as two rows of four swatches with captions, and scrolls
 * through them. Form_Load takes the range from the classes last started, measures the captions,
 * lays the cells out through layoutCells and fills them through fillCells; a move of the scroll
 * bar then only calls fillCells with the new first class. The constructor lays the cells out once
 * at the usual pitch, so the window has a size before Form_Load runs.
 */
#include "frmColorKey.h"

#include "frmUSMap.h"
#include "usmaphelp.h"

#include "usmap/colourkey.h"
#include "usmap/mapraster.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using dialogs::Twips;

namespace {
void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void paint(QFrame *swatch, const QColor &c) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, c);
    swatch->setPalette(p);
}
} // namespace

frmColorKey::frmColorKey(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Quantitative Variable Color Key"));
    fraColorKey = new QGroupBox(QStringLiteral("Color Key"), this);
    fraColorKey->setObjectName(QStringLiteral("fraColorKey"));
    pnlKey = new QFrame(fraColorKey);
    pnlKey->setObjectName(QStringLiteral("pnlKey"));
    pnlKey->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (int i = 0; i < 8; ++i) {
        QFrame *swatch = new QFrame(pnlKey);
        swatch->setObjectName(QStringLiteral("pnlColor%1").arg(i));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setAutoFillBackground(true);
        pnlColor[static_cast<size_t>(i)] = swatch;
        QLabel *number = new QLabel(pnlKey);
        number->setObjectName(QStringLiteral("lblNum%1").arg(i));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblNum[static_cast<size_t>(i)] = number;
    }
    hscColor = new QScrollBar(Qt::Horizontal, fraColorKey);
    hscColor->setObjectName(QStringLiteral("hscColor"));
    hscColor->setPageStep(1);
    btnDone = dialogs::MakeButton(this, "btnDone", QStringLiteral("Done"), QString(), true);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    layoutCells(kCellPitch);

    connect(hscColor, &QScrollBar::valueChanged, this, &frmColorKey::hscColor_Change);
    connect(btnDone, &QPushButton::clicked, this, &frmColorKey::btnDone_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmColorKey::btnHelp_Click);
}

void frmColorKey::Form_Load() {
    // Held until the function ends: setting the range and the value could otherwise emit
    // valueChanged and fill the cells before they have their final width.
    const QSignalBlocker quiet(hscColor);
    hscColor->setMinimum(1);
    // The classes of the set last started, whatever the import window's box says now.
    hscColor->setMaximum(usmap::keyScrollMaximum());
    hscColor->setValue(1);
    // Cells wide enough for the longest caption of every class the scroll bar reaches, so no
    // class number or break is cut off ("2 (121.0625)" is wider than the usual cell).
    const QFontMetrics fm(lblNum[0]->font());
    int widest = 0;
    for (int first = 1; first <= hscColor->maximum(); first += usmap::kKeyCells)
        for (const usmap::KeyCell &c : usmap::keyCells(first))
            if (!c.blank)
                widest = std::max(widest, fm.horizontalAdvance(c.caption));
    // Pixels to twips at 15 a pixel, with 6 pixels to spare: a widest caption of 80 pixels gives
    // (80 + 6) * 15 + 10 = 1300, so the pitch grows from 1000 to 1300, while one of 50 gives 850
    // and the usual pitch stays.
    layoutCells(std::max(kCellPitch, (widest + 6) * 15 + kLabelGap));
    dialogs::CentreOnScreen(this);
    fillCells(1);
}

void frmColorKey::layoutCells(int pitch) {
    // In twips; a pitch of 1000 is the window's usual layout. Each cell is centred on its
    // swatch, the caption as wide as the cell less a small gap.
    const int panelWidth = 4 * pitch + 200;
    const int width = panelWidth + 480;
    for (int i = 0; i < 8; ++i) {
        // With a pitch of 1000, cell 5 is the second of the lower row: centre 40 + 1000 + 500 =
        // 1540, its swatch from 1330 to 1750 and 900 twips below the upper one.
        const int centre = 40 + (i % 4) * pitch + pitch / 2, row = i / 4;
        place(pnlColor[static_cast<size_t>(i)], centre - 210, 120 + row * 900, 420, 420);
        place(lblNum[static_cast<size_t>(i)], centre - (pitch - kLabelGap) / 2, 570 + row * 900, pitch - kLabelGap, 270);
    }
    place(fraColorKey, 120, 60, panelWidth + 240, 2580);
    place(pnlKey, 120, 300, panelWidth, 1860);
    place(hscColor, 120, 2220, panelWidth, 255);
    // The two buttons stand 60 twips either side of the window's middle, whatever the pitch.
    place(btnDone, width / 2 - 1260, 2760, 1200, 390);
    place(btnHelp, width / 2 + 60, 2760, 1200, 390);
    setFixedSize(Twips(width), Twips(3300));
}

void frmColorKey::fillCells(int first) {
    const auto cells = usmap::keyCells(first);
    const QColor background = palette().color(QPalette::Window);
    // The arrays hold eight swatches and labels, so keyCells() may return no more than eight.
    for (size_t k = 0; k < cells.size(); ++k) {
        const usmap::KeyCell &c = cells[k];
        lblNum[k]->setText(c.blank ? QString() : c.caption);
        paint(pnlColor[k], c.blank ? background : QColor::fromRgb(usmap::qRgbOf(c.colour)));
        // A blank cell shows what lies under it, as a swatch of the window's background would.
        pnlColor[k]->setAutoFillBackground(!c.blank);
        pnlColor[k]->setFrameShape(c.blank ? QFrame::NoFrame : QFrame::Box);
    }
}

void frmColorKey::hscColor_Change() {
    fillCells(hscColor->value());
    // Lets the new cells be painted while the thumb is still being dragged; mouse and key events
    // wait, so no second scroll starts inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmColorKey::btnDone_Click() {
    // Form<frmUSMap>() creates the map when there is none, so it is asked for only when loaded.
    if (FormLoaded<frmUSMap>())
        Form<frmUSMap>()->mnuKey->setChecked(false);
    close();
}

void frmColorKey::btnHelp_Click() { ShowHelp(this, usmaphelp::kColorKey); }
