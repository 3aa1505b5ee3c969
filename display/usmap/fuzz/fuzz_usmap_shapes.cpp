// The map control's layer reader over damaged shape files: a valid layer (a square, a holed
// square, a point-sized square and a null shape) is written once, and every input patches and
// cuts its .shp, .shx and .dbf files. Four bytes at a time: the file (low two bits of the first;
// its top bit cuts the file there instead of patching), the offset (next two bytes) and the new
// byte. The layer must either come out valid, and then survive its searches and a drawing, or
// be not valid with a message; nothing else (no crash, no read outside the data, no sanitizer
// report).

#include "core/dataerror.h"
#include "fuzzlayer.h"
#include "usmap/mapcontrol.h"
#include "usmap/mapcontrolrenderers.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct Base {
    QTemporaryDir dir;
    QString shp;
    QByteArray files[3];
    const char *suffix[3] = {".shp", ".shx", ".dbf"};

    Base() : shp(dir.filePath(QStringLiteral("cd104.shp"))) {
        fuzzlayer::write(shp);
        for (int i = 0; i < 3; ++i) {
            QFile f(path(i));
            f.open(QIODevice::ReadOnly);
            files[i] = f.readAll();
        }
    }
    QString path(int i) const { return dir.filePath(QStringLiteral("cd104") + QLatin1String(suffix[i])); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    static Base base;
    QByteArray files[3] = {base.files[0], base.files[1], base.files[2]};
    for (size_t at = 0; at + 4 <= size; at += 4) {
        QByteArray &f = files[(bytes[at] & 3) % 3];
        if (f.isEmpty())
            continue;
        const qsizetype offset = (bytes[at + 1] | (bytes[at + 2] << 8)) % f.size();
        if (bytes[at] & 0x80)
            f.truncate(offset);
        else
            f[offset] = static_cast<char>(bytes[at + 3]);
    }
    for (int i = 0; i < 3; ++i) {
        QFile out(base.path(i));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(files[i]);
    }
    using namespace usmap::gis;
    const auto layer = Layer::open(base.shp);
    if (!layer->valid()) {
        if (layer->error().isEmpty())
            __builtin_trap();
        return 0;
    }
    try {
        for (Recordset r = layer->records(); !r.eof(); r.moveNext())
            (void)r.fieldText(QStringLiteral("DISTRICT"));
    } catch (const DataError &) {
        // The table may have lost its field.
    }
    (void)layer->searchShape({25, 1}, kAreaContainsPoint, QString());
    (void)layer->searchByDistance({15, 5}, 5, QString());
    MapControl control;
    control.addLayer(layer);
    control.setSize(QSize(64, 32));
    auto values = std::make_shared<ValueMapRenderer>();
    values->setField(QStringLiteral("DISTRICT"));
    values->setValueCount(1);
    values->setValue(0, QStringLiteral("0102"));
    layer->setRenderer(values);
    control.refresh();
    (void)control.metafile(1);
    return 0;
}
