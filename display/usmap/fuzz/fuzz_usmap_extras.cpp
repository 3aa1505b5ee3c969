// The import parser, the classes and colour key of whatever it accepts, the state list and the
// chooser's region matching, and the city insets drawn from arbitrary ".cit" records and fill
// points: each either works or throws DataError; nothing else.

#include "dataerror.h"
#include "usmap/cityinsets.h"
#include "usmap/colourkey.h"
#include "usmap/importclasses.h"
#include "usmap/statechooser.h"

#include <cstddef>
#include <cstdint>

// Byte 0 picks the target, byte 1 is a knob that varies its parameters, and the rest is the data.
// Only DataError is caught, so an exception of another type ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 3)
        return 0;
    const int choice = bytes[0] % 3;
    const int knob = bytes[1];
    const QByteArray data(reinterpret_cast<const char *>(bytes + 2), static_cast<qsizetype>(size - 2));
    NullProgress none;
    try {
        switch (choice) {
        case 0: {
            const usmap::ImportSet set = usmap::parseImportFile("fuzz.hqd", data, knob % 2 == 0);
            (void)set.dataText();
            (void)usmap::importPrintout(set);
            if (set.hasData()) {
                // The class count lies in 1 to kMaxClasses. The first colour repeats the knob in
                // its three bytes, so 2 gives 0x020202; the second lowers only the last byte of
                // 0xFFFFFF.
                const usmap::ImportClassification c =
                    usmap::ClassifyImportData(set, 1 + knob % usmap::kMaxClasses, knob * 0x10101u, 0xFFFFFF - knob);
                usmap::commitImport(set, c);
                // keyCells(scroll) reads the committed globals, so commitImport has to come first.
                // Steps of 7 over eight cells make neighbouring views share one class: 1 to 8,
                // then 8 to 15.
                for (int scroll = 1; scroll <= c.classCount; scroll += 7)
                    (void)usmap::keyCells(scroll);
            }
            break;
        }
        case 1: {
            // Region names against a "state.dat" made of the same bytes.
            std::vector<StateRec> states;
            // Trailing bytes too few for a name are left out, and the list stops at 85 states.
            for (qsizetype at = 0; at + 15 <= data.size() && states.size() < 85; at += 15) {
                StateRec s;
                s.name = data.mid(at, 15);
                states.push_back(s);
            }
            for (qsizetype at = 0; at + 22 <= data.size(); at += 22)
                (void)usmap::matchRegionToState(data.mid(at, 22), states);
            const auto list = usmap::decodeStateList("fuzz/state list.dat", data);
            const usmap::StateChooserList chooser = usmap::StateChooserList::forStates(list);
            const usmap::StateSelection s = usmap::gisSelection(chooser.rows(usmap::ChooserSort::Accession));
            (void)usmap::AllowFill(s, QString::fromLatin1(data.left(6)), knob % 2 == 0);
            break;
        }
        case 2: {
            // The first half as ".cit" records, the second as fill points.
            const qsizetype split = (data.size() / 2 / usmap::kMapPointLength) * usmap::kMapPointLength;
            usmap::InsetOutline outline;
            outline.path = "fuzz.cit";
            // split was rounded down to whole records, so this count matches the first part
            // exactly. outline.missing stays false, so drawInsets goes on to the records.
            outline.count = static_cast<int>(split / usmap::kMapPointLength);
            outline.points = usmap::decodePointFile("fuzz.cit", data.left(split), outline.count,
                                                    usmap::PointFileKind::Insets)
                                 .points;
            std::vector<usmap::FillPoint> fills;
            // The remainders keep the numbers small so that points can pass the inset range check,
            // while group % 17 can still give 15 or 16, beyond the last inset 14.
            for (const usmap::MapPoint &p : usmap::decodePointFile("fuzz.ctr", data.mid(split),
                                                                   static_cast<int>((data.size() - split) / 10),
                                                                   usmap::PointFileKind::Insets)
                                                .points)
                fills.push_back({p.group, p.spare, static_cast<int16_t>(p.sequence % 16), p.x, p.y,
                                 static_cast<int16_t>(p.group % 17)});
            usmap::MapRaster raster;
            // The surface is 31 to 94 pixels wide and 23 to 86 high. The Congress below runs from
            // 0 to 109, and 0 to 2 draw only inset 2.
            usmap::prepareInsetRaster(raster, 31 + knob % 64, 23 + knob / 4);
            (void)usmap::drawInsets(raster, knob % 110, outline, fills, none);
            break;
        }
        }
    } catch (const DataError &) {
    }
    return 0;
}
