/*
 * Shows a small progress window during long work that runs on the user interface thread, where
 * nothing would be painted unless asked for. ShowWait and HideWait bracket a calculation, while
 * WaitProgress feeds captions, figures and percentages to the same window and limits how often it
 * is redrawn. All of them fetch the window through Form<frmWait>(), so they share its texts and
 * its bar. When events are let through, user input is held back, so no click or key can start
 * another action in the middle of the work.
 */
#include "frmWait.h"

#include "globals.h"
#include "messages.h"
#include "windowregistry.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// A pocket-watch picture drawn once, in place of a bitmap resource.
QPixmap watchPicture() {
    QPixmap pm(32, 38);
    // A new pixmap has undefined content, and the corners around the watch are never drawn, so it
    // must be cleared first.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 210));
    p.drawEllipse(QRectF(2, 7, 28, 28));
    p.drawRect(QRectF(13, 1, 6, 5));
    p.drawLine(QPointF(16, 21), QPointF(16, 12));
    p.drawLine(QPointF(16, 21), QPointF(23, 24));
    return pm;
}
} // namespace

frmWait::frmWait(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(messages::kProgramTitle));
    setWindowModality(Qt::NonModal);
    setCursor(Qt::WaitCursor);

    Panel3D2 = new QFrame(this);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    Panel3D2->setFrameStyle(QFrame::Panel | QFrame::Raised);

    pnlWatch = new QFrame(Panel3D2);
    pnlWatch->setObjectName(QStringLiteral("pnlWatch"));
    pnlWatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlWatch->setFixedSize(48, 48);
    imgWatch = new QLabel(pnlWatch);
    imgWatch->setObjectName(QStringLiteral("imgWatch"));
    imgWatch->setPixmap(watchPicture());
    // The picture label lies in no layout, so it has to take the pixmap's size itself before
    // resizeEvent can centre it.
    imgWatch->adjustSize();

    QFont arial(QStringLiteral("Arial"));
    pnlInfo = new QLabel(QStringLiteral("Please wait, loading information..."), Panel3D2);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    pnlInfo->setFont(arial);
    pnlInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlInfo->setAlignment(Qt::AlignCenter);
    pnlInfo->setMinimumWidth(260);
    pnlNum = new QLabel(Panel3D2);
    pnlNum->setObjectName(QStringLiteral("pnlNum"));
    pnlNum->setFont(arial);
    pnlNum->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlNum->setAlignment(Qt::AlignCenter);
    pnlWait = new QProgressBar(Panel3D2);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setRange(0, 100);
    pnlWait->setValue(0);

    auto *texts = new QVBoxLayout;
    texts->addWidget(pnlInfo);
    texts->addWidget(pnlNum);
    texts->addWidget(pnlWait);
    auto *row = new QHBoxLayout(Panel3D2);
    row->addWidget(pnlWatch, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(Panel3D2);
    adjustSize(); // its height before any caller grows it (the printout does)
}

void frmWait::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    // With the 32 by 38 picture in the 48 by 48 panel this gives the position (8, 5).
    imgWatch->move((pnlWatch->width() - imgWatch->width()) / 2, (pnlWatch->height() - imgWatch->height()) / 2);
}

// Values outside 0 to 100 are clamped to the range of the bar, then rounded to the nearest whole
// number: 33.4 shows as 33 and 33.5 as 34.
void frmWait::setPercent(double percent) {
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    pnlWait->setValue(static_cast<int>(percent + 0.5));
}

void frmWait::showAndRepaint() {
    show();
    raise();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ShowWait() {
    frmWait *w = Form<frmWait>();
    w->pnlInfo->setText(QStringLiteral("Calculating, please wait..."));
    w->pnlNum->setText(QString());
    w->show();
    w->repaint();
    // Only one wait cursor is pushed, however often ShowWait is called before HideWait.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HideWait() {
    frmWait *w = Form<frmWait>();
    w->setPercent(100);
    w->hide();
    // Set back while hidden, so the next wait starts with an empty bar instead of a full one.
    w->setPercent(0);
    // Empties the whole cursor stack, including override cursors set outside ShowWait, so code
    // that still needs its own must set it again.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

WaitProgress::WaitProgress(int intervalMs) : m_interval(intervalMs) {}

bool WaitProgress::due(QElapsedTimer &clock, int intervalMs) {
    // A clock that was never started is due at once, so the first value appears without delay.
    // With an interval of 200, a call after 150 ms is refused and one after 200 ms passes and
    // restarts the count.
    if (clock.isValid() && clock.elapsed() < intervalMs)
        return false;
    clock.start();
    return true;
}

// Captions are not held back by the interval, and this is the one call of the class that brings up
// a hidden window.
void WaitProgress::setCaption(const QString &text) {
    frmWait *w = Form<frmWait>();
    w->pnlInfo->setText(text);
    if (!w->isVisible())
        w->showAndRepaint();
}

// The panels paint themselves: the listing and the export do not let the event queue run.
void WaitProgress::showValues() {
    frmWait *w = Form<frmWait>();
    // Until a first value has been given, the text or percentage already in the window is left
    // alone.
    if (m_figureSet)
        w->pnlNum->setText(m_figure);
    if (m_percentSet)
        w->setPercent(m_percent);
    if (w->isVisible()) {
        w->pnlNum->repaint();
        w->pnlWait->repaint();
    }
}

void WaitProgress::setFigure(const QString &text) {
    // The value is stored even when it is too early to paint, and the next showValues displays the
    // latest one. Figure and percentage share one clock, so when both are set in a row the second
    // usually waits for a later call.
    m_figure = text;
    m_figureSet = true;
    if (due(m_sincePaint, m_interval))
        showValues();
}

void WaitProgress::setPercent(double percent) {
    m_percent = percent;
    m_percentSet = true;
    if (due(m_sincePaint, m_interval))
        showValues();
}

// Meant to be called often from inside a loop; it does nothing until its interval has passed. It
// has its own clock, so frequent setFigure calls cannot keep it from letting events through.
void WaitProgress::yield() {
    if (!due(m_sinceEvents, m_interval))
        return;
    showValues();
    // The values were just painted, so the paint clock restarts and the next setFigure does not
    // repeat the work.
    m_sincePaint.start();
    Form<frmWait>()->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The flag is global and is neither set nor cleared by this class; the working loop has to ask for
// it and stop by itself.
bool WaitProgress::cancelled() const { return gCancelRequested; }
