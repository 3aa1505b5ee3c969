#pragma once
// "Quantitative Variable Color Key": the colour classes of the imported data shown on the map,
// eight at a time with their lower breaks ("2 (12.5)"), scrolled by hscColor through the
// classes of the set last started (cells past its last class are blank). Modeless; it keeps
// what it showed when it loaded or was last scrolled. Done unchecks the map's Color Key; the
// close box leaves it checked.

#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class frmColorKey : public QWidget {
    Q_OBJECT
public:
    explicit frmColorKey(QWidget *parent = nullptr);

    QGroupBox *fraColorKey;
    QFrame *pnlKey;
    std::array<QFrame *, 8> pnlColor{}; // upper row 0..3, lower row 4..7
    std::array<QLabel *, 8> lblNum{};
    QScrollBar *hscColor;
    QPushButton *btnDone;
    QPushButton *btnHelp;

    // Centred, the scroll range of the committed classes, classes 1 to 8.
    void Form_Load();

public slots:
    void hscColor_Change();
    void btnDone_Click();
    void btnHelp_Click();

private:
    static constexpr int kCellPitch = 1000; // twips from one cell to the next
    static constexpr int kLabelGap = 10;    // twips between neighbouring captions
    void layoutCells(int pitch);
    void fillCells(int first);
};
