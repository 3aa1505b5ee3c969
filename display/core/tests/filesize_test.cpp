// Files are checked against the counts that "houses.dat" gives before they are read, and only
// the records needed are read: a vote matrix of another size is refused at once, a roll-call
// file a hundred times too long costs no more than the records read, and every reader of the
// matrix refuses a vote byte that is not a digit.

#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "testsupport.h"
#include "votematrix.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Bytes this process has read through system calls so far (Linux's /proc/self/io "rchar").
long long bytesRead() {
    // Returns -1 when the file cannot be opened or holds no "rchar:" line; SetUp turns that into a
    // failure before a test relies on the count.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// What `f` reads, less the read of /proc/self/io itself.
long long readBy(const std::function<void()> &f) {
    const long long before = bytesRead();
    // An exception out of f would skip the second count, so a call that is expected to fail is
    // wrapped in errorOf first.
    f();
    const long long after = bytesRead();
    return after - before;
}

// Grows the file to `size` bytes without writing them (a sparse file).
void growTo(const QString &path, qint64 size) {
    QFile f(path);
    // A failed ASSERT_TRUE returns from growTo alone; the test that called it goes on.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(size));
}

// Gives the message of a DataError thrown by f, or an empty string when f finishes, so that a
// missing refusal fails the callers' contains() checks. Any other exception passes through to the
// test.
QString errorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const DataError &e) {
        return e.message();
    }
    return QString();
}

class FileSizes : public ::testing::Test {
protected:
    void SetUp() override {
        ds.applyPrefixes();
        size = dataset::readCongressSize(103, true);
        vot = dataset::congressFile(103, true, ".vot");
        // One byte per vote, legislators times roll calls. The cast comes before the
        // multiplication so that the product is formed in 64 bits.
        matrixBytes = static_cast<qint64>(size.legislators) * size.rollCalls;
        // Without a counter readBy would give -1 - -1 = 0, and every upper bound on the bytes read
        // would pass unnoticed.
        ASSERT_GT(bytesRead(), 0) << "this test needs /proc/self/io";
    }
    testsupport::TestDataSet ds;
    dataset::CongressSize size;
    QString vot;
    qint64 matrixBytes = 0;
};

} // namespace

TEST_F(FileSizes, AVoteMatrixOfAnotherSizeIsRefusedAtOnce) {
    ASSERT_EQ(QFileInfo(vot).size(), matrixBytes);
    struct Case {
        const char *name;
        qint64 size;
    };
    // The sizes one byte either side of the right one show that the match must be exact, not
    // merely large enough.
    for (const Case &c : {Case{"one byte longer", matrixBytes + 1}, Case{"one byte shorter", matrixBytes - 1},
                          Case{"100 times the size", matrixBytes * 100}}) {
        SCOPED_TRACE(c.name);
        // Each case damages a data set of its own, and the path is asked for again once its
        // prefixes are applied.
        testsupport::TestDataSet fresh;
        fresh.applyPrefixes();
        const QString path = dataset::congressFile(103, true, ".vot");
        if (c.size < matrixBytes)
            testsupport::writeFile(path, testsupport::readFile(path).left(c.size));
        else
            growTo(path, c.size);
        QString message;
        // errorOf sits inside readBy, so the bytes read on the way to the refusal are counted too.
        const long long read = readBy([&] { message = errorOf([&] { dataset::openVoteMatrix(103, true, size.legislators, size.rollCalls); }); });
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::number(c.size))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::number(matrixBytes))) << message.toStdString();
        EXPECT_TRUE(message.contains("houses.dat")) << "the file the counts came from: " << message.toStdString();
        EXPECT_LT(read, matrixBytes / 2) << "the matrix was read before its size was checked";
    }
}

TEST_F(FileSizes, OneRollCallOfTheMatrixReadsOnlyItsVotes) {
    const VoteMatrix m(vot, size.legislators, size.rollCalls);
    std::vector<char> votes;
    // The votes of one roll call are not contiguous: they lie size.rollCalls bytes apart, one in
    // each legislator's run.
    const long long read = readBy([&] { votes = m.rollCallVotes(7); });
    ASSERT_EQ(static_cast<int>(votes.size()), size.legislators);
    EXPECT_LT(read, matrixBytes / 4);
    const QByteArray all = testsupport::readFile(vot);
    // Legislator k's vote on roll call r is at byte (k - 1) * rollCalls + r - 1, both counted from
    // 1; for roll call 7 the last part is 6.
    for (int k = 1; k <= size.legislators; ++k)
        ASSERT_EQ(votes[static_cast<size_t>(k - 1)], all[(k - 1) * size.rollCalls + 6]) << k;
}

TEST_F(FileSizes, ARollCallFileFarTooLongCostsOnlyTheRecordsRead) {
    const QString rif = dataset::congressFile(103, true, ".rif");
    const qint64 needed = static_cast<qint64>(size.rollCalls) * RollCallRecordLength(true);
    growTo(rif, needed * 100);
    const QString lcr = dataset::congressFile(103, true, ".lcr");
    const qint64 legislatorBytes = static_cast<qint64>(size.legislators) * LegislatorRecordLength(true);
    growTo(lcr, legislatorBytes * 100);

    std::vector<RollCallRec> rollCalls;
    EXPECT_LT(readBy([&] { rollCalls = dataset::readRollCalls(103, true, size.rollCalls, true); }), needed + 4096);
    EXPECT_EQ(static_cast<int>(rollCalls.size()), size.rollCalls);
    RollCallRec one;
    EXPECT_LT(readBy([&] { one = dataset::readRollCall(103, true, 12, true); }), 4096);
    // Roll calls count from 1 and the vector from 0, so roll call 12 must equal element 11.
    EXPECT_EQ(one, rollCalls[11]);
    std::vector<LegislatorRec> legislators;
    EXPECT_LT(readBy([&] { legislators = dataset::readLegislators(103, true, size.legislators, true); }),
              legislatorBytes + 4096);
    EXPECT_EQ(static_cast<int>(legislators.size()), size.legislators);
}

TEST_F(FileSizes, AFileShortOfTheCountNamesTheSizeRecord) {
    const QString rif = dataset::congressFile(103, true, ".rif");
    // The cut falls after ten whole records, so what is left is well formed and only the count
    // disagrees.
    testsupport::writeFile(rif, testsupport::readFile(rif).left(RollCallRecordLength(true) * 10));
    const QString message = errorOf([&] { dataset::readRollCalls(103, true, size.rollCalls, true); });
    EXPECT_TRUE(message.contains(rif)) << message.toStdString();
    EXPECT_TRUE(message.contains(gMainDir + "houses.dat")) << message.toStdString();
    EXPECT_TRUE(message.contains("record 103")) << message.toStdString();
}

TEST_F(FileSizes, AVoteThatIsNotADigitIsRefusedByEveryReadOfTheMatrix) {
    QByteArray bytes = testsupport::readFile(vot);
    const int k = 3, r = 7;
    // The byte is replaced in place, which keeps the file at its right size: the refusal must come
    // from the digit check and not from the size check.
    bytes[(k - 1) * size.rollCalls + r - 1] = 'x';
    testsupport::writeFile(vot, bytes);
    // Built outside errorOf: opening a matrix with a bad vote must succeed, and only reading that
    // vote fails.
    const VoteMatrix m(vot, size.legislators, size.rollCalls);
    for (const auto &read : std::vector<std::function<void()>>{[&] { (void)m.vote(k, r); },
                                                               [&] { (void)m.rollCallVotes(r); }}) {
        const QString message = errorOf(read);
        EXPECT_TRUE(message.contains(vot)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("legislator %1 on roll call %2").arg(k).arg(r))) << message.toStdString();
    }
    // One bad byte does not spoil its neighbour. Roll call r + 1 is at offset r of the
    // legislator's run, and the result is compared with the byte in the file, the character and
    // not its numeric value.
    EXPECT_EQ(m.vote(k, r + 1), bytes[(k - 1) * size.rollCalls + r]);
}
