#include "samplegen.h"

#include <stdexcept>

namespace samplegen {
Options smallOptions() {
    Options o;
    o.congresses = {1, 103};
    o.houseLegislators = 60;
    o.houseRollCalls = 80;
    o.senateLegislators = 20;
    o.senateRollCalls = 40;
    return o;
}
Summary writeDataSet(const QString &, const Options &) { throw std::runtime_error("not written yet"); }
QByteArray defaultPrefsRecord() { return QByteArray(270, ' '); }
} // namespace samplegen
