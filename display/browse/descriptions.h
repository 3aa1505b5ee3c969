#pragma once
// The description pair of a Congress: the index ".din" (record r, 4 bytes, is the 1-based byte
// position of roll call r's entry) and the data ".dbn", whose entry holds five fixed texts of
// 13, 11, 7, 8 and 19 bytes, a 16-bit length L at entry + 58 and L bytes of long text.
//
//     DescriptionFiles pair(103, true);          // reads house/103.din and house/103.dbn
//     RollCallInfoRec info = pair.entry(57);      // index bytes 224..227 locate it
//
// Both files are only read: the index as far as a roll-call number can reach (32767 entries),
// the data as far as the entries of the index can reach, never more. Every position and length
// is checked against the files, so a damaged pair gives a DataError naming the file that holds
// the bad value and the roll call, never a read past the end.

#include <QByteArray>
#include <QString>

struct RollCallInfoRec {
    QByteArray GField;     // 13, kept with its blanks
    QByteArray JField;     // 11
    QByteArray Type;       // 7
    QByteArray HField;     // 8
    QByteArray Legislator; // 19
    QByteArray Text;       // the long description
};

namespace descriptions {
constexpr int kIndexRecordLength = 4;
constexpr int kFixedBytes = 58; // the five fixed texts
constexpr int kHeaderBytes = 60; // with the length field

QString indexFile(int congress, bool isHouse); // house/103.din, senate/103s.din
QString dataFile(int congress, bool isHouse);  // house/103.dbn, senate/103s.dbn
} // namespace descriptions

class DescriptionFiles {
public:
    // Reads both files of the Congress (DataError naming the one that is missing).
    DescriptionFiles(int congress, bool isHouse);
    // From bytes already in memory (tests); the paths only name the files in errors.
    DescriptionFiles(const QByteArray &index, const QByteArray &data, const QString &indexPath,
                     const QString &dataPath);

    int indexCount() const { return static_cast<int>(m_index.size() / descriptions::kIndexRecordLength); }
    // Throws unless the index holds at least `count` records (`countsFrom`: where the count came
    // from, e.g. record 103 of "main/houses.dat").
    void requireEntries(int count, const QString &countsFrom = QString()) const;
    // The entry of roll call r (from 1).
    RollCallInfoRec entry(int rollCall) const;
    // The entry's texts without copying them; valid while this object lives. The search tests
    // every roll call and only needs to look.
    struct View {
        const char *fixed; // kFixedBytes bytes: the five fixed texts one after another
        const char *text;
        int textLength;
    };
    View view(int rollCall) const;

    const QString &indexPath() const { return m_indexPath; }
    const QString &dataPath() const { return m_dataPath; }

private:
    QByteArray m_index;
    QByteArray m_data;     // the data file from its start, as far as the index reaches
    qint64 m_dataSize = 0; // of the whole data file
    QString m_indexPath;
    QString m_dataPath;
};

// The entry of one roll call, reading the pair of the Congress.
RollCallInfoRec ReadRollCallInfo(int congress, bool isHouse, int rollCall);
