#include "wholelinedelegate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QStyle>
#include <QTextOption>

#include <cmath>

#include <algorithm>
#include <array>
#include <vector>

WholeLineDelegate *WholeLineDelegate::install(QListWidget *list) {
    auto *d = new WholeLineDelegate(list);
    list->setItemDelegate(d);
    return d;
}

WholeLineDelegate::WholeLineDelegate(QListWidget *list) : QStyledItemDelegate(list), m_list(list) {
    QAbstractItemModel *model = list->model();
    const auto dirty = [this] { m_dirty = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, dirty);
    connect(model, &QAbstractItemModel::rowsRemoved, this, dirty);
    connect(model, &QAbstractItemModel::dataChanged, this, dirty);
    connect(model, &QAbstractItemModel::modelReset, this, dirty);
    connect(model, &QAbstractItemModel::layoutChanged, this, dirty);
}

int WholeLineDelegate::lineWidth(const QStyleOptionViewItem &option, const QString &text, const QWidget *widget) {
    QStyleOptionViewItem opt(option);
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.text = text;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget).width();
}

QSize WholeLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), widest(option)));
    return size;
}

int WholeLineDelegate::widest(const QStyleOptionViewItem &option) const {
    if (!m_dirty)
        return m_widest;
    // Measuring every line as the style does would take too long for 20000 lines. An estimate of
    // each line's width (the advances of its characters, a tab moving on to the next stop of the
    // text layout, every 80 pixels) orders the lines; then lines are measured exactly from the
    // widest estimate down, until no estimate left comes near the widest line measured.
    const QFontMetricsF metrics(option.font);
    std::array<double, 256> advance{};
    for (int c = 32; c < 256; ++c)
        advance[static_cast<size_t>(c)] = metrics.horizontalAdvance(QChar(c));
    const double tabStop = QTextOption().tabStopDistance();
    const double slack = 2.0 * metrics.averageCharWidth(); // kerning and rounding the estimate leaves out
    const QAbstractItemModel *model = m_list->model();
    const int rows = model->rowCount();
    std::vector<std::pair<double, int>> bounds;
    bounds.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const QString text = model->index(r, 0).data(Qt::DisplayRole).toString();
        double w = 0;
        for (QChar ch : text) {
            const ushort u = ch.unicode();
            if (u == 9)
                w = (std::floor(w / tabStop) + 1.0) * tabStop;
            else if (u < 256)
                w += advance[u];
            else
                w += metrics.horizontalAdvance(ch);
        }
        bounds.push_back({w, r});
    }
    std::sort(bounds.begin(), bounds.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    int best = 0;
    const QWidget *widget = option.widget ? option.widget : m_list;
    const int frame = lineWidth(option, QString(), widget); // the item's margins around the text
    for (const auto &[bound, row] : bounds) {
        if (bound + slack + frame < best)
            break; // no line left can be wider
        best = std::max(best, lineWidth(option, model->index(row, 0).data(Qt::DisplayRole).toString(), widget));
    }
    m_widest = best;
    m_dirty = false;
    return m_widest;
}
