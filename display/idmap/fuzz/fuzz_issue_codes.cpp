// The Senate's issue-code file with the issue code list, over arbitrary bytes: the length of
// "isscodes.dat" (16 bits), that file, then the ".iss" file. Every roll call's two codes are read
// and looked up as the ideological map's header does; each step either works or throws DataError.

#include "codelist.h"
#include "dataerror.h"
#include "issuefile.h"
#include "recordfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 2)
        return 0;
    const size_t listLength = qMin<size_t>(bytes[0] | bytes[1] << 8, size - 2);
    const QByteArray list(reinterpret_cast<const char *>(bytes + 2), static_cast<qsizetype>(listLength));
    const QByteArray iss(reinterpret_cast<const char *>(bytes + 2 + listLength),
                         static_cast<qsizetype>(size - 2 - listLength));
    std::vector<idmap::NumericCode> codes;
    try {
        codes = idmap::parseNumericCodeList(list, "fuzz/isscodes.dat");
    } catch (const DataError &) {
    }
    const RecordFile file = RecordFile::fromBytes("fuzz/103s.iss", iss, idmap::kIssueRecordLength);
    for (int r = 0; r <= file.recordCount() + 1; ++r) {
        try {
            const idmap::SenateIssueCodes c = idmap::readSenateIssueCodes(file, r);
            idmap::CodeValue first(c.first), second(c.second);
            idmap::replaceTwo(codes, first, second);
            (void)first.shown();
            (void)second.shown();
        } catch (const DataError &) {
        }
    }
    return 0;
}
