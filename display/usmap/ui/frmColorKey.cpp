#include "frmColorKey.h"

#include "frmUSMap.h"
#include "usmaphelp.h"

#include "usmap/colourkey.h"
#include "usmap/mapraster.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"

#include <QCoreApplication>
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
    place(fraColorKey, 120, 60, 4440, 2580);
    pnlKey = new QFrame(fraColorKey);
    pnlKey->setObjectName(QStringLiteral("pnlKey"));
    pnlKey->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(pnlKey, 120, 300, 4200, 1860);
    for (int i = 0; i < 8; ++i) {
        const int column = i % 4, row = i / 4;
        QFrame *swatch = new QFrame(pnlKey);
        swatch->setObjectName(QStringLiteral("pnlColor%1").arg(i));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setAutoFillBackground(true);
        place(swatch, 330 + column * 1000, 120 + row * 900, 420, 420);
        pnlColor[static_cast<size_t>(i)] = swatch;
        QLabel *number = new QLabel(pnlKey);
        number->setObjectName(QStringLiteral("lblNum%1").arg(i));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(number, 45 + column * 1000, 570 + row * 900, 990, 270);
        lblNum[static_cast<size_t>(i)] = number;
    }
    hscColor = new QScrollBar(Qt::Horizontal, fraColorKey);
    hscColor->setObjectName(QStringLiteral("hscColor"));
    hscColor->setPageStep(1);
    place(hscColor, 120, 2220, 4200, 255);
    btnDone = dialogs::MakeButton(this, "btnDone", QStringLiteral("Done"), QString(), true);
    place(btnDone, 1080, 2760, 1200, 390);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 2400, 2760, 1200, 390);
    setFixedSize(Twips(4680), Twips(3300));

    connect(hscColor, &QScrollBar::valueChanged, this, &frmColorKey::hscColor_Change);
    connect(btnDone, &QPushButton::clicked, this, &frmColorKey::btnDone_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmColorKey::btnHelp_Click);
}

void frmColorKey::Form_Load() {
    dialogs::CentreOnScreen(this);
    const QSignalBlocker quiet(hscColor);
    hscColor->setMinimum(1);
    // The classes of the set last started, whatever the import window's box says now.
    hscColor->setMaximum(usmap::keyScrollMaximum());
    hscColor->setValue(1);
    fillCells(1);
}

void frmColorKey::fillCells(int first) {
    const auto cells = usmap::keyCells(first);
    const QColor background = palette().color(QPalette::Window);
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmColorKey::btnDone_Click() {
    if (FormLoaded<frmUSMap>())
        Form<frmUSMap>()->mnuKey->setChecked(false);
    close();
}

void frmColorKey::btnHelp_Click() { ShowHelp(this, usmaphelp::kColorKey); }
