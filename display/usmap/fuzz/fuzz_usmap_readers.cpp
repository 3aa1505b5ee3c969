// The map file readers over arbitrary bytes, and the outlines and fills of whatever they
// accept on a small raster at any zoom: each either draws or throws DataError; nothing else.

#include "dataerror.h"
#include "usmap/mapdrawing.h"
#include "usmap/mapfiles.h"
#include "usmap/penrule.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 4)
        return 0;
    const int choice = bytes[0] % 4;
    const int count = bytes[1] * 4;
    const float exponent = static_cast<float>(bytes[2] % 48) / 4.0f - 1.0f;
    const QByteArray data(reinterpret_cast<const char *>(bytes + 3), static_cast<qsizetype>(size - 3));
    NullProgress none;
    usmap::MapRaster raster(usmap::viewAround(static_cast<float>(static_cast<int8_t>(bytes[1])) * 16.0f, 0.0f,
                                              exponent, 37, 23));
    try {
        switch (choice) {
        case 0: {
            // "mapindex.dat" (63 records) and the "map.dat" that follows it.
            const qsizetype split = qMin<qsizetype>(data.size(), 63 * usmap::kMapIndexLength);
            const usmap::RegionTable regions =
                usmap::decodeRegions("fuzz/mapindex.dat", data.left(split), "fuzz/map.dat", data.mid(split));
            usmap::DrawStates(raster, regions, bytes[1] % 120, {}, none);
            break;
        }
        case 1: {
            const usmap::PointFile f = usmap::decodePointFile("fuzz.cds", data, count, usmap::PointFileKind::Districts);
            usmap::DrawDistricts(raster, f.points, {}, none);
            for (const usmap::MapPoint &p : f.points)
                raster.fillAt(p.x, p.y, 0x123456);
            break;
        }
        case 2:
            (void)usmap::decodePointFile("fuzz.ctr", data, count, usmap::PointFileKind::FillPoints);
            break;
        case 3: {
            const usmap::PointFile f = usmap::decodePointFile("fuzz.cit", data, count, usmap::PointFileKind::Insets);
            (void)usmap::penSegments(f.points, usmap::PenGroups::Ignored);
            break;
        }
        }
    } catch (const DataError &) {
    }
    return 0;
}
