#pragma once
// The legislators of one roll call on the ideological map: who is drawn where, in which class
// and colour, who is misclassified by the cutting line, and the cross-tab classes against a
// partner roll call. computePlot() works on data in memory (tests build it by hand);
// readPlotData() loads it from the data set; publishPlot() writes the shared tables that the
// inquiry, the find, information and cross-tab windows read.

#include "geometry.h"
#include "partnerindex.h"
#include "progress.h"
#include "records.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace idmap {

// A legislator with coordinates whose party has no symbol: the drawing cannot go on.
class UndefinedPartyError : public std::runtime_error {
public:
    explicit UndefinedPartyError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The display filters of the map window.
struct DisplayFilter {
    bool voters = true;        // mnuVoters: draw Yea and Nay voters
    bool notAvailable = false; // mnuNA: draw the legislators who did not vote
    bool errorsOnly = false;   // gErrorsOnly: draw only the misclassified, whatever the other two say
};

struct PlotSettings {
    int congress = 0;
    bool isHouse = true;
    CutParams params;
    int yeaCount = 0; // the roll call's counts from its record (not counts of those plotted)
    int nayCount = 0;
    ColourScheme colours;
    DisplayFilter filter;
    char tokenCase = 'u'; // "u": symbols as stored, anything else lower case
    bool crossTab = false;
};

// Everything the drawing reads from the data set.
struct PlotData {
    std::vector<LegislatorRec> legislators; // records 1..n of the current Congress
    std::vector<char> votes;                // vote digit of each of them on the roll call shown
    std::vector<StateRec> states;           // "state.dat", record number = state code
    std::vector<TokenRec> tokens;           // "token.dat"
    QString legislatorPath, statePath, tokenPath; // for messages

    // Cross-tab mode. Partner in the same Congress: partnerVotes[i] is legislator i+1's vote on
    // the partner roll call. In another Congress: partnerIndex finds his record k there and
    // partnerVotes[k-1] is that record's vote.
    std::vector<char> partnerVotes;
    std::optional<PartnerIndex> partnerIndex;
};

struct PlotRow {
    QByteArray label;    // trimmed name, ", ", state abbreviation
    int record = 0;      // in the legislator file
    MapClass cls = MapClass::NotVoting;
    int colour = 0;
    Point at;            // drawing coordinates
    QByteArray letter;   // party symbol, in the case the preferences ask for
    bool error = false;  // misclassified by the cutting line
    bool drawn = false;  // shown under the display filters
};

struct NotShownRow {
    int32_t id = 0;
    MapClass cls = MapClass::NotVoting;
    int colour = 0;
    QByteArray name; // the 12-character field as stored
};

struct CrossTabRow {
    int record = 0;
    int16_t party = 0;
    MapClass cls = MapClass::NotVoting;
    int colour = 0;
};

struct PlotResult {
    Segment line;                   // of the roll call shown
    std::optional<Segment> partnerLine; // cross-tab mode
    std::vector<PlotRow> plotted;
    std::vector<NotShownRow> notShown;
    std::vector<CrossTabRow> crossTab; // every record of the Congress in cross-tab mode
    int rawErrors = 0;   // misclassified before the fold
    int classErrors = 0; // after the fold; a roll call without a line counts its whole minority
    int minority = 0;
};

// Throws UndefinedPartyError for a plotted legislator without a party symbol and DataError for
// a state or symbol record that the reference files do not hold. partnerParams is read only in
// cross-tab mode.
PlotResult computePlot(const PlotData &data, const PlotSettings &settings, const CutParams &partnerParams,
                       Progress &progress);

// The message of an undefined party, as the user sees it.
QString undefinedPartyMessage(const LegislatorRec &legislator, int record);

// Where the drawing reads its data.
struct PlotRequest {
    int congress = 0;
    bool isHouse = true;
    int legislatorCount = 0;
    int rollCallCount = 0;
    int rollCall = 0;
    bool useNewData = true;
    bool crossTab = false;
    int partnerRollCall = 0;
    bool partnerOtherCongress = false;
    int partnerCongress = 0;
    int partnerLegislatorCount = 0;
    int partnerRollCallCount = 0;
};

// Reads the legislator file, the vote matrix, "state.dat" and "token.dat" (and the partner
// Congress's files when the partner lies elsewhere). Throws DataError naming the file.
PlotData readPlotData(const PlotRequest &request);

// Writes gPlotted / gPlottedCount with their classes, the cross-tab rows, gClassErrors and
// gMinority. Throws DataError, before writing anything, when a table would overflow.
void publishPlot(const PlotResult &result, const QString &legislatorPath);

} // namespace idmap
