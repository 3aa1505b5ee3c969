// Seeds of the display program's readers, cut from a small sample data set (makesample's files).
#include "fuzzseeds.h"

#include "browse/bookmarks.h"
#include "cell.h"
#include "oledate.h"
#include "prefs.h"
#include "records.h"
#include "samplegen.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <map>

namespace {

// A small sample set of either record generation, written once per run of the tool.
const std::string &sampleRoot(fuzzseeds::Seeds &seeds, bool newer) {
    static std::map<bool, std::string> roots;
    auto it = roots.find(newer);
    if (it == roots.end()) {
        samplegen::Options o = samplegen::smallOptions();
        o.newGeneration = newer;
        const std::string root = seeds.scratch(newer ? "sample-new" : "sample-old");
        samplegen::writeDataSet(QString::fromStdString(root), o);
        it = roots.emplace(newer, root).first;
    }
    return it->second;
}

std::string file(fuzzseeds::Seeds &seeds, const std::string &relative, bool newer = true) {
    const std::string bytes = fuzzseeds::readFile(sampleRoot(seeds, newer) + "/" + relative);
    if (bytes.empty())
        throw std::runtime_error("the sample set has no " + relative);
    return bytes;
}

// The first `records` records of a record file, so a seed stays small.
std::string head(const std::string &bytes, int records, int length) {
    return bytes.substr(0, static_cast<size_t>(records) * static_cast<size_t>(length));
}

std::string byte(int b) { return std::string(1, static_cast<char>(b)); }

std::string u16(int v) {
    std::string out(2, '\0');
    out[0] = static_cast<char>(v & 0xff);
    out[1] = static_cast<char>((v >> 8) & 0xff);
    return out;
}

// Record `congress` of houses.dat / senates.dat: (legislators, roll calls).
std::pair<int, int> sizes(fuzzseeds::Seeds &seeds, bool house, int congress) {
    const std::string all = file(seeds, house ? "main/houses.dat" : "main/senates.dat");
    const int length = house ? records::kHouseLength : records::kSenateLength;
    const QByteArray slot = QByteArray::fromStdString(all.substr(static_cast<size_t>(congress - 1) * length, length));
    if (house) {
        const HouseRec h = records::decodeHouse(slot);
        return {h.legislators, h.rollCalls};
    }
    const SenateRec s = records::decodeSenate(slot);
    return {s.legislators, s.rollCalls};
}

std::string str(const QByteArray &b) { return b.toStdString(); }

} // namespace

// fuzz_core_records: the first byte chooses the reader (fuzz_core_records.cpp), the rest is the file.
FUZZ_SEEDS(fuzz_core_records) {
    seeds.add("old-lcr", byte(0) + head(file(seeds, "house/103.lcr", false), 6, records::kLegislatorLength));
    seeds.add("new-lcr", byte(1) + head(file(seeds, "house/103.lcr"), 6, records::kLegislatorNewLength));
    seeds.add("old-rif", byte(2) + head(file(seeds, "senate/103s.rif", false), 6, records::kRollCallLength));
    seeds.add("new-rif", byte(3) + head(file(seeds, "house/103.rif"), 6, records::kRollCallNewLength));
    seeds.add("state", byte(4) + head(file(seeds, "main/state.dat"), 12, records::kStateLength));
    seeds.add("party", byte(5) + head(file(seeds, "main/party.dat"), 12, records::kPartyLength));
    seeds.add("token", byte(6) + head(file(seeds, "main/token.dat"), 12, records::kTokenLength));
    seeds.add("houses", byte(7) + file(seeds, "main/houses.dat"));
    seeds.add("prefs", byte(8) + file(seeds, "tallyscope.prf"));
    // Tagged values as a roll-call record holds them: its date and the fields after it.
    seeds.add("tagged", byte(9) + file(seeds, "house/103.rif").substr(70, 30));
}

// fuzz_browse_readers: 0 a code file, 1 a bookmark file, 2 a description pair (the byte after the
// choice gives the index length in entries, modulo 16).
FUZZ_SEEDS(fuzz_browse_readers) {
    seeds.add("isscodes", byte(0) + file(seeds, "main/isscodes.dat").substr(0, 1200));
    seeds.add("clacodes", byte(0) + file(seeds, "main/clacodes.dat"));
    seeds.add("pelcodes", byte(0) + file(seeds, "main/pelcodes.dat"));
    std::string bookmarks;
    for (int r = 1; r <= 3; ++r) {
        BookmarkRec b;
        b.chamber = r == 3 ? "s" : "h";
        b.congress = 103;
        b.rollCall = static_cast<int16_t>(r * 7);
        b.date = Cell::date(oledate::fromDate(QDate(1993, 2, r)));
        b.description = QByteArray("TO PASS THE BILL").leftJustified(60, ' ');
        b.yea = static_cast<int16_t>(200 + r);
        b.nay = static_cast<int16_t>(190 - r);
        b.lastFlag = r == 3 ? -1 : 0;
        bookmarks += str(bookmarks::encode(b));
    }
    seeds.add("bookmarks", byte(1) + bookmarks);
    const int entries = 6;
    const std::string din = head(file(seeds, "house/103.din"), entries, 4);
    // The data file as far as the last of these entries reaches.
    const std::string dbn = file(seeds, "house/103.dbn");
    const std::string nextEntry = file(seeds, "house/103.din").substr(entries * 4, 4);
    const uint32_t end = static_cast<uint8_t>(nextEntry[0]) | static_cast<uint8_t>(nextEntry[1]) << 8 |
                         static_cast<uint8_t>(nextEntry[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(nextEntry[3])) << 24;
    seeds.add("descriptions", byte(2) + byte(entries) + din + dbn.substr(0, end - 1));
}

// fuzz_vote_matrix: roll calls and legislators (16 bits each), then the matrix.
FUZZ_SEEDS(fuzz_vote_matrix) {
    const auto [houseLegislators, houseRollCalls] = sizes(seeds, true, 103);
    (void)houseLegislators;
    const std::string house = file(seeds, "house/103.vot");
    seeds.add("house-103", u16(houseRollCalls) + u16(5) + house.substr(0, static_cast<size_t>(5 * houseRollCalls)));
    const auto [senateLegislators, senateRollCalls] = sizes(seeds, false, 1);
    (void)senateLegislators;
    const std::string senate = file(seeds, "senate/1s.vot");
    seeds.add("senate-1", u16(senateRollCalls) + u16(4) + senate.substr(0, static_cast<size_t>(4 * senateRollCalls)));
    // One byte more than the counts say: refused.
    seeds.add("one-byte-long", u16(houseRollCalls) + u16(2) + house.substr(0, static_cast<size_t>(2 * houseRollCalls) + 1));
}

// fuzz_prefs: the 270-byte preference record.
FUZZ_SEEDS(fuzz_prefs) {
    const std::string prf = file(seeds, "tallyscope.prf");
    seeds.add("sample", prf);
    PrefsRecord p = PrefsRecord::decode(QByteArray::fromStdString(prf));
    p.YeaColor = 99;
    p.NoMatchColor = -1;
    seeds.add("colours-outside-the-palette", str(p.encode()));
}

// fuzz_city_marks: the Congress looked for (one byte), then "city.dat": six numbers an entry,
// ascending by Congress.
FUZZ_SEEDS(fuzz_city_marks) {
    // The sample's first entries, as far as the 80th Congress's reach.
    const std::string city = file(seeds, "main/city.dat");
    size_t end = 0;
    for (int line = 0; line < 12 && end != std::string::npos; ++line)
        end = city.find('\n', end + 1);
    seeds.add("sample", byte(80) + city.substr(0, end == std::string::npos ? city.size() : end + 1));
    seeds.add("separators", byte(103) + "102, 1, 0.25, 0.5, 0.35, 0.6\r\n103 2 -1.5 2.25 -1.25 2.5\n104\t3\t10\t20\t30\t40");
    seeds.add("short-entry", byte(103) + "103, 1, 0.2, 0.4\r\n");
}

// fuzz_issue_codes: the length of "isscodes.dat" (16 bits), that file, then a Senate issue-code
// file (".iss", two 16-bit issue codes per roll call; the older generation's sample has them).
FUZZ_SEEDS(fuzz_issue_codes) {
    const std::string codes = file(seeds, "main/isscodes.dat").substr(0, 900);
    const std::string iss = head(file(seeds, "senate/103s.iss", false), 16, 4);
    seeds.add("senate-103", u16(static_cast<int>(codes.size())) + codes + iss);
}
