/*
 * Hands out single votes, the votes on a roll call or the votes of a legislator from a matrix held
 * either in an open file or in memory; a null m_file marks the second case. Both constructors end
 * in checkSize, and readInto relies on that, since it has no bounds check of its own. A read
 * passes through checkPosition, readInto and checkedDigit in that order, and a failure in any of
 * them leaves as a DataError. Copies of a matrix share one open QFile.
 */
#include "votematrix.h"

#include "dataerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

// Negative counts become 0, so such a matrix accepts only an empty file.
VoteMatrix::VoteMatrix(const QString &path, int legislators, int rollCalls, const QString &countsFrom)
    : m_path(path), m_legislators(legislators < 0 ? 0 : legislators), m_rollCalls(rollCalls < 0 ? 0 : rollCalls) {
    const QFileInfo info(path);
    // isFile() is false for a directory too, so that ends in the same message.
    if (!info.isFile())
        throw DataError(QStringLiteral("The file \"%1\" is missing.").arg(path));
    checkSize(info.size(), countsFrom);
    m_file = std::make_shared<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, m_file->errorString()));
    // The size again, now that the file is open: it is the one read from.
    checkSize(m_file->size(), countsFrom);
}

VoteMatrix::VoteMatrix(const QString &path, int legislators, int rollCalls, const QByteArray &bytes)
    : m_path(path), m_legislators(legislators < 0 ? 0 : legislators), m_rollCalls(rollCalls < 0 ? 0 : rollCalls),
      m_bytes(bytes) {
    checkSize(bytes.size(), QString());
}

VoteMatrix VoteMatrix::fromBytes(const QString &path, const QByteArray &bytes, int legislators, int rollCalls) {
    return VoteMatrix(path, legislators, rollCalls, bytes);
}

void VoteMatrix::checkSize(qint64 size, const QString &countsFrom) const {
    // The cast widens before multiplying: 50000 x 50000 = 2500000000 would overflow a 32-bit int.
    const qint64 need = static_cast<qint64>(m_legislators) * m_rollCalls;
    if (size == need)
        return;
    const QString counts = QStringLiteral("%1 legislators x %2 roll calls = %3").arg(m_legislators).arg(m_rollCalls).arg(need);
    throw DataError(countsFrom.isEmpty()
                        ? QStringLiteral("The vote file \"%1\" holds %2 bytes, not the %3 it should.").arg(m_path).arg(size).arg(counts)
                        : QStringLiteral("The vote file \"%1\" holds %2 bytes, not the %3 that %4 gives.")
                              .arg(m_path)
                              .arg(size)
                              .arg(counts, countsFrom));
}

void VoteMatrix::checkPosition(int k, int r) const {
    if (k < 1 || k > m_legislators || r < 1 || r > m_rollCalls)
        throw DataError(QStringLiteral("The vote file \"%1\" has no vote of legislator %2 on roll call %3 (%4 legislators, %5 roll calls).")
                            .arg(m_path)
                            .arg(k)
                            .arg(r)
                            .arg(m_legislators)
                            .arg(m_rollCalls));
}

void VoteMatrix::readInto(char *to, qint64 offset, qint64 length) const {
    if (!m_file) {
        std::memcpy(to, m_bytes.constData() + offset, static_cast<size_t>(length));
        return;
    }
    qint64 done = 0;
    while (done < length) {
        // pread takes its offset as an argument and leaves the file position alone, so reads do
        // not depend on their order. It may deliver fewer bytes than asked; the loop then goes on
        // at offset + done.
        const ssize_t n = ::pread(m_file->handle(), to + done, static_cast<size_t>(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means end of file, which can still happen after the size checks if the file shrinks
        // while open. Without this exit the loop would never end.
        if (n <= 0)
            throw DataError(QStringLiteral("The file \"%1\" cannot be read: %2")
                                .arg(m_path, n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                                   : QStringLiteral("it ends at byte %1").arg(offset + done)));
        done += n;
    }
}

char VoteMatrix::checkedDigit(char byte, int k, int r) const {
    if (byte < '0' || byte > '9')
        throw DataError(QStringLiteral("The vote of legislator %1 on roll call %2 in the file \"%3\" is not a digit (byte %4).")
                            .arg(k)
                            .arg(r)
                            .arg(m_path)
                            .arg(static_cast<int>(static_cast<unsigned char>(byte))));
    return byte;
}

char VoteMatrix::vote(int k, int r) const {
    checkPosition(k, r);
    char byte = 0;
    // With 1000 roll calls, legislator 3 on roll call 57 is at 2 x 1000 + 57 - 1 = 2056. The cast
    // keeps the product in 64 bits.
    readInto(&byte, (static_cast<qint64>(k) - 1) * m_rollCalls + r - 1, 1);
    return checkedDigit(byte, k, r);
}

std::vector<char> VoteMatrix::rollCallVotes(int r) const {
    std::vector<char> out;
    // Without legislators, position (1, r) does not exist and checkPosition would throw; the
    // result is empty for whatever r is given.
    if (m_legislators == 0)
        return out;
    checkPosition(1, r);
    out.reserve(static_cast<size_t>(m_legislators));
    // The votes on one roll call lie m_rollCalls bytes apart, so each takes its own one-byte read.
    for (int k = 1; k <= m_legislators; ++k)
        out.push_back(vote(k, r));
    return out;
}

QByteArray VoteMatrix::legislatorVotes(int k) const {
    if (m_rollCalls == 0)
        return QByteArray();
    checkPosition(k, 1);
    QByteArray row(m_rollCalls, '\0');
    // A legislator's votes are contiguous, so one read fetches them all.
    readInto(row.data(), (static_cast<qint64>(k) - 1) * m_rollCalls, m_rollCalls);
    // The loop is run only for the exception; the returned digit is the byte already in the row.
    for (int r = 1; r <= m_rollCalls; ++r)
        checkedDigit(row[r - 1], k, r);
    return row;
}

namespace votes {
VoteClass classify(char d) {
    if (d >= '1' && d <= '3')
        return VoteClass::Yea;
    if (d >= '4' && d <= '6')
        return VoteClass::Nay;
    return VoteClass::NotVoting;
}
int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }
} // namespace votes
