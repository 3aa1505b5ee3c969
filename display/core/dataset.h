#pragma once
// Names and readers of the data set's files. Paths use the directory prefixes of the shared
// state; every reader opens its file read-only and throws DataError naming the file (and the
// record) when it is missing, short or damaged.

#include "records.h"
#include "votematrix.h"

#include <QString>

#include <vector>

namespace dataset {

// House: directory + N + ext ("house/103.lcr"); Senate: directory + N + "s" + ext ("senate/103s.lcr").
QString congressFile(int congress, bool isHouse, const QString &ext);
// A roll call's own file: "house/103_12.txt", "senate/103_12s.txt".
QString rollCallFile(int congress, int rollCall, bool isHouse, const QString &ext);
QString mainFile(const QString &name);

struct CongressSize {
    int legislators = 0;
    int rollCalls = 0;
};

// Where the counts of a Congress come from, for messages: record 103 of "main/houses.dat".
QString sizeRecordName(int congress, bool isHouse);

// Record `congress` of "houses.dat" or "senates.dat". Negative counts are refused as damage.
CongressSize readCongressSize(int congress, bool isHouse);
HouseRec readHouseRec(int congress);

// Records 1..count of the legislator file, in the older layout (the newer read and converted
// when useNewData). The file must hold count records (the count of the Congress's size record);
// only those are read.
std::vector<LegislatorRec> readLegislators(int congress, bool isHouse, int count, bool useNewData);
std::vector<RollCallRec> readRollCalls(int congress, bool isHouse, int count, bool useNewData);
// The newer records as stored (the issue search reads the second issue code).
std::vector<RollCallRecNew> readRollCallsNew(int congress, bool isHouse, int count);
RollCallRec readRollCall(int congress, bool isHouse, int rollCall, bool useNewData);

// "state.dat": the state of a code, checked against the file.
class StateTable {
public:
    StateTable(); // reads gMainDir + "state.dat"
    int count() const { return static_cast<int>(m_states.size()); }
    // Throws DataError naming "state.dat" when the code is not one of its records.
    const StateRec &state(int code) const;
    // The state of legislator `record` of `legislatorFile`; a code that is not a record of
    // "state.dat" is damage of the legislator file, and the message says so.
    const StateRec &stateOf(const LegislatorRec &l, const QString &legislatorFile, int record) const;
    bool has(int code) const { return code >= 1 && code <= count(); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    std::vector<StateRec> m_states;
};

// The vote matrix of a Congress with the counts of its size record; a file of another size is
// refused naming both (nothing is read until a vote is asked for).
VoteMatrix openVoteMatrix(int congress, bool isHouse, int legislators, int rollCalls);
// Records 1..count of "party.dat", which must hold them.
std::vector<PartyRec> readParties(int count = 100);
std::vector<TokenRec> readTokens(); // every record of "token.dat" a party symbol index can name

} // namespace dataset
