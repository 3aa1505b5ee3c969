// The run-time format interpreter over arbitrary bytes: the first line is a format, the rest the
// records it reads. The values read are written back with the same format (reversion, asterisks
// and all). Each step either works or throws FormatError; nothing else.
#include "format.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using namespace spatialfit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    const std::string input(reinterpret_cast<const char *>(bytes), size);
    const size_t eol = input.find('\n');
    const std::string text = input.substr(0, eol);
    const std::string records = eol == std::string::npos ? std::string() : input.substr(eol + 1);
    FormatSpec f;
    try {
        f = FormatSpec::parse(text);
    } catch (const FormatError &) {
        return 0;
    }
    // One item per data descriptor of the format's first pass (at most 64), of the kind it
    // reads, and as many again, so the reading and the writing both go round the reversion.
    std::vector<InItem> items;
    for (const FormatOp &op : f.ops()) {
        if (!op.isData())
            continue;
        if (op.kind == FormatOp::Text)
            items.push_back(InItem::text(op.w > 0 && op.w <= 64 ? op.w : 8));
        else if (op.kind == FormatOp::Int)
            items.push_back(InItem::integer());
        else
            items.push_back(InItem::real());
        if (items.size() == 64)
            break;
    }
    const size_t once = items.size();
    for (size_t i = 0; i < once; ++i)
        items.push_back(items[i]);
    std::istringstream in(records);
    RecordReader reader(in, "fuzz.dat");
    try {
        while (reader.read(f, items) == RecordReader::Ok && reader.record() < 64) {
            std::vector<OutItem> out;
            for (const InItem &it : items) {
                if (it.kind == InItem::Text)
                    out.push_back(OutItem::text(it.s));
                else if (it.kind == InItem::Int)
                    out.push_back(OutItem::integer(it.i));
                else
                    out.push_back(OutItem::real(it.r));
            }
            (void)formatRecords(f, out);
        }
    } catch (const FormatError &) {
    }
    try {
        (void)formatRecords(f, {OutItem::integer(-12345), OutItem::real(1e30), OutItem::text("NAME")});
    } catch (const FormatError &) {
    }
    return 0;
}
