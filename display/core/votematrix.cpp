#include "votematrix.h"

#include "dataerror.h"
#include "recordfile.h"

VoteMatrix::VoteMatrix(const QString &path, int legislators, int rollCalls)
    : m_path(path), m_legislators(legislators < 0 ? 0 : legislators), m_rollCalls(rollCalls < 0 ? 0 : rollCalls),
      m_data(readWholeFile(path)) {
    const int64_t need = static_cast<int64_t>(m_legislators) * m_rollCalls;
    if (static_cast<int64_t>(m_data.size()) < need)
        throw DataError(QStringLiteral("The vote file \"%1\" holds %2 bytes, fewer than the %3 legislators x %4 roll calls = %5 it should.")
                            .arg(path)
                            .arg(m_data.size())
                            .arg(m_legislators)
                            .arg(m_rollCalls)
                            .arg(need));
}

char VoteMatrix::vote(int k, int r) const {
    if (k < 1 || k > m_legislators || r < 1 || r > m_rollCalls)
        throw DataError(QStringLiteral("The vote file \"%1\" has no vote of legislator %2 on roll call %3 (%4 legislators, %5 roll calls).")
                            .arg(m_path)
                            .arg(k)
                            .arg(r)
                            .arg(m_legislators)
                            .arg(m_rollCalls));
    return m_data[static_cast<qsizetype>((static_cast<int64_t>(k) - 1) * m_rollCalls + r - 1)];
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
