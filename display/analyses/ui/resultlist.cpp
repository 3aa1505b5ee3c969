/*
 * Shows lines through a list model that keeps them as bytes and decodes a line only when the view
 * asks for its text. ResultList passes appends to the model and reads the model's vector directly.
 */
#include "resultlist.h"

#include "codepage.h"

#include <QAbstractListModel>

class ResultLineModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lines.size()))
            return {};
        return codepage::toUnicode(lines[static_cast<size_t>(index.row())]);
    }
    void append(const std::vector<QByteArray> &more) {
        if (more.empty())
            return;
        const int first = static_cast<int>(lines.size());
        // The last row is inclusive: 32 lines added to 60 are rows 60 to 91. An empty batch would
        // give a last row before the first, hence the return above.
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(more.size()) - 1);
        lines.insert(lines.end(), more.begin(), more.end());
        endInsertRows();
    }
    std::vector<QByteArray> lines;
};

ResultList::ResultList(QWidget *parent) : QListView(parent), m_model(new ResultLineModel(this)) {
    setModel(m_model);
    // Lets the view measure one row for all instead of every line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ResultList::appendLines(const std::vector<QByteArray> &lines) { m_model->append(lines); }

int ResultList::count() const { return static_cast<int>(m_model->lines.size()); }

// The reference holds until the next append, and an index out of range throws.
const QByteArray &ResultList::line(int i) const { return m_model->lines.at(static_cast<size_t>(i)); }

QString ResultList::text(int i) const { return codepage::toUnicode(line(i)); }
