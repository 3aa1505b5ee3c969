#pragma once
// "Edit Bookmarks": opens a bookmark file, lists its bookmarks, reorders and removes them and
// writes the list back. It works on its own copy of the file; no shared state is touched.

#include "browse/bookmarks.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmBookmark : public QDialog {
    Q_OBJECT
public:
    explicit frmBookmark(QWidget *parent = nullptr);

    QGroupBox *fraBookmark;
    QListWidget *lstBookmark;
    QLabel *Label1;
    QLabel *lblBookmarkCount;
    QPushButton *btnLoad;
    QPushButton *btnSave;
    QPushButton *btnMoveUp;
    QPushButton *btnMoveDown;
    QPushButton *btnRemove;
    QPushButton *btnClear;
    QPushButton *btnHelp;
    QPushButton *btnDone;

    // The bookmarks as listed (row r = list line r-1).
    const std::vector<BookmarkRec> &bookmarks() const { return m_table; }
    // "H# 103," + tab + "Roll call 45" ("S# " for any letter but "h").
    static QString BookmarkLine(const BookmarkRec &b);
    // The full name of the file last loaded or saved (empty before): the frame's caption, which
    // shortens in its middle a name too long for the screen, and the frame's tip.
    const QString &fileName() const { return m_fileName; }

public slots:
    void btnLoad_Click();
    void lstBookmark_Click();
    void btnMoveUp_Click();
    void btnMoveDown_Click();
    void btnRemove_Click();
    void btnClear_Click();
    void btnSave_Click();
    void btnHelp_Click();
    void btnDone_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refillList(int select);
    void setFileName(const QString &name);
    void showFileName();
    std::vector<BookmarkRec> m_table;
    QString m_fileName;
};
