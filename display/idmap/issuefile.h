#pragma once
// The Senate's issue-code file (Senate directory, Congress number + "s.iss", optional): record r
// (4 bytes) holds the two issue codes of roll call r, 16-bit each. The ideological map's header
// shows them instead of the roll-call record's one code.

#include <cstdint>

class RecordFile;

namespace idmap {

constexpr int kIssueRecordLength = 4;

struct SenateIssueCodes {
    int16_t first = 0;
    int16_t second = 0;
};

// Record `rollCall` of the file; DataError naming the file and the record when it holds none.
SenateIssueCodes readSenateIssueCodes(const RecordFile &iss, int rollCall);

} // namespace idmap
