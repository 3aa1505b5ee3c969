/*
 * Decodes one fixed-length record of the Senate's issue-code file into its two 16-bit codes, in
 * the order stored.
 */
#include "issuefile.h"

#include "bytecursor.h"
#include "recordfile.h"

namespace idmap {

SenateIssueCodes readSenateIssueCodes(const RecordFile &iss, int rollCall) {
    return iss.read(rollCall, [](const QByteArray &slot) {
        ByteReader in(slot);
        SenateIssueCodes c;
        c.first = in.i16();
        c.second = in.i16();
        return c;
    });
}

} // namespace idmap
