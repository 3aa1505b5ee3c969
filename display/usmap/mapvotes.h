#pragma once
// The votes of the roll call the self-drawn map shows: every member of the House with his vote
// class and colour (in cross-tab mode the class against the partner roll call, in this Congress
// or, through the legislators' identifiers, in another), the rows of gPlotted, the members
// without coordinates and the cross-tab table. computeMapVotes() works on data in memory (tests
// build it by hand); the loader reads and checks the files; publishMapVotes() writes the shared
// tables the other windows read.
//
//     const usmap::MapVotes v = usmap::LoadRollCallVotes(gCurSel,
//             idmap::ColourScheme::fromPrefs(gPrefs), wait);   // reads, checks, computes
//     usmap::publishMapVotes(v);  // gCongress, sizes, gPlotted, gCrossTabByLegislator, gMapVotes
//
// Every count and fill works on the vote class; colours only paint, so equal preference
// colours cannot change a result. A House of more than 1000 members, a state code outside
// 1 to 85 and a file shorter than "houses.dat" says are DataErrors naming the file (and record),
// raised before any shared table is touched.

#include "idmap/mapclass.h"
#include "idmap/partnerindex.h"
#include "idmap/plot.h"
#include "mapfiles.h"
#include "progress.h"
#include "records.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace usmap {

// One record of the shown House's legislator file.
struct MapMember {
    int record = 0;       // from 1
    QByteArray name;      // 12 characters as stored
    QByteArray label;     // trimmed name, ", ", the state's postal abbreviation
    int32_t id = 0;
    int16_t stateCode = 0;
    int16_t district = 0;
    int16_t party = 0;
    bool hasCoordinates = false; // not both coordinates 0
    idmap::MapClass cls = idmap::MapClass::NotVoting;
    int colour = 0;       // the palette number of cls
    Seeds seeds;
};

// A row of gPlotted as the geographic map writes it (all five cells).
struct MapPlotRow {
    QByteArray label;
    int record = 0;
    idmap::MapClass cls = idmap::MapClass::NotVoting;
    int colour = 0;
    int16_t stateCode = 0;
    int16_t district = 0;
};

struct MapVotes {
    int congress = 0;
    int rollCall = 0;
    HouseRec house;      // "houses.dat" record of the shown House
    bool crossTab = false;
    std::vector<MapMember> members;           // every record, in record order
    std::vector<MapPlotRow> plotted;          // the members with coordinates
    std::vector<idmap::NotShownRow> notShown; // the members without: every one, not 30
    std::vector<idmap::CrossTabRow> crossTabRows; // cross-tab mode: every record
    QString legislatorPath;                   // for messages
};

// What the votes are computed from.
struct MapVoteData {
    int congress = 0;
    int rollCall = 0;
    bool isHouse = true; // the GIS map reads Senates too
    HouseRec house;      // a Senate's: its two counts, no map files
    std::vector<LegislatorRec> legislators; // records 1..n
    std::vector<char> votes;                // the digit of each of them on the roll call shown
    std::vector<StateRec> states;           // "state.dat", record number = state code
    QString legislatorPath, statePath;

    // Cross-tab mode. Partner in the same Congress: partnerVotes[i] is record i+1's vote on the
    // partner roll call. In another Congress: partnerIndex finds his record k there by his
    // identifier, and partnerVotes[k-1] is that record's vote.
    bool crossTab = false;
    std::vector<char> partnerVotes;
    std::optional<idmap::PartnerIndex> partnerIndex;
};

// Steps 3 to 10 of the load on data in memory. Progress only for a cross-tab over two
// Congresses: caption "Cross Tabbing Different Congresses", every 20th member k the figure k
// and k / n x 100 percent, 0 percent at the end.
MapVotes computeMapVotes(const MapVoteData &data, const idmap::ColourScheme &colours, Progress &progress);

// Where the votes of a queue position are read.
struct MapVoteRequest {
    int position = 0;
    int congress = 0;
    int rollCall = 0;
    bool isHouse = true;
    HouseRec house;
    bool useNewData = true;
    bool crossTab = false;     // cross-tab mode with two roll calls or more queued
    int partnerPosition = 0;
    int partnerRollCall = 0;
    int partnerCongress = 0;
    HouseRec partnerHouse;     // read only when the partner lies in another Congress
    bool partnerOtherCongress() const { return crossTab && partnerCongress != congress; }
};

// From the queue (gSelRollCalls, gSelRowIndex, gRollCallTable, gSelCount), gCrossTabMode,
// gUseNewData and "houses.dat". Throws idmap::QueueError when the position is not in the queue,
// DataError for a damaged "houses.dat" record or a House of more than 1000 members.
MapVoteRequest mapVoteRequest(int position);
// The GIS map's request: the chamber given, the roll call's own votes (never a cross-tab), the
// sizes from "houses.dat" or "senates.dat"; more than 1000 members is a DataError naming it.
MapVoteRequest gisVoteRequest(int position, bool isHouse);
// Reads the legislator and vote files, "state.dat", and the partner Congress's files.
MapVoteData readMapVoteData(const MapVoteRequest &request);
// All three.
MapVotes LoadRollCallVotes(int position, const idmap::ColourScheme &colours, Progress &progress);

// gCongress, gLegislatorCount, gRollCallCount, gPlotted and gPlottedCount (with the classes
// of idmap/plotclasses.h), in cross-tab mode rows 1..n of gCrossTabByLegislator, and gMapVotes.
void publishMapVotes(const MapVotes &votes);
// gPlotted rows 1..n (all five cells, with their classes) and gPlottedCount; more than 1000
// rows is a DataError naming `source` before anything is written.
void publishPlottedRows(const std::vector<MapPlotRow> &rows, const QString &source);

} // namespace usmap
