#pragma once
// The vote matrix (".vot"): one ASCII digit per legislator and roll call, legislator-major.
//
//     const VoteMatrix m = dataset::openVoteMatrix(103, true, 440, 1000); // size checked, nothing read
//     std::vector<char> v = m.rollCallVotes(57);                           // 440 bytes read
//
// The file must hold exactly legislators x roll calls bytes: any other size means that the
// counts do not describe it (every vote would be read from the wrong place), so it is refused
// before anything is read. Only the votes asked for are read. Every vote handed out is a digit
// "0" to "9"; any other byte is refused with a message naming the file, the legislator and the
// roll call, so no reader draws, counts or lists a damaged vote.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFile;

class VoteMatrix {
public:
    // Opens the file and checks its size; throws DataError naming the file (and `countsFrom`,
    // the record the counts came from, e.g. record 103 of "main/houses.dat") otherwise.
    VoteMatrix(const QString &path, int legislators, int rollCalls, const QString &countsFrom = QString());
    // The same over bytes in memory (fuzzing); `path` only names them in messages.
    static VoteMatrix fromBytes(const QString &path, const QByteArray &bytes, int legislators, int rollCalls);

    int legislators() const { return m_legislators; }
    int rollCalls() const { return m_rollCalls; }
    const QString &path() const { return m_path; }

    // Vote digit of legislator k on roll call r (both from 1): the byte at zero-based offset
    // (k - 1) x rollCalls + r - 1. Throws DataError when k or r is outside the matrix, the file
    // cannot be read, or the byte is not a digit.
    char vote(int k, int r) const;
    // The votes of legislators 1..legislators() on roll call r, checked as vote() checks them.
    std::vector<char> rollCallVotes(int r) const;
    // Every vote of legislator k, roll calls 1..rollCalls(), checked as vote() checks them.
    QByteArray legislatorVotes(int k) const;

private:
    VoteMatrix(const QString &path, int legislators, int rollCalls, const QByteArray &bytes);
    void checkSize(qint64 size, const QString &countsFrom) const;
    void checkPosition(int k, int r) const;
    void readInto(char *to, qint64 offset, qint64 length) const;
    char checkedDigit(char byte, int k, int r) const;

    QString m_path;
    int m_legislators;
    int m_rollCalls;
    std::shared_ptr<QFile> m_file; // open for the matrix's life; null for bytes in memory
    QByteArray m_bytes;
};

namespace votes {
// The maps group the ten digits in three classes.
enum class VoteClass { Yea, Nay, NotVoting };
VoteClass classify(char digit); // "1"-"3" Yea, "4"-"6" Nay, everything else not voting
// Digit value 0..9, or -1 for a byte that is not a digit.
int digitValue(char c);
} // namespace votes
