#pragma once
// What the geographic map window decides without its widgets: the mode a roll call is drawn
// in, the queue entry at a position, the roll-call line and caption of the self-drawn map, the
// navigation buttons, the attachments of a roll call and the Congress a command works on.
//
//     const usmap::QueueEntry e = usmap::queueEntry(gCurSel);      // QueueError outside the queue
//     const bool gis = usmap::usesGisMap(e.congress, gIsHouse);
//     lblInfo->setText(decode(usmap::rollCallLine(e, gSelCount)));
//
// The mode follows the Congress of the roll call shown, never what another window left in
// gCongress.

#include "cell.h"
#include "dataset.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace usmap {

// The map control for the Senate and for Houses from the 103rd Congress; the self-drawn map
// for the Houses up to the 102nd.
bool usesGisMap(int congress, bool isHouse);

// A position of the selection queue with its row of gRollCallTable.
struct QueueEntry {
    int position = 0;
    int row = 0;
    int rollCall = 0;
    int congress = 0;
    QByteArray description; // column 2, the data set's code page
    Cell date;              // column 3
};
// Throws idmap::QueueError: "You must select at least one roll call to view." for an empty
// queue, the out-of-range message for a position outside it (or a row outside the table).
QueueEntry queueEntry(int position);

// "House #100 Roll Call #23  3/5/1987  (2/14)": two blanks before the date and before the
// parenthesis, numbers without blanks.
QByteArray rollCallLine(const QueueEntry &entry, int queueLength);
// The GIS map's two roll-call lines: lblInfo "104 Roll Call #23  3/4/1995  (2/14)" and the
// one item of cmbInfo "H #104 RC #23  3/4/95  (2/14)" ("S #" on the Senate map), the year in
// two digits.
QByteArray gisInfoLine(const QueueEntry &entry, int queueLength);
QByteArray gisComboLine(const QueueEntry &entry, int queueLength, bool isHouse);

// The window's caption: "US Map Display - " and the import title (with ", " and the
// cross-tabulated roll call's description when the import window's Cross Tab box is checked)
// while imported data are shown, else the description of the roll call.
struct CaptionSource {
    bool importActive = false;
    bool importCrossTab = false;
    QString importTitle;
    QByteArray crossTabDescription; // the code page's bytes
    QByteArray description;
};
QString mapCaption(const CaptionSource &source);

// Previous (with First) and Next (with Last) enabled at a position of a queue of `length`.
struct NavigationState {
    bool previous = false;
    bool next = false;
};
NavigationState navigationState(int position, int length);

// The attachment files of a roll call: "house/100_23.txt", ".wav", ".bmp" ("s.txt" ... for the
// Senate).
struct AttachmentFiles {
    bool text = false;
    bool audio = false;
    bool picture = false;
};
AttachmentFiles attachmentFiles(int congress, bool isHouse, int rollCall);

// The Congress of the roll call at a queue position with its sizes from "houses.dat" or
// "senates.dat": what Information, the outputs and the attachments work on. Throws QueueError
// or DataError.
struct CongressOfEntry {
    QueueEntry entry;
    int congress = 0;
    int legislators = 0;
    int rollCalls = 0;
};
CongressOfEntry congressAt(int position, bool isHouse);
// The same for an entry already read (the roll call a map drew).
CongressOfEntry congressOf(const QueueEntry &entry, bool isHouse);
// gCongress, gLegislatorCount and gRollCallCount of it, for the companion windows that read them.
void publishCongress(const CongressOfEntry &c);

// The stored names (12 characters) of the legislators of the Congress without coordinates,
// in record order: the information window's list of members the map does not show.
std::vector<QByteArray> membersWithoutCoordinates(int congress, bool isHouse, int legislators, bool useNewData);

} // namespace usmap
