/*
 * Turns plain field values into the binary files that the search code reads. A test fills RollCall
 * structures and hands them to DataSet::addCongress, which encodes each one as a roll-call record,
 * an index position and a description entry. The files go to the folders named by the shared
 * prefixes, which the DataSet constructor sets. The size files are rewritten from the collected
 * maps after each Congress, so earlier ones stay listed. Rows for the shared table are made
 * separately and touch no file.
 */
#pragma once
// Hand-built data sets for the search tests: Congress sizes, roll-call files of either
// generation and description pairs, written into a temporary folder with the shared prefixes
// pointed at it.

#include "bytecursor.h"
#include "globals.h"
#include "oledate.h"
#include "records.h"
#include "testsupport.h"

#include <QByteArray>
#include <QDate>

#include <map>
#include <vector>

namespace fixture {

// The defaults make a complete entry that can be encoded, so a test sets only the fields it looks
// at.
struct RollCall {
    QByteArray description;
    int issue1 = 0, issue2 = 0, clausen = 0, peltzman1 = 0, peltzman2 = 0;
    int yea = 0, nay = 0;
    QDate date = QDate(1993, 1, 5);
    // Description entry.
    QByteArray fields[5] = {"H.R. 1", "J 100", "PASSAGE", "CR 1000", "SMITH"};
    QByteArray text = "THE QUESTION WAS ON PASSAGE.";
};

inline QByteArray fixedText(const QByteArray &s, int n) { return s.left(n).leftJustified(n, ' '); }

// The fixed fields add up to 58 bytes and the length takes two, so the text starts at byte 60. It
// is neither padded nor cut, and its length has to fit a signed 16-bit number.
inline QByteArray entryBytes(const RollCall &rc) {
    const int widths[5] = {13, 11, 7, 8, 19};
    QByteArray e;
    for (int i = 0; i < 5; ++i)
        e += fixedText(rc.fields[i], widths[i]);
    QByteArray len(2, '\0');
    ByteWriter(len).i16(static_cast<int16_t>(rc.text.size()));
    return e + len + rc.text;
}

inline QByteArray i32(int v) {
    QByteArray b(4, '\0');
    ByteWriter(b).i32(v);
    return b;
}

class DataSet : public testsupport::HandDataSet {
public:
    DataSet() { applyPrefixes(); }

    // Writes the Congress's roll-call file, description pair and size record.
    void addCongress(int congress, bool isHouse, const std::vector<RollCall> &rollCalls, bool newGeneration,
                     int legislators = 10) {
        QByteArray rif, din, dbn;
        for (const RollCall &rc : rollCalls) {
            RollCallRecNew r;
            r.issueCode1 = static_cast<int16_t>(rc.issue1);
            r.issueCode2 = static_cast<int16_t>(rc.issue2);
            r.clausenCode = static_cast<int16_t>(rc.clausen);
            r.peltzman1 = static_cast<int16_t>(rc.peltzman1);
            r.peltzman2 = static_cast<int16_t>(rc.peltzman2);
            r.description = fixedText(rc.description, 60);
            r.date = Cell::date(oledate::fromDate(rc.date));
            r.yeaTally = static_cast<int16_t>(rc.yea);
            r.nayTally = static_cast<int16_t>(rc.nay);
            // The record is filled in the new layout for both generations and converted for the
            // older one, so both start from the same values.
            rif += newGeneration ? records::encode(r) : records::encode(ConvertRollCallRecord(r));
            // The position is taken before the entry is appended, plus 1 because positions count
            // from 1. Default entries are 60 + 28 = 88 bytes long, so the first two positions are
            // 1 and 89.
            din += i32(static_cast<int>(dbn.size()) + 1);
            dbn += entryBytes(rc);
        }
        const QString stem = (isHouse ? gHouseDir : gSenateDir) + QString::number(congress) + (isHouse ? "" : "s");
        testsupport::writeFile(stem + ".rif", rif);
        testsupport::writeFile(stem + ".din", din);
        testsupport::writeFile(stem + ".dbn", dbn);
        (isHouse ? houses : senates)[congress] = {legislators, static_cast<int>(rollCalls.size())};
        writeSizes();
    }

    void writeSizes() {
        testsupport::writeFile(gMainDir + "houses.dat", testsupport::congressSizes(true, houses));
        testsupport::writeFile(gMainDir + "senates.dat", testsupport::congressSizes(false, senates));
    }

    // Each map leads from the Congress number to its legislators and its number of roll calls.
    // Adding a Congress again replaces its pair.
    std::map<int, std::pair<int, int>> houses, senates;
};

// A row of the shared table as the search writes it.
inline RollCallRow row(int rollCall, const QByteArray &description, int congress, int yea = 0, int nay = 0) {
    // The description is stored as given, neither padded nor cut to 60.
    RollCallRow r;
    r.rollCall = static_cast<int16_t>(rollCall);
    r.description = description;
    r.date = Cell::date(oledate::fromDate(QDate(1993, 1, 5)));
    r.yea = static_cast<int16_t>(yea);
    r.nay = static_cast<int16_t>(nay);
    r.congress = static_cast<int16_t>(congress);
    return r;
}

} // namespace fixture
