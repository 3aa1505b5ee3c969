#pragma once
// Lines of the rating and tracking lists hold tab characters between their fields (and names
// padded with blanks for a fixed-pitch font). In the list's own proportional font this draws
// each field from a column of its own, counted in the font's average character width, and
// never over the field before it, so the fields stand in columns whatever the names' widths.

#include <QStyledItemDelegate>
#include <QVector>

class TabColumnsDelegate : public QStyledItemDelegate {
public:
    // Columns (from 1) of the fields after the first.
    TabColumnsDelegate(QVector<int> columns, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QVector<int> m_columns;
};
