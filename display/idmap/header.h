#pragma once
// Everything about the roll call at a queue position except its legislators: Congress and
// sizes, the record's counts and cutting-line parameters, the title and code texts, the
// cross-tab partner's parameters, which attachment files exist and which navigation commands
// apply. loadRollCallHeader() only reads; applyHeader() writes the shared state the drawing
// and the other windows rely on.

#include "cell.h"
#include "codelist.h"
#include "geometry.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace idmap {

// The queue no longer holds what the map asks for (it can change in the list window while
// the map is open). The message is for the user as it stands.
class QueueError : public std::runtime_error {
public:
    explicit QueueError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

namespace queue_messages {
extern const char kEmpty[];      // "You must select at least one roll call to view."
extern const char kOutOfRange[]; // "You must select a roll call within the range of selected roll calls."
extern const char kNoPartner[];  // "You must have two roll calls in your selection queue to cross tab."
} // namespace queue_messages

// Queue position of the cross-tab partner: position 2 for position 1, else the one before.
int partnerPosition(int position);

struct HeaderResult {
    int position = 0;
    int queueLength = 0;
    int row = 0;      // of gRollCallTable
    int rollCall = 0; // R
    int congress = 0;
    bool isHouse = true;

    QByteArray description; // lblTitle1 and the caption
    Cell date;              // of its row of gRollCallTable
    QString chamberLabel;   // "House #103"
    QString title2;         // lblTitle2

    bool twoIssueCodes = false;
    QByteArray issue, issue1, issue2, clausen, peltzman1, peltzman2; // as shown ("N/A" for 0)
    QByteArray codesLabel;               // lblCodes, lines joined by a line feed
    std::vector<QByteArray> comboItems;  // cmbCodes

    int yeaCount = 0, nayCount = 0, naCount = 0;
    CutParams params;
    int legislatorCount = 0, rollCallCount = 0;

    bool crossTab = false;
    int partnerPosition = 0;
    int partnerRollCall = 0;
    int partnerCongress = 0;
    bool partnerOtherCongress = false;
    int partnerLegislatorCount = 0, partnerRollCallCount = 0;
    CutParams partnerParams;

    bool textExists = false, audioExists = false, pictureExists = false;
    bool previousEnabled = false, nextEnabled = false;

    std::vector<NumericCode> lastCodeList; // the Peltzman codes, left in gCodeList
};

// The header of queue position `position`, from the shared queue and table (gSelCount is the
// queue length), gIsHouse, gUseNewData and gCrossTabMode. Throws QueueError when the position
// or the partner lies outside the queue, DataError when a file is missing or short.
HeaderResult loadRollCallHeader(int position);

// gNewLine, gCongress, gLegislatorCount, gRollCallCount, gYeaCount, gNayCount, gNACount,
// gCodeList / gCodeCount.
void applyHeader(const HeaderResult &h);

// "Id Map - " + the description (bytes in the ANSI code page).
QByteArray idMapCaption(const QByteArray &description);

} // namespace idmap
