// The vote matrix over arbitrary bytes: roll calls and legislators (16 bits each), then the
// matrix. A matrix of another size is refused; every vote read is a digit or a DataError naming
// the legislator and the roll call; nothing else (no crash, no read outside the bytes).

#include "dataerror.h"
#include "votematrix.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Every roll call and every legislator, the ones just outside the matrix too; after a few
// refusals the rest of a damaged matrix teaches nothing new (and each refusal costs an exception).
void readEverything(const VoteMatrix &m) {
    int refusals = 0;
    for (int r = 0; r <= m.rollCalls() + 1 && refusals < 6; ++r) {
        try {
            for (char v : m.rollCallVotes(r))
                if (v < '0' || v > '9')
                    std::abort(); // a vote handed out that is not a digit
        } catch (const DataError &) {
            ++refusals;
        }
    }
    refusals = 0;
    for (int k = 0; k <= m.legislators() + 1 && refusals < 6; ++k) {
        try {
            const QByteArray row = m.legislatorVotes(k);
            if (row.size() != m.rollCalls())
                std::abort();
            for (int r = 1; r <= m.rollCalls(); ++r)
                if (row[r - 1] != m.vote(k, r) || votes::digitValue(row[r - 1]) < 0)
                    std::abort();
        } catch (const DataError &) {
            ++refusals;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 4)
        return 0;
    const int rollCalls = bytes[0] | bytes[1] << 8;
    const int legislators = bytes[2] | bytes[3] << 8;
    const QByteArray matrix(reinterpret_cast<const char *>(bytes + 4), static_cast<qsizetype>(size - 4));
    try {
        readEverything(VoteMatrix::fromBytes("fuzz.vot", matrix, legislators, rollCalls));
    } catch (const DataError &) {
    }
    // The counts that fit the bytes, so that a wrong legislator count does not stop every input
    // at the size check.
    if (rollCalls > 0 && matrix.size() % rollCalls == 0 && matrix.size() / rollCalls <= 4096) {
        try {
            readEverything(VoteMatrix::fromBytes("fuzz.vot", matrix, static_cast<int>(matrix.size() / rollCalls), rollCalls));
        } catch (const DataError &) {
        }
    }
    return 0;
}
