#pragma once
// "state list.dat": the 50 states of the GIS maps, each with its postal abbreviation, its place
// in the order of admission to the Union, its state map code (the "STATE_FIPS" of the Senate
// map; "DISTRICT" divided by 100 on the House map), the state code of the legislator records
// and its label. The state chooser lists them; the GIS colouring finds a member's area by them.
//
//     const std::vector<usmap::StateListRec> list = usmap::readStateList(); // records 1..50

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace usmap {

struct StateListRec {
    QByteArray name;       // 15 characters as stored (offset 0)
    QByteArray abbrev;     // 2 (offset 15)
    int16_t accession = 0; // offset 17
    int16_t mapCode = 0;   // offset 19
    int16_t stateCode = 0; // offset 21
    int16_t unused = 0;    // offset 23, not read by the program
    QByteArray label;      // 8 (offset 25)
    bool operator==(const StateListRec &o) const {
        return name == o.name && abbrev == o.abbrev && accession == o.accession && mapCode == o.mapCode &&
               stateCode == o.stateCode && unused == o.unused && label == o.label;
    }
};
constexpr int kStateListLength = 33;
constexpr int kStateListRecords = 50;

StateListRec decodeStateListRec(const QByteArray &slot);
QByteArray encodeStateListRec(const StateListRec &r); // fixtures and the sample generator

// Records 1..50; a file of fewer records is a DataError naming it.
std::vector<StateListRec> decodeStateList(const QString &path, const QByteArray &bytes);
std::vector<StateListRec> readStateList(); // gMainDir + "state list.dat"

} // namespace usmap
