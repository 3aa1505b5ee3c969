#pragma once
// The wait window shown during long operations: a message line, a running figure and a
// progress bar. It has no Cancel control.

#include "progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QFrame;

class frmWait : public QDialog {
    Q_OBJECT
public:
    explicit frmWait(QWidget *parent = nullptr);

    QLabel *pnlInfo;
    QLabel *pnlNum;
    QProgressBar *pnlWait;
    QFrame *pnlWatch;
    QLabel *imgWatch;
    QFrame *Panel3D2;

    void setPercent(double percent);
    // Shows (not modal) and paints at once, without running the user's events.
    void showAndRepaint();

protected:
    void resizeEvent(QResizeEvent *) override;
};

// Caption "Calculating, please wait...", empty figure, show, hourglass, one pass of the event queue.
void ShowWait();
// Progress to 100, hide, progress back to 0, normal pointer.
void HideWait();

// The wait window as the progress of a library operation. Texts and percentages go to its
// panels; yield() repaints and runs queued events other than the user's input, so a second
// operation cannot start inside the first; cancelled() reports gCancelRequested.
class WaitProgress : public Progress {
public:
    void setCaption(const QString &text) override;
    void setFigure(const QString &text) override;
    void setPercent(double percent) override;
    void yield() override;
    bool cancelled() const override;
};
