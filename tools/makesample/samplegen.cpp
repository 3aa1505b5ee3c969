/*
 * Generates a complete data set: code tables, then for each chamber and Congress the legislators,
 * roll calls, votes and descriptions, then index, map, import and attachment files. writeDataSet
 * drives it; one Chamber per pass carries the seat holders from Congress to Congress, and
 * buildCongress turns them into file bytes. Everything follows from the seed in the options
 * through separate random streams made by mix, so the order and number of draws are part of the
 * result. Congresses must be handled in rising order, because a Chamber can only move forward.
 */
#include "samplegen.h"
#include "samplecities.h"
#include "sampleimport.h"
#include "samplemaps.h"
#include "sampleshapes.h"
#include "samplestates.h"

#include "sampleattachments.h"

#include "bytecursor.h"
#include "cell.h"
#include "codepage.h"
#include "oledate.h"
#include "prefs.h"
#include "records.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

namespace samplegen {

namespace {

// ---------------------------------------------------------------------------------------------
// Random numbers. The engine's output is fixed by the standard; the distributions of <random>
// are not, so uniform and normal draws are made here to keep the bytes the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_engine(seed) {}
    // The top 53 bits of a draw times 2 to the power -53, so the result can be 0 but never reaches
    // 1.
    double uniform() { return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0); }
    // Gives 0 to n - 1. For n of 1 or less no number is drawn, so such a call leaves the stream
    // where it was.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(uniform() * n) % n; }
    // The Box-Muller method. The floor under u1 keeps the logarithm finite when the draw is 0. The
    // two draws stand in statements of their own because their order inside one expression would
    // not be fixed.
    double normal() {
        const double u1 = std::max(uniform(), 1e-300);
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    }
    // Uses one draw whatever p is, so changing a probability does not shift the numbers that
    // follow it directly.
    bool chance(double p) { return uniform() < p; }

private:
    std::mt19937_64 m_engine;
};

// Makes the seed of one random stream from the data set's seed and a stream number. Callers form
// that number from the Congress and chamber, so streams do not depend on how much another one has
// drawn. Changing the arithmetic here changes all generated people and votes.
uint64_t mix(uint64_t a, uint64_t b) {
    uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return x;
}

// ---------------------------------------------------------------------------------------------
// Reference data.

constexpr int kStateRecords = 82;

struct Party {
    int code;
    const char *name;
};
// The order is the record order of "party.dat", which has room for 100. The codes eraOf returns,
// and 328 for independents, must be in this table for the members' parties to have names.
const Party kParties[] = {
    {1, "Federalist"}, {13, "Democratic-Republican"}, {22, "Adams"}, {26, "Anti Masonic"},
    {29, "Whig"}, {37, "Constitutional Unionist"}, {44, "Nullifier"}, {46, "States Rights"},
    {100, "Democrat"}, {108, "Anti-Lecompton Democrat"}, {112, "Conservative"}, {114, "Readjuster"},
    {117, "Readjuster Democrat"}, {200, "Republican"}, {203, "Unconditional Unionist"},
    {206, "Unionist"}, {208, "Liberal Republican"}, {213, "Progressive Republican"},
    {300, "Free Soil"}, {310, "American"}, {326, "National Greenbacker"}, {328, "Independent"},
    {329, "Independent Democrat"}, {331, "Independent Republican"}, {340, "Populist"},
    {347, "Prohibitionist"}, {354, "Silver Republican"}, {355, "Union Labor"}, {370, "Progressive"},
    {380, "Socialist"}, {402, "Liberal"}, {403, "Law and Order"}, {500, "Independent Southern Dem."},
    {522, "American Labor"}, {537, "Farmer-Labor"}, {555, "Jackson"}, {603, "Independent Whig"},
    {1060, "Silver"}, {1111, "Liberty"}, {1116, "Conservative Republican"}, {1275, "Anti-Jackson"},
    {1346, "Jackson Republican"}, {3333, "Opposition"}, {4000, "Anti-Administration"},
    {4444, "Union"}, {5000, "Pro-Administration"}, {6000, "Crawford Federalist"},
    {7000, "Jackson Federalist"}, {7777, "Crawford Republican"}, {8000, "Adams-Clay Federalist"},
    {8888, "Adams-Clay Republican"}, {9000, "Unknown"},
};

// "token.dat": record n is the symbol of the parties that TokenIndexForParty maps to n.
struct Token {
    const char *letter;
    const char *name;
};
// The position, not the letter, identifies a token: letters such as Z, J and A occur twice.
// writeMain stores position + 1 as the value, so inserting an entry renumbers those after it.
const Token kTokens[38] = {
    {"F", "Federalist"},          {"R", "Republican"},           {"S", "Southern Democrat"},
    {"I", "Independent"},         {"D", "Democrat"},             {"W", "Whig"},
    {"L", "Lecompton Democrat"},  {"N", "States Rights"},        {"J", "Readjuster"},
    {"U", "Unionist"},            {"B", "Liberal Republican"},   {"E", "Free Soil"},
    {"P", "Populist"},            {"T", "Anti-Lecompton"},       {"Y", "Liberal"},
    {"C", "Crawford"},            {"K", "Clay"},                 {"Q", "Quid"},
    {"M", "Democratic-Republican"}, {"H", "Unconditional Union"}, {"V", "Conservative"},
    {"X", "Farmer-Labor"},        {"G", "Progressive"},          {"Z", "Silver"},
    {"O", "Other"},               {"?", "Unknown"},              {"A", "Anti-Administration"},
    {"Z", "Pro-Administration"},  {"J", "Jackson"},              {"A", "Adams"},
    {"C", "Crawford Republican"}, {"N", "Nullifier"},            {"M", "Anti Masonic"},
    {"G", "Greenback"},           {"U", "Union Labor"},          {"S", "Socialist"},
    {"H", "Prohibitionist"},      {"L", "Liberty"},
};

// Subject codes: code and text of each line of the three code files.
struct Subject {
    int code;
    const char *text;
    const char *keyword; // a word the descriptions of this subject carry
};
// Must stay in code order without gaps, and 30 long: buildCongress draws a code from 1 to 30 and
// reads entry code - 1 here and in the two category tables.
const Subject kIssues[] = {
    {1, "Agriculture", "FARM"},          {2, "Appropriations", "APPROPRIATIONS"},
    {3, "Banking and Currency", "BANK"}, {4, "Civil Rights", "CIVIL RIGHTS"},
    {5, "Defense", "DEFENSE"},           {6, "Education", "EDUCATION"},
    {7, "Energy", "ENERGY"},             {8, "Environment", "ENVIRONMENT"},
    {9, "Foreign Aid", "FOREIGN AID"},   {10, "Health", "HEALTH"},
    {11, "Immigration", "IMMIGRATION"},  {12, "Labor", "LABOR"},
    {13, "Public Lands", "LANDS"},       {14, "Taxation", "TAX"},
    {15, "Tariffs", "TARIFF"},           {16, "Transportation", "HIGHWAY"},
    {17, "Veterans", "VETERANS"},        {18, "Welfare", "WELFARE"},
    {19, "Judiciary", "COURT"},          {20, "Elections", "ELECTION"},
    {21, "Procedure", "RULE"},           {22, "Slavery", "SLAVERY"},
    {23, "Indian Affairs", "INDIAN"},    {24, "District of Columbia", "DISTRICT OF COLUMBIA"},
    {25, "Postal Service", "POST OFFICE"}, {26, "Housing", "HOUSING"},
    {27, "Crime", "CRIME"},              {28, "Trade", "TRADE"},
    {29, "Budget", "BUDGET"},            {30, "Nominations", "NOMINATION"},
};
// The keyword stays empty here and in the next table, as descriptions take theirs from the issues.
const Subject kClausen[] = {
    {1, "Government Management", ""}, {2, "Social Welfare", ""}, {3, "Agriculture", ""},
    {4, "Civil Liberties", ""},       {5, "Foreign and Defense Policy", ""}, {6, "Miscellaneous Policy", ""},
};
const Subject kPeltzman[] = {
    {1, "Budget General Interest", ""},     {2, "Budget Special Interest", ""},
    {3, "Regulation General Interest", ""}, {4, "Regulation Special Interest", ""},
    {5, "Domestic Social Policy", ""},      {6, "Defense Policy Budget", ""},
    {7, "Defense Policy Resolutions", ""},  {8, "Foreign Policy Budget", ""},
    {9, "Foreign Policy Resolutions", ""},  {10, "Government Organization", ""},
    {11, "Internal Organization", ""},      {12, "Indian Affairs", ""},
    {13, "D. C.", ""},
};
// Clausen and Peltzman category of each issue code (index = issue code - 1).
const int kIssueClausen[30] = {3, 1, 1, 4, 5, 2, 1, 1, 5, 2, 4, 2, 6, 1, 1, 1, 2, 2, 4, 4,
                               6, 4, 6, 6, 1, 2, 4, 5, 1, 6};
// Tariffs, code 15, reads entry 14 of both tables: Clausen category 1 and Peltzman category 4.
const int kIssuePeltzman[30] = {2, 1, 3, 5, 6, 5, 4, 3, 8, 5, 5, 4, 2, 1, 4, 2, 2, 5, 10, 10,
                                11, 5, 12, 13, 10, 5, 5, 9, 1, 10};

// Accented letters are single Windows-1252 bytes. One name is split into two literals because the
// A after \xCD would otherwise be read as another hex digit.
const char *kSurnames[] = {
    "ADAMS",   "BAKER",   "CLARK",   "DAVIS",   "EVANS",   "FOSTER",  "GREEN",   "HALL",    "HARRIS",
    "JACKSON", "JOHNSON", "JONES",   "KING",    "LEWIS",   "MARTIN",  "MILLER",  "MOORE",   "NELSON",
    "PARKER",  "PRICE",   "REED",    "ROBERTS", "SCOTT",   "SMITH",   "TAYLOR",  "THOMAS",  "TURNER",
    "WALKER",  "WARD",    "WHITE",   "WILSON",  "WRIGHT",  "YOUNG",   "BROOKS",  "CAMPBELL", "COLLINS",
    "EDWARDS", "FISHER",  "GRAY",    "HUGHES",  "KELLY",   "LONG",    "MORGAN",  "MURPHY",  "PERRY",
    "RICE",    "RUSSELL", "STEWART", "SULLIVAN", "WEBB",   "MU\xD1OZ", ("GARC\xCD" "A"), "L\xD3PEZ",
    "O'BRIEN", "MCCARTHY", "VAN DYKE", "DE LA GARZA", "BOEHLERT", "SCHROEDER", "RANGEL",
};
const char kInitials[] = "ABCDEFGHJKLMNOPRSTW";

// Descriptions, upper case as the data set writes them: %B a bill number, %S a subject keyword.
const char *kDescriptionForms[] = {
    "TO PASS %B, A BILL ON %S.",
    "TO AMEND %B TO REDUCE FUNDS FOR %S PROGRAMS.",
    "TO RECOMMIT %B WITH INSTRUCTIONS ON %S.",
    "TO TABLE THE MOTION TO RECONSIDER THE VOTE ON %B (%S).",
    "TO AGREE TO THE CONFERENCE REPORT ON %B, %S.",
    "TO ORDER THE PREVIOUS QUESTION ON THE RULE FOR %B (%S).",
    "TO SUSPEND THE RULES AND PASS %B, %S AUTHORIZATION.",
    "TO AGREE TO AN AMENDMENT TO %B ON %S REFORM.",
};

// ---------------------------------------------------------------------------------------------
// Congresses.

int maxCongressNumber(const Options &o) {
    // The index files reach at least to Congress 106 whatever is written: {1, 103} gives 106,
    // while a list holding 110 gives 110.
    int m = 106;
    for (int n : o.congresses)
        m = std::max(m, n);
    return m;
}

// The sides are matched from era to era: advanceTo turns a kept member's old left code into the
// new left code, and likewise on the right.
struct Era {
    int left, right;  // party codes of the two main parties
};
Era eraOf(int congress) {
    if (congress <= 4)
        return {4000, 5000};
    if (congress <= 17)
        return {13, 1};
    if (congress <= 24)
        return {555, 1275};
    if (congress <= 34)
        return {100, 29};
    return {100, 200};
}

int rollCallsOf(int congress, bool house, const Options &o) {
    // From the 92nd on the full number in the options is used. Before that it grows with the
    // Congress and the option is a ceiling: the 50th House gets 250 unless the option is lower.
    if (congress >= 92)
        return house ? o.houseRollCalls : o.senateRollCalls;
    const int early = house ? 100 + 3 * congress : 80 + 2 * congress;
    const int cap = house ? o.houseRollCalls : o.senateRollCalls;
    return std::min(cap, early);
}

QDate firstDay(int congress) {
    // The 1st gives 1789 and the 103rd 1993. Terms begin on 4 March up to the 73rd (1933) and on 3
    // January from the 74th (1935).
    const int year = 1789 + 2 * (congress - 1);
    return congress >= 74 ? QDate(year, 1, 3) : QDate(year, 3, 4);
}

// One person holding a seat; the identifier follows him across Congresses.
struct Person {
    // Given once by the factory and copied with the person, which is how the same member is
    // recognised in several Congresses.
    int32_t id = 0;
    QByteArray name;
    int party = 0;
    float x = 0, y = 0;
    bool noCoordinates = false;
};

struct Seat {
    // Points into the kStates table; no copy is made.
    const State *state;
    int district;
    Person holder;
};

// Creates people with running identifiers from one random stream. Each make advances both, so a
// person depends on how many were made before and on the other draws taken through rng().
class PersonFactory {
public:
    explicit PersonFactory(uint64_t seed, int32_t firstId) : m_rng(seed), m_nextId(firstId) {}

    Person make(const State &st, int congress) {
        Person p;
        p.id = m_nextId++;
        const int n = static_cast<int>(sizeof(kSurnames) / sizeof(kSurnames[0]));
        QByteArray surname(kSurnames[m_rng.below(n)]);
        QByteArray initials;
        // The size of the array counts its closing zero byte, hence the - 1.
        initials += kInitials[m_rng.below(static_cast<int>(sizeof(kInitials)) - 1)];
        initials += '.';
        if (m_rng.chance(0.4)) {
            initials += kInitials[m_rng.below(static_cast<int>(sizeof(kInitials)) - 1)];
            initials += '.';
        }
        // Cut to the 12 bytes of the record's name field: "SCHROEDER, X." loses its last full
        // stop.
        p.name = (surname + ", " + initials).left(12);
        const Era era = eraOf(congress);
        const double r = m_rng.uniform();
        // In the South from the 35th to the 94th Congress nine in ten fall on the left side;
        // elsewhere and at other times it is an even split.
        const bool left = st.south && congress >= 35 && congress < 95 ? r < 0.9 : r < 0.5;
        if (m_rng.chance(0.01))
            p.party = 328; // an independent now and then
        else
            p.party = left ? era.left : era.right;
        // Party clusters on the first dimension; the second splits the South from the rest of
        // the left party in the middle of the century.
        double cx = p.party == era.left ? -0.38 : p.party == era.right ? 0.38 : 0.0;
        // An independent keeps 0 on both axes as the centre of his cluster, since none of the
        // cases below applies to him.
        double cy = 0.0;
        if (p.party == 100 && st.south && congress >= 60 && congress < 100) {
            cx = -0.1;
            cy = 0.45;
        } else if (p.party == era.left) {
            cy = -0.15;
        } else if (p.party == era.right) {
            cy = 0.1;
        }
        double x = cx + 0.16 * m_rng.normal();
        double y = cy + 0.25 * m_rng.normal();
        const double norm = std::sqrt(x * x + y * y);
        // Points outside the radius 0.97 are pulled back along their own direction, which keeps
        // them within the unit circle: (1.2, 0.9) has length 1.5 and becomes (0.776, 0.582).
        if (norm > 0.97) {
            x *= 0.97 / norm;
            y *= 0.97 / norm;
        }
        p.x = static_cast<float>(x);
        p.y = static_cast<float>(y);
        return p;
    }

    // Lends out the factory's own stream, not a copy: the draws on keeping a seat and the draws
    // for new people follow one another in it.
    Rng &rng() { return m_rng; }

private:
    Rng m_rng;
    int32_t m_nextId;
};

// A seat holder's service within one Congress. Both limits count roll calls from 1 and are
// inclusive; the default upper limit lies beyond any roll-call number used here.
struct Member {
    const State *state;
    int district;
    Person person;
    int servesFrom = 1;  // first roll call he votes on (replacements serve part of a Congress)
    int servesTo = 1 << 30;
};

struct CongressMembers {
    std::vector<Member> members; // in record order
};

// Holders of every seat, Congress by Congress, so identifiers persist across Congresses whatever
// set of Congresses is written.
class Chamber {
public:
    // House and Senate get different seeds and identifier ranges. The options are kept by
    // reference, so they must outlive the Chamber.
    Chamber(bool house, const Options &o)
        : m_house(house), m_options(o), m_factory(mix(o.seed, house ? 1 : 2), house ? 10001 : 40001) {}

    // Returns the members of one Congress in record order. Calls must come with rising Congress
    // numbers: advanceTo does nothing for a lower one, and the seats of the later Congress would
    // be used.
    CongressMembers membersOf(int congress, int rollCalls) {
        advanceTo(congress);
        CongressMembers out;
        // The wanted number of records, or 0 for earlier Congresses, where replacements are added
        // at one per 80 seats and at least one: 435 seats give 5.
        int target = m_house ? (congress >= 63 ? m_options.houseLegislators : 0)
                             : (congress >= 86 ? m_options.senateLegislators : 0);
        // A stream of its own, so choosing leavers does not move the factory's stream and thereby
        // change later Congresses.
        Rng local(mix(m_options.seed, static_cast<uint64_t>(congress) * 7 + (m_house ? 3 : 4)));
        for (const Seat &s : m_seats)
            out.members.push_back({s.state, s.district, s.holder});
        // Replacements: a member who left during the Congress and his successor share the seat.
        int extra = target > 0 ? target - static_cast<int>(out.members.size()) : std::max(1, static_cast<int>(out.members.size()) / 80);
        if (extra < 0) {
            // A smaller chamber than the seats (test sets): keep seats spread over the states.
            std::vector<Member> kept;
            const size_t all = out.members.size();
            // Takes members at even steps. For 60 out of 435 the indexes are 0, 7, 14, 21, 29 and
            // so on, all below 435 because i stays below the target. No successors are added in
            // this case.
            for (int i = 0; i < target; ++i)
                kept.push_back(out.members[static_cast<size_t>(i) * all / static_cast<size_t>(target)]);
            out.members = std::move(kept);
            extra = 0;
        }
        // Successors come from a factory of this Congress alone, so a Congress is the same
        // whichever other Congresses are written.
        PersonFactory successors(mix(m_options.seed, static_cast<uint64_t>(congress) * 13 + (m_house ? 5 : 6)),
                                 (m_house ? 70000 : 80000) + congress * 50);
        for (int i = 0; i < extra && !out.members.empty(); ++i) {
            const size_t k = static_cast<size_t>(local.below(static_cast<int>(out.members.size())));
            // This reference is valid until the push_back at the end of the loop, which may move
            // the list; use it before that.
            Member &leaver = out.members[k];
            // The last roll call of the leaver. With 80 roll calls it is 1 to 79, so the successor
            // starts somewhere from 2 to 80 and has at least one left.
            const int split = 1 + local.below(std::max(1, rollCalls - 1));
            Member successor{leaver.state, leaver.district, successors.make(*leaver.state, congress), split + 1,
                             1 << 30};
            successor.person.party = leaver.person.party;
            leaver.servesTo = split;
            // One short-serving member per Congress has no coordinates (too few votes to scale).
            if (i == 0)
                successor.person.noCoordinates = true;
            out.members.push_back(successor);
        }
        // This order becomes the record order of ".lcr" and the row order of ".vot". A stable sort
        // matters where state and district tie: a leaver stays ahead of his successor, and
        // senators, all with district 0, keep their seat order.
        std::stable_sort(out.members.begin(), out.members.end(), [](const Member &a, const Member &b) {
            return a.state->code != b.state->code ? a.state->code < b.state->code : a.district < b.district;
        });
        return out;
    }

private:
    void advanceTo(int congress) {
        // Steps through each Congress from the 1st, even those nobody asked for, because every
        // step draws from the factory. Skipping one would change the people and identifiers of all
        // later ones.
        while (m_current < congress) {
            ++m_current;
            std::vector<Seat> next;
            for (const State &st : kStates) {
                // A state has its House seats of that Congress, or two Senate seats while it is
                // seated, or none.
                const int seats = m_house ? houseSeats(st, m_current) : (stateSeated(st, m_current) ? 2 : 0);
                for (int d = 1; d <= seats; ++d) {
                    const int district = m_house ? districtNumber(seats, d, m_current) : 0;
                    // The key is the running number d, not the district, which is 0 for both
                    // senators. The previous holder is looked up here, before the entry for the
                    // same key is overwritten below.
                    const Seat *old = find(st.code, m_house ? d : d);
                    Seat s{&st, district, {}};
                    // A member keeps his seat with a good chance; the Senate turns over slowly.
                    const double keep = m_house ? 0.82 : 0.9;
                    // Without an earlier holder the test stops first and no number is drawn for
                    // keeping the seat.
                    if (old && m_factory.rng().chance(keep))
                        s.holder = old->holder;
                    else
                        s.holder = m_factory.make(st, m_current);
                    s.holder.noCoordinates = false;
                    // Parties change with the era; a kept member follows his side's successor party.
                    const Era era = eraOf(m_current);
                    // From the 24th to the 25th, 555 becomes 100 and 1275 becomes 29. New people
                    // already carry the current codes, which this leaves alone, and independents
                    // match neither side.
                    const Era before = eraOf(std::max(1, m_current - 1));
                    if (s.holder.party == before.left)
                        s.holder.party = era.left;
                    else if (s.holder.party == before.right)
                        s.holder.party = era.right;
                    next.push_back(s);
                    m_slot[{st.code, d}] = static_cast<int>(next.size()) - 1;
                }
            }
            // The old seats are replaced after the loop has finished, since find reads them until
            // then.
            m_seats = std::move(next);
        }
    }
    // Finds who held a seat in the Congress before, or null. Entries for seats a state no longer
    // has remain in m_slot, so the index is checked against the list and the seat found against
    // the state.
    const Seat *find(int state, int d) const {
        auto it = m_slot.find({state, d});
        if (it == m_slot.end() || it->second >= static_cast<int>(m_seats.size()))
            return nullptr;
        const Seat &s = m_seats[static_cast<size_t>(it->second)];
        return s.state->code == state ? &s : nullptr;
    }

    bool m_house;
    const Options &m_options;
    PersonFactory m_factory;
    int m_current = 0;
    std::vector<Seat> m_seats;
    std::map<std::pair<int, int>, int> m_slot;
};

// ---------------------------------------------------------------------------------------------
// Files.

void ensureDir(const QString &path) {
    // An existing folder counts as success, so a data set can be written over an old one.
    if (!QDir().mkpath(path))
        throw std::runtime_error(("cannot create the folder " + path).toStdString());
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    // Opened without text translation, so the bytes and their CR LF line ends reach the disk as
    // they are.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

QByteArray codeLine(int code, const char *text) {
    // Code 1 gives two blanks, the digit, three blanks and the text, so the texts line up for
    // codes up to three digits.
    return QByteArray::number(code).rightJustified(3, ' ') + "   " + text + "\r\n";
}

// The array length is deduced from the table, so an added line needs no change here.
template <class T, size_t N>
QByteArray codeFile(const T (&subjects)[N]) {
    QByteArray out;
    for (const auto &s : subjects)
        out += codeLine(s.code, s.text);
    return out;
}

// Writes the tables that do not depend on the Congresses chosen.
void writeMain(const QString &root, const Options &o) {
    const QString dir = root + "/main/";
    ensureDir(dir);

    QByteArray states;
    for (int code = 1; code <= kStateRecords; ++code) {
        // A code without a state still gets a record, with empty names, so record number and state
        // code stay the same.
        StateRec r;
        r.name = QByteArray();
        r.abbrev = QByteArray();
        for (const State &s : kStates)
            if (s.code == code) {
                r.name = s.name;
                r.abbrev = s.abbrev;
                r.value = static_cast<int16_t>(s.fips);
            }
        states += records::encode(r);
    }
    writeBytes(dir + "state.dat", states);

    QByteArray parties;
    for (int i = 0; i < 100; ++i) {
        PartyRec r;
        const int n = static_cast<int>(sizeof(kParties) / sizeof(kParties[0]));
        // Places beyond the table are filled with default records up to the fixed 100.
        if (i < n) {
            r.code = static_cast<int16_t>(kParties[i].code);
            r.name = kParties[i].name;
        }
        parties += records::encode(r);
    }
    writeBytes(dir + "party.dat", parties);

    QByteArray tokens;
    for (int i = 0; i < 38; ++i) {
        TokenRec r;
        r.letter = kTokens[i].letter;
        r.value = static_cast<int16_t>(i + 1);
        r.name = kTokens[i].name;
        tokens += records::encode(r);
    }
    writeBytes(dir + "token.dat", tokens);

    writeBytes(dir + "isscodes.dat", codeFile(kIssues));
    writeBytes(dir + "clacodes.dat", codeFile(kClausen));
    writeBytes(dir + "pelcodes.dat", codeFile(kPeltzman));
    (void)o;
}

// One roll call of the model: the cutting-line parameters and the subject.
struct RollCallModel {
    // The values stored in the roll-call record. They stay 0 for a unanimous vote, which has no
    // cutting line.
    float spread1 = 0, mid1 = 0, spread2 = 0, mid2 = 0;
    double nx = 1, ny = 0, offset = 0; // Yea when nx*x + ny*y < offset (raw coordinates)
    bool unanimous = false;
    int issue = 1;
    int issue2 = 0;
};

QByteArray billNumber(Rng &rng, bool house) {
    return QByteArray(house ? "H.R. " : "S. ") + QByteArray::number(1 + rng.below(4999));
}

// Exactly n bytes: longer texts are cut, shorter ones filled with blanks.
QByteArray fixed(const QByteArray &s, int n) { return s.left(n).leftJustified(n, ' '); }

// Puts the question into a sentence about the subject and, when a very long text is asked for,
// adds six sentences. Even then it comes to about a thousand bytes, well within the 16-bit length
// stored before it.
QByteArray longText(Rng &rng, const QByteArray &description, const Subject &subject, bool veryLong) {
    QByteArray t = "THE QUESTION WAS " + description + " THE MEASURE CONCERNS " + QByteArray(subject.keyword) +
                   " AND WAS DEBATED UNDER A RULE PROVIDING ONE HOUR OF GENERAL DEBATE.";
    if (veryLong) {
        const char *more[] = {
            " SUPPORTERS ARGUED THAT THE PROVISIONS WOULD STRENGTHEN OVERSIGHT AND IMPROVE ACCOUNTABILITY"
            " IN THE ADMINISTRATION OF FEDERAL PROGRAMS.",
            " OPPONENTS MAINTAINED THAT THE COSTS HAD NOT BEEN ESTIMATED AND THAT THE STATES WOULD BEAR"
            " AN UNFUNDED BURDEN.",
            " AN AMENDMENT IN THE NATURE OF A SUBSTITUTE WAS OFFERED AND REJECTED BEFORE THE VOTE.",
            " THE COMMITTEE REPORT RECOMMENDED PASSAGE WITH TECHNICAL AMENDMENTS TO SECTIONS 3 AND 7.",
        };
        // Drawn with repetition, so the same sentence may occur more than once.
        for (int i = 0; i < 6; ++i)
            t += more[rng.below(4)];
    }
    return t;
}

// The contents of a Congress's files, held in memory under their extensions, with the counts
// writeDataSet needs for the index record. The map parts stay empty for the Senate and for Houses
// that are not self-drawn.
struct CongressFiles {
    QByteArray lcr, rif, vot, din, dbn, iss;
    QByteArray cds, ctr, cit; // district outlines, inset fill points and outlines of a self-drawn House map
    int legislators = 0;
    int districtOutlines = 0;
    int fillPoints = 0;
    int insetOutlines = 0;
};

// Builds everything for one Congress in a fixed sequence: members, map, legislator records,
// cutting lines, votes, and last the roll-call records, which need the tallies counted while
// voting. The same member order is used throughout, so row k of the votes belongs to legislator
// record k.
CongressFiles buildCongress(int congress, bool house, const Options &o, Chamber &chamber) {
    const int rollCalls = rollCallsOf(congress, house, o);
    CongressMembers members = chamber.membersOf(congress, rollCalls);
    const int n = static_cast<int>(members.members.size());
    Rng rng(mix(o.seed, static_cast<uint64_t>(congress) * 131 + (house ? 11 : 12)));
    const float s = house ? 0.32f : 0.33f;

    CongressFiles files;
    files.legislators = n;
    // Houses up to the 102nd are drawn from our own map files: each member's record holds the
    // seeds of his district.
    std::unique_ptr<CongressMap> map;
    if (house && congress <= kLastSelfDrawnHouse) {
        map = std::make_unique<CongressMap>(congress);
        const std::vector<MapPointRecord> outlines = map->districtOutlineRecords();
        files.cds = encodeMapPoints(outlines);
        files.districtOutlines = static_cast<int>(outlines.size());
        const CityFiles cities = cityFiles(*map);
        files.ctr = encodeMapPoints(cities.fillPoints);
        files.fillPoints = static_cast<int>(cities.fillPoints.size());
        files.cit = encodeMapPoints(cities.outlines);
        files.insetOutlines = static_cast<int>(cities.outlines.size());
    }

    // Legislator records.
    for (int k = 0; k < n; ++k) {
        const Member &m = members.members[static_cast<size_t>(k)];
        LegislatorRecNew r;
        r.name = fixed(m.person.name, 12);
        r.stateCode = static_cast<int16_t>(m.state->code);
        r.district = static_cast<int16_t>(m.district);
        r.partyCode = static_cast<int16_t>(m.person.party);
        // Without coordinates the record keeps its default values; his position still decides his
        // votes further down.
        if (!m.person.noCoordinates) {
            r.coord1 = m.person.x;
            r.coord2 = m.person.y;
        }
        r.id = m.person.id;
        // State code 71 with district 12 gives 7112.
        r.id2 = static_cast<int16_t>(m.state->code * 100 + m.district);
        if (map) {
            const MemberSeeds seeds = map->seedsFor(m.state->code, m.district);
            // The number of areas, followed by three pairs of x and y in places 3 to 8. The inner
            // k counts the pairs and hides the member index of the same name.
            r.extra[2] = seeds.areaCount;
            for (size_t k = 0; k < 3; ++k) {
                r.extra[3 + 2 * k] = static_cast<int16_t>(seeds.seeds[k].x);
                r.extra[4 + 2 * k] = static_cast<int16_t>(seeds.seeds[k].y);
            }
        }
        // The record is built in the newer layout in both cases and converted for an older data
        // set, so fields are filled in one place.
        files.lcr += o.newGeneration ? records::encode(r) : records::encode(ConvertLegislatorRecord(r));
    }

    // Roll calls: a cutting line through the legislators, mostly along the first dimension.
    std::vector<RollCallModel> models(static_cast<size_t>(rollCalls));
    std::vector<double> projections(static_cast<size_t>(n));
    for (auto &rc : models) {
        rc.issue = 1 + rng.below(30);
        // 0 means that there is no second issue.
        rc.issue2 = rng.chance(0.3) ? 1 + rng.below(30) : 0;
        // About one roll call in 25 is unanimous. It skips the remaining draws for a line and
        // keeps the zero parameters.
        if (rng.chance(0.04)) {
            rc.unanimous = true;
            continue;
        }
        // The angle of the line's normal. Near 0 the first dimension decides the vote, near a
        // quarter turn the second.
        double theta = 0.45 * rng.normal();
        if (rng.chance(0.15))
            theta = M_PI / 2 + 0.3 * rng.normal(); // a second-dimension vote
        rc.nx = std::cos(theta);
        rc.ny = std::sin(theta);
        for (int k = 0; k < n; ++k) {
            const Person &p = members.members[static_cast<size_t>(k)].person;
            // The member's position along the normal; comparing it with the offset tells on which
            // side of the line he stands.
            projections[static_cast<size_t>(k)] = rc.nx * p.x + rc.ny * p.y;
        }
        std::vector<double> sorted = projections;
        std::sort(sorted.begin(), sorted.end());
        // The line is put at a member between 8 and 92 per cent of the way through the sorted
        // positions, so both sides have voters. With 101 members and q = 0.5 it passes through
        // entry 50.
        const double q = 0.08 + 0.84 * rng.uniform();
        // An empty list is handled first, since size() - 1 would wrap round for it.
        rc.offset = sorted.empty() ? 0.0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))];
        // The Yea side is the side of the outcome point mid - spread; pick it at random.
        if (rng.chance(0.5)) {
            // Changing all three signs keeps the line and swaps its sides: x < 0.2 for Yea turns
            // into -x < -0.2, that is x > 0.2.
            rc.nx = -rc.nx;
            rc.ny = -rc.ny;
            rc.offset = -rc.offset;
        }
        // Parameters: the line a(x - c) + s^2 b(y - d) = 0 with (a, s^2 b) along the normal and
        // (c, d) the point of the line nearest the origin.
        const double r = 0.08 + 0.25 * rng.uniform();
        rc.spread1 = static_cast<float>(r * rc.nx);
        // Divided by s squared so that the product s^2 b in the line equation is again r * ny. For
        // the House s squared is 0.1024: r = 0.1 and ny = 1 store about 0.98.
        rc.spread2 = static_cast<float>(r * rc.ny / (s * s));
        // The normal has length 1, so offset times normal is the point of the line nearest the
        // origin.
        rc.mid1 = static_cast<float>(rc.offset * rc.nx);
        rc.mid2 = static_cast<float>(rc.offset * rc.ny);
    }

    // Votes: legislator-major digits.
    files.vot = QByteArray(static_cast<qsizetype>(n) * rollCalls, '0');
    // Two separate counts: these take digits 1 and 6 from all members, while the scaled ones below
    // take 1 to 3 and 4 to 6 from members with coordinates.
    std::vector<int> yea1(static_cast<size_t>(rollCalls)), nay6(static_cast<size_t>(rollCalls));
    std::vector<int> yeaScaled(static_cast<size_t>(rollCalls)), nayScaled(static_cast<size_t>(rollCalls)),
        naScaled(static_cast<size_t>(rollCalls));
    for (int k = 0; k < n; ++k) {
        const Member &m = members.members[static_cast<size_t>(k)];
        for (int j = 0; j < rollCalls; ++j) {
            const RollCallModel &rc = models[static_cast<size_t>(j)];
            char digit;
            const int number = j + 1;
            // Both limits are inclusive. Outside his service a member gets 0 and no number is
            // drawn.
            if (number < m.servesFrom || number > m.servesTo) {
                digit = '0';
            } else if (rng.chance(0.05)) {
                // Of those absent, three in five get 9, and one in five each gets 7 or 8.
                const char absent[] = {'9', '9', '9', '7', '8'};
                digit = absent[rng.below(5)];
            } else {
                bool yea;
                if (rc.unanimous) {
                    yea = !rng.chance(0.02);
                } else {
                    // The signed distance from the cutting line, negative on the Yea side.
                    const double z = rc.nx * m.person.x + rc.ny * m.person.y - rc.offset;
                    // A smooth step instead of a sharp cut: on the line the chance of Yea is one
                    // half, at z = -0.1 it is 0.90 and at 0.1 it is 0.10. Errors therefore gather
                    // near the line.
                    const double pYea = 1.0 / (1.0 + std::exp(22.0 * z));
                    yea = rng.uniform() < pYea;
                }
                const double kind = rng.uniform();
                // Of the Yeas 93 per cent get 1, 4 per cent 2 and 3 per cent 3; the Nays get 6, 5
                // and 4 in the same shares.
                digit = yea ? (kind < 0.93 ? '1' : kind < 0.97 ? '2' : '3') : (kind < 0.93 ? '6' : kind < 0.97 ? '5' : '4');
            }
            // One row of roll calls per member: with 80 roll calls, member 2 and roll call index 5
            // give position 165. The cast makes the product wide before it is taken.
            files.vot[static_cast<qsizetype>(k) * rollCalls + j] = digit;
            if (digit == '1')
                ++yea1[static_cast<size_t>(j)];
            if (digit == '6')
                ++nay6[static_cast<size_t>(j)];
            // The else branch also takes the 0 of members not serving, so the three scaled counts
            // of a roll call add up to the number of members with coordinates.
            if (!m.person.noCoordinates) {
                if (digit >= '1' && digit <= '3')
                    ++yeaScaled[static_cast<size_t>(j)];
                else if (digit >= '4' && digit <= '6')
                    ++nayScaled[static_cast<size_t>(j)];
                else
                    ++naScaled[static_cast<size_t>(j)];
            }
        }
    }

    // Roll-call records and their descriptions.
    const QDate start = firstDay(congress);
    // The length of the Congress less 30 days, so the last votes fall before the next one begins:
    // 700 for the 103rd.
    const int days = static_cast<int>(start.daysTo(firstDay(congress + 1))) - 30;
    // The wrong tallies go into Congresses before the 100th; later ones agree with their votes
    // throughout.
    int mismatchesLeft = congress < 100 ? o.tallyMismatches : 0;
    QByteArray dbn;
    for (int j = 0; j < rollCalls; ++j) {
        const RollCallModel &rc = models[static_cast<size_t>(j)];
        const Subject &subject = kIssues[rc.issue - 1];
        const QByteArray bill = billNumber(rng, house);
        QByteArray form(kDescriptionForms[rng.below(static_cast<int>(sizeof(kDescriptionForms) / sizeof(char *)))]);
        form.replace("%B", bill);
        form.replace("%S", subject.keyword);
        // Cut to the 60 bytes of the record's field. The long text quotes this cut form, so the
        // two agree.
        const QByteArray description = form.left(60);

        RollCallRecNew r;
        r.issueCode1 = static_cast<int16_t>(rc.issue);
        r.issueCode2 = static_cast<int16_t>(rc.issue2);
        r.clausenCode = static_cast<int16_t>(kIssueClausen[rc.issue - 1]);
        r.peltzman1 = static_cast<int16_t>(kIssuePeltzman[rc.issue - 1]);
        r.peltzman2 = static_cast<int16_t>(rc.issue2 ? kIssuePeltzman[rc.issue2 - 1] : 0);
        r.description = fixed(description, 60);
        // Spreads the votes evenly in order. With 700 days and 80 roll calls, index 1 falls 8 days
        // after the start and index 79 after 691. The product is taken in 64 bits.
        r.date = Cell::date(oledate::fromDate(start.addDays(static_cast<qint64>(j) * days / std::max(1, rollCalls))));
        r.yeaTally = static_cast<int16_t>(yea1[static_cast<size_t>(j)]);
        r.nayTally = static_cast<int16_t>(nay6[static_cast<size_t>(j)]);
        // A few recorded tallies disagree with the matrix, for the development checks to find.
        if (mismatchesLeft > 0 && j % 7 == 3) {
            r.yeaTally = static_cast<int16_t>(r.yeaTally + 1);
            --mismatchesLeft;
        }
        // These come from the scaled counts and can differ from the tallies above even when those
        // are left unchanged.
        r.yeaCount = static_cast<int16_t>(yeaScaled[static_cast<size_t>(j)]);
        r.nayCount = static_cast<int16_t>(nayScaled[static_cast<size_t>(j)]);
        r.naCount = static_cast<int16_t>(naScaled[static_cast<size_t>(j)]);
        r.spread1 = rc.spread1;
        r.mid1 = rc.mid1;
        r.spread2 = rc.spread2;
        r.mid2 = rc.mid2;
        files.rif += o.newGeneration ? records::encode(r) : records::encode(ConvertRollCallRecord(r));

        // Senate issue-code file of the older generation: both issue codes of each roll call.
        if (!house) {
            // Two 16-bit codes, 4 bytes for each roll call in order. writeDataSet puts them on
            // disk for an older Senate set.
            QByteArray rec(4, '\0');
            ByteWriter w(rec);
            w.i16(r.issueCode1);
            w.i16(r.issueCode2);
            files.iss += rec;
        }

        // Description entry: five fixed fields, a 16-bit length and the text.
        const QByteArray text = longText(rng, description, subject, j % 9 == 0);
        QByteArray entry;
        ByteWriter w(entry);
        // The fixed fields take 13 + 11 + 7 + 8 + 19 = 58 bytes and the length 2, so the text
        // begins 60 bytes into the entry.
        w.text(bill, 13);
        w.text("J " + QByteArray::number(100 + j), 11);
        w.text(rc.unanimous ? "PASS" : j % 3 == 0 ? "AMEND" : "PASSAGE", 7);
        w.text("CR " + QByteArray::number(1000 + 3 * j), 8);
        w.text(members.members.empty() ? QByteArray() : trimmedText(members.members[static_cast<size_t>(rng.below(n))].person.name), 19);
        w.i16(static_cast<int16_t>(text.size()));
        w.bytes(text);
        QByteArray index(4, '\0');
        ByteWriter iw(index);
        // Positions count from 1 and must be taken before the entry is appended. The first is 1;
        // after a text of 190 bytes the second is 251.
        iw.i32(static_cast<int32_t>(dbn.size() + 1));
        files.din += index;
        dbn += entry;
    }
    files.dbn = dbn;
    return files;
}

} // namespace

// Options for a quick, small set: the 1st Congress has a self-drawn House map, the 103rd has the
// attachments. Fields not named here keep their defaults.
Options smallOptions() {
    Options o;
    o.congresses = {1, 103};
    o.houseLegislators = 60;
    o.houseRollCalls = 80;
    o.senateLegislators = 20;
    o.senateRollCalls = 40;
    return o;
}

QByteArray defaultPrefsRecord() {
    PrefsRecord p;
    p.raw = QByteArray(PrefsRecord::kLength, '\0');
    // Reserved texts are blank-padded as the program writes fixed texts.
    ByteWriter w(p.raw);
    // Three blank runs go into the zero-filled record: bytes 0 to 59, 78 to 107 and 208 to 269.
    w.seek(0);
    w.text(QByteArray(), 60);
    w.seek(78);
    w.text(QByteArray(), 30);
    w.seek(208);
    w.text(QByteArray(), 62);
    p.DefaultView = 'i';
    p.TokenCase = 'u';
    p.YeaColor = 9;     // Light Blue
    p.NayColor = 12;    // Light Red
    p.NAColor = 8;      // Gray
    p.BackColor = 15;   // Bright White
    p.YeaNayColor = 10; // Light Green
    p.NayYeaColor = 13; // Light Magenta
    p.DefaultHouse = -1;
    p.StartColor = 14;  // Light Yellow
    p.EndColor = 4;     // Red
    p.NoMatchColor = 3; // Cyan: the partner's cutting line beside the black one of the roll call shown
    p.YNSenColor = 5;   // Magenta
    return p.encode();
}

// Writes the whole data set under root and reports which Congresses were written. The folders come
// first, as the later steps write into them, and files that depend on the summary come after both
// passes.
Summary writeDataSet(const QString &root, const Options &o) {
    ensureDir(root);
    for (const char *sub : {"main", "house", "senate", "maps", "user", "import"})
        ensureDir(root + '/' + sub);
    writeMain(root, o);
    // Preferences the user saved in an existing set stay; the data files are written afresh.
    if (!QFile::exists(root + "/tallyscope.prf"))
        writeBytes(root + "/tallyscope.prf", defaultPrefsRecord());

    std::vector<int> wanted;
    const int last = maxCongressNumber(o);
    if (o.allCongresses) {
        for (int n = 1; n <= 106; ++n)
            wanted.push_back(n);
    } else {
        wanted = o.congresses;
        // Sorted because a Chamber can only move forward, and freed of duplicates so that no
        // Congress is built or reported twice.
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    }

    Summary summary;
    // One record of fixed length per Congress, all zero at first. Congresses that are not written
    // keep their zero record, so the position still follows from the number.
    QByteArray houses(static_cast<qsizetype>(last) * records::kHouseLength, '\0');
    QByteArray senates(static_cast<qsizetype>(last) * records::kSenateLength, '\0');
    for (int pass = 0; pass < 2; ++pass) {
        const bool house = pass == 0;
        // Made anew for each pass and shared by its Congresses, which lets members carry over from
        // one to the next.
        Chamber chamber(house, o);
        for (int n : wanted) {
            // Numbers below 1 would give a position before the start of the index.
            if (n < 1)
                continue;
            const CongressFiles f = buildCongress(n, house, o, chamber);
            const QString dir = root + (house ? "/house/" : "/senate/");
            // The 103rd gives "house/103" and "senate/103s".
            const QString stem = dir + QString::number(n) + (house ? "" : "s");
            writeBytes(stem + ".lcr", f.lcr);
            writeBytes(stem + ".rif", f.rif);
            writeBytes(stem + ".vot", f.vot);
            writeBytes(stem + ".din", f.din);
            writeBytes(stem + ".dbn", f.dbn);
            if (!house && !o.newGeneration)
                writeBytes(stem + ".iss", f.iss);
            if (house && n <= kLastSelfDrawnHouse) {
                writeBytes(stem + ".cds", f.cds);
                writeBytes(stem + ".ctr", f.ctr);
                writeBytes(stem + ".cit", f.cit);
            }
            // Must be the same count buildCongress used, because it is the row length of ".vot";
            // both call the same function with the same arguments.
            const int rollCalls = rollCallsOf(n, house, o);
            if (house) {
                HouseRec h;
                h.legislators = static_cast<int16_t>(f.legislators);
                h.rollCalls = static_cast<int16_t>(rollCalls);
                // Record counts of ".ctr", ".cit" and ".cds".
                h.mapRecords = {static_cast<int16_t>(f.fillPoints), static_cast<int16_t>(f.insetOutlines),
                                static_cast<int16_t>(f.districtOutlines)};
                // Congress n takes record n - 1. The encoded record must have exactly the length
                // replaced, or all later records would shift.
                houses.replace(static_cast<qsizetype>(n - 1) * records::kHouseLength, records::kHouseLength,
                               records::encode(h));
                summary.houses.push_back(n);
            } else {
                SenateRec s;
                s.legislators = static_cast<int16_t>(f.legislators);
                s.rollCalls = static_cast<int16_t>(rollCalls);
                senates.replace(static_cast<qsizetype>(n - 1) * records::kSenateLength, records::kSenateLength,
                                records::encode(s));
                summary.senates.push_back(n);
            }
        }
    }
    writeBytes(root + "/main/houses.dat", houses);
    writeBytes(root + "/main/map.dat", mapDatBytes());
    writeBytes(root + "/main/mapindex.dat", mapIndexBytes());
    // Needs the complete list of Houses written, so it cannot move above the passes.
    writeBytes(root + "/main/city.dat", cityDatBytes(summary.houses));
    writeBytes(root + "/main/senates.dat", senates);
    writeBytes(root + "/main/state list.dat", stateListBytes());
    writeShapeFiles(root + "/maps");
    // The House import file is made when that House belongs to the set; the Senate one below does
    // not depend on the choice.
    if (std::find(summary.houses.begin(), summary.houses.end(), kImportHouse) != summary.houses.end())
        writeBytes(root + "/import/house" + QString::number(kImportHouse) + ".hqd",
                   houseImportBytes(CongressMap(kImportHouse)));
    writeBytes(root + "/import/states.sqd", senateImportBytes());
    // Gets the Congresses actually written, so no attachment appears for a Congress that has no
    // data.
    writeAttachments(root, summary.houses, summary.senates);
    return summary;
}

} // namespace samplegen
