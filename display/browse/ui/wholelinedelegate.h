#pragma once
// The lines of the list window's two lists drawn whole. The lists use uniform item sizes (they
// hold up to 20000 lines), and a list of uniform items takes every item's width from one sample
// line, so longer lines were cut with "..." and the horizontal scroll bar stopped short of their
// end. This delegate gives every item the width of the widest line of its list, measured as the
// style draws it (the tab included):
//
//     WholeLineDelegate::install(lstRollCalls);

#include <QStyledItemDelegate>

class QListWidget;

class WholeLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Installs a delegate on the list that follows every change of its lines.
    static WholeLineDelegate *install(QListWidget *list);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The width the style needs for a line of text with this item option.
    static int lineWidth(const QStyleOptionViewItem &option, const QString &text, const QWidget *widget);

private:
    explicit WholeLineDelegate(QListWidget *list);
    int widest(const QStyleOptionViewItem &option) const;

    QListWidget *m_list;
    mutable bool m_dirty = true;
    mutable int m_widest = 0;
};
