/*
 * Paints a list line in two steps: the style draws the row without its text, then the
 * tab-separated fields are drawn one by one, each from its column or after the field before it.
 */
#include "tabcolumns.h"

#include <QApplication>
#include <QPainter>

TabColumnsDelegate::TabColumnsDelegate(QVector<int> columns, QObject *parent)
    : QStyledItemDelegate(parent), m_columns(std::move(columns)) {}

void TabColumnsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // Cleared so that the style does not draw the whole line, tabs included, beneath the fields.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background and selection

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
    const QFontMetrics &fm = opt.fontMetrics;
    const QStringList fields = text.split(QLatin1Char('\t'));
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(area);
    int x = area.left();
    int end = area.left();
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            const int column = i - 1 < m_columns.size() ? m_columns[i - 1] : 0;
            // With columns {7, 17} and a width of 6, the second field starts 36 pixels in, or one
            // blank after a first field that ends later. A field without a column gets 0 and
            // simply follows the previous one.
            x = qMax(area.left() + (column - 1) * fm.averageCharWidth(), end + fm.horizontalAdvance(QLatin1Char(' ')));
        }
        QString field = fields[i];
        // Padding blanks would count in end and push the next field off its column.
        while (field.endsWith(QLatin1Char(' ')))
            field.chop(1);
        painter->drawText(QRect(x, area.top(), area.right() - x + 1, area.height()), Qt::AlignLeft | Qt::AlignVCenter, field);
        end = x + fm.horizontalAdvance(field);
    }
    painter->restore();
}
