#pragma once
// The wait window shown during long operations: a message line, a running figure and a
// progress bar. It has no Cancel control.

#include "progress.h"

#include <QDialog>
#include <QElapsedTimer>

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
//
// Repainting and running the event queue cost far more than one step of most operations (the
// keyword search yields once per roll call; a progress bar repaints itself whenever its value
// changes), so the panels take the figure and the percentage, and the event queue runs, at most
// every `intervalMs`: the first ones at once, later ones once the interval has passed (a value
// set in between waits for the next one). A Cancel is therefore seen within one interval.
class WaitProgress : public Progress {
public:
    explicit WaitProgress(int intervalMs = kDefaultIntervalMs);
    static constexpr int kDefaultIntervalMs = 50;

    void setCaption(const QString &text) override;
    void setFigure(const QString &text) override;
    void setPercent(double percent) override;
    void yield() override;
    bool cancelled() const override;

private:
    static bool due(QElapsedTimer &clock, int intervalMs);
    void showValues();
    int m_interval;
    QString m_figure;
    double m_percent = 0;
    bool m_figureSet = false; // the values set so far, shown when due
    bool m_percentSet = false;
    QElapsedTimer m_sincePaint;  // invalid until the first repaint
    QElapsedTimer m_sinceEvents; // invalid until the first yield
};
