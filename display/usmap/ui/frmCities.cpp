/*
 * Shows the city insets of one congress in a window of fixed size. Opening it reuses the loaded
 * window, if there is one, and draws the insets anew into the window's raster, which the inner
 * surface paints. The captions are labels created once and kept by name; each drawing hides them,
 * then moves and shows those it reports. Presses on the surface come back to the window, which
 * writes their text in a corner label.
 */
#include "frmCities.h"

#include "usmap/cityinsets.h"

#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/windowregistry.h"
#include "messages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
// The surface of the inset frame's own shape: 621 x 480 pixels, smaller on a small screen.
QSize surfaceSize() {
    // Without a screen, 1024 x 768 is assumed.
    const QScreen *s = QGuiApplication::primaryScreen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // One factor for both sides keeps the shape, and it never exceeds 1. With 1024 x 400
    // available, the height decides: 352 / 480 = 0.733, giving 455 x 352.
    const double k = qMin(1.0, qMin((avail.width() - 16) / 621.0, (avail.height() - 48) / 480.0));
    return QSize(qRound(621 * k), qRound(480 * k));
}

// Shows the inset image and reports presses in pixels.
class CitySurface : public QWidget {
public:
    CitySurface(const usmap::MapRaster &raster, frmCities *owner) : QWidget(owner), m_raster(raster), m_owner(owner) {
        setObjectName(QStringLiteral("picCities"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
        if (!m_raster.image().isNull())
            p.drawImage(0, 0, m_raster.image());
    }
    void mousePressEvent(QMouseEvent *e) override { m_owner->Form_MouseDown(e->position()); }

private:
    const usmap::MapRaster &m_raster;
    frmCities *m_owner;
};
} // namespace

frmCities::frmCities(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("View Cities"));
    const QSize size = surfaceSize();
    picCities = new CitySurface(m_raster, this);
    picCities->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);

    QFont small = font();
    small.setPointSize(6);
    for (const usmap::Inset &i : usmap::insetTable()) {
        if (!*i.label)
            continue;
        auto *l = new QLabel(QString::fromLatin1(i.caption), picCities);
        l->setObjectName(QString::fromLatin1(i.label));
        l->setFont(small);
        l->adjustSize();
        // Only New York City is visible before its inset is drawn.
        l->setVisible(QLatin1String(i.label) == QLatin1String("lblNYC"));
        // The key is the name that DrawCityInsets looks up for each caption reported.
        captions[l->objectName()] = l;
    }
    lbltest = new QLabel(picCities);
    lbltest->setObjectName(QStringLiteral("lbltest"));
    lbltest->setFont(small);
    lbltest->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbltest->setGeometry(size.width() - 150, 2, 146, 14);
    usmap::prepareInsetRaster(m_raster, size.width(), size.height());
}

void frmCities::Open(int congress) {
    // Asked before Form() fetches the window, so only a newly opened one is centred and a window
    // the user has moved stays put.
    const bool fresh = !FormLoaded<frmCities>();
    frmCities *w = Form<frmCities>();
    if (fresh)
        dialogs::CentreOnScreen(w);
    w->show();
    w->raise();
    w->activateWindow();
    w->DrawCityInsets(congress);
}

void frmCities::DrawCityInsets(int congress) {
    m_congress = congress;
    // Captions left from the previous drawing are hidden first, since the new one may not report
    // them all.
    for (auto &[name, label] : captions)
        label->setVisible(name == QLatin1String("lblNYC"));
    usmap::prepareInsetRaster(m_raster, picCities->width(), picCities->height());
    ShowWait();
    usmap::InsetDrawing d;
    {
        // The block ends the progress object before the captions are placed and the wait window is
        // hidden.
        WaitProgress wait;
        d = usmap::DrawCityInsets(m_raster, congress, wait);
    }
    for (const usmap::InsetCaption &c : d.captions) {
        const auto at = usmap::ConvertCityPoint(m_raster.view(), static_cast<float>(c.at.x()), static_cast<float>(c.at.y()));
        const auto it = captions.find(c.label);
        // A caption whose point cannot be converted, or whose name has no label, is left out.
        if (!at || it == captions.end())
            continue;
        it->second->move(qRound(at->x()), qRound(at->y()));
        it->second->show();
    }
    picCities->update();
    HideWait();
    // Messages wait until the insets are on view and the wait window is closed; warnings come
    // before the error.
    for (const QString &w : d.warnings)
        ShowMessage(QString::fromLatin1(messages::kProgramTitle), w);
    if (!d.error.isEmpty())
        ShowError(d.error);
    // The box gave the focus back to the map it was opened over; the insets stay in front.
    if ((!d.warnings.isEmpty() || !d.error.isEmpty()) && isVisible())
        dialogs::ShowInFront(this);
}

void frmCities::Form_MouseDown(QPointF pixel) { lbltest->setText(usmap::pressText(m_raster.view(), pixel)); }
