#pragma once
// The "Details" frame of the two information windows (frmInfo and frmQuickInfo): the five fixed
// texts of a roll call's description entry and its long text, in a plain box or, for a long
// text (inforeport::kScrollingTextLength characters or more), in the box with a scroll bar.
// A window takes the frame's controls as its own members by deriving from it:
//
//     class frmQuickInfo : public QDialog, public RollCallDetailsFrame { ... };
//     buildDetails(this, 240, 120, 360);     // in the constructor
//     showDetails(info, info.Text);          // each roll call
//     resetDetails();                        // when the window is done

#include <QByteArray>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QWidget;
struct RollCallInfoRec;

class RollCallDetailsFrame {
public:
    QGroupBox *fraDetails = nullptr;
    QLabel *lblGField = nullptr;
    QLabel *lblJField = nullptr;
    QLabel *lblType = nullptr;
    QLabel *lblHField = nullptr;
    QLabel *lblLegislator = nullptr;
    QPlainTextEdit *txtDetails = nullptr;
    QPlainTextEdit *txtDetailsSB = nullptr;

protected:
    // The frame on `parent` with its top left corner at (left, top) twips and its first row of
    // texts at rowTop twips inside it; narrower on a small screen.
    void buildDetails(QWidget *parent, int left, int top, int rowTop);
    // The entry's five texts and `text`, the long text as the window shows it; the box is chosen
    // by the length of the entry's text as read. Each call shows only its own roll call.
    void showDetails(const RollCallInfoRec &info, const QByteArray &text);
    // The plain box back in place for the next time the window is opened.
    void resetDetails();
};
