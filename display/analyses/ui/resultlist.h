#pragma once
// The results lists of the rating and tracking results windows: lines of the data's code page,
// shown through a model, so a list of half a million lines fills and scrolls at once. Lines
// are only appended (runs add theirs below the earlier ones) and kept as bytes.

#include <QByteArray>
#include <QListView>

#include <vector>

class ResultLineModel;

class ResultList : public QListView {
    Q_OBJECT
public:
    explicit ResultList(QWidget *parent = nullptr);

    void appendLines(const std::vector<QByteArray> &lines);
    int count() const;
    const QByteArray &line(int i) const; // from 0
    QString text(int i) const;           // as shown

private:
    ResultLineModel *m_model;
};
