#pragma once
// The vote matrix (".vot"): one ASCII digit per legislator and roll call, legislator-major.

#include <QByteArray>
#include <QString>

#include <cstdint>

class VoteMatrix {
public:
    // Reads the file and checks that it holds legislators x rollCalls bytes; throws DataError
    // naming the file otherwise.
    VoteMatrix(const QString &path, int legislators, int rollCalls);

    int legislators() const { return m_legislators; }
    int rollCalls() const { return m_rollCalls; }
    const QString &path() const { return m_path; }

    // Vote digit of legislator k on roll call r (both from 1): the byte at zero-based offset
    // (k - 1) x rollCalls + r - 1. Throws DataError when k or r is outside the matrix.
    char vote(int k, int r) const;

private:
    QString m_path;
    int m_legislators;
    int m_rollCalls;
    QByteArray m_data;
};

namespace votes {
// The maps group the ten digits in three classes.
enum class VoteClass { Yea, Nay, NotVoting };
VoteClass classify(char digit); // "1"-"3" Yea, "4"-"6" Nay, everything else not voting
// Digit value 0..9, or -1 for a byte that is not a digit.
int digitValue(char c);
} // namespace votes
