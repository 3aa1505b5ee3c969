#include "driver.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "clean.h"
#include "errors.h"

namespace spatialfit {

namespace {

using O = OutItem;
const char* const kStartName = "ZANSTART_KVELST.DAT";

std::string trimRight(const std::string& s) {
  size_t e = s.find_last_not_of(" \t");
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

[[noreturn]] void limitError(const std::string& what, long value, int limit, const std::string& name) {
  throw RunError("spatialfit: " + what + " " + std::to_string(value) + " exceeds the limit of " + name + " (" +
                     std::to_string(limit) + ")",
                 kExitLimit);
}

}  // namespace

struct Driver::TrialState {};

Driver::Driver(const RunOptions& opt) : opt_(opt) {
  out_ = std::make_unique<Listing>(opt_.dir, opt_.console);
  pool_ = std::make_unique<Pool>(opt_.threads > 0 ? opt_.threads : threadsFromEnvironment());
  uint64_t seed;
  if (opt_.fixedSeed) {
    seed = opt_.seed;
  } else if (const char* e = std::getenv("SPATIALFIT_SEED"); e && *e) {
    seed = std::strtoull(e, nullptr, 10);
  } else {
    // The default: a seed from the time of day, so two runs draw different votes.
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  rng_.seed(seed);
}

Driver::~Driver() = default;

std::string Driver::file(const std::string& name) const { return out_->path(name); }

double Driver::uniform() {
  // 53 random bits, shifted by half a step: never 0, never 1.
  return (static_cast<double>(rng_() >> 11) + 0.5) * (1.0 / 9007199254740992.0);
}

int Driver::stamp(int& last) {
  int t = clock_.cputim();
  int dt = t - last;
  last = t;
  return dt;
}

void Driver::startUp() {
  std::ifstream start(file(kStartName), std::ios::binary);
  if (!start)
    throw RunError(std::string("spatialfit: cannot open the start file \"") + kStartName + "\": " +
                       std::strerror(errno),
                   kExitMissingFile);
  out_->open(21, "ZAN21.DAT");
  out_->open(23, "ZAN23.DAT");
  out_->open(31, "ZAN31.DAT");
  out_->open(33, "ZAN33.DAT");
  out_->open(36, "ZAN36.DAT");

  RecordReader rd(start, kStartName);
  auto readRecord = [&](const char* fmt, std::vector<InItem> items) {
    RecordReader::Result r;
    try {
      r = rd.read(fixedFormat(fmt), items);
    } catch (const FormatError& e) {
      throw RunError(std::string("spatialfit: ") + e.what(), kExitBadInput);
    }
    if (r != RecordReader::Ok)
      throw RunError(std::string("spatialfit: \"") + kStartName + "\", record " + std::to_string(rd.record() + 1) +
                         ": the file ends before its nine records are read",
                     kExitBadInput);
    return items;
  };
  const int c = Listing::kConsole;

  sf_.datafile = readRecord("(A64)", {InItem::text(64)})[0].s;
  out_->write(c, "(A64)", {O::text(sf_.datafile)});
  const std::string dataName = trimRight(sf_.datafile);
  std::ifstream data(file(dataName), std::ios::binary);
  if (!data)
    throw RunError("spatialfit: cannot open the data file \"" + dataName + "\" named in record 1 of \"" +
                       kStartName + "\": " + std::strerror(errno),
                   kExitMissingFile);

  clock_.start();
  lastStamp_ = 0;
  s_.tstart = clock_.startTime().secondsOfDay();
  s_.lu21 = 21;
  s_.lu23 = 23;
  s_.nphrun = 0;
  s_.kiter = 0;
  s_.nglobal = 3;
  s_.MAXIT = 30;
  s_.MAXTRY = 10;
  s_.nchoice = 2;

  sf_.runtitle = readRecord("(A)", {InItem::text(64)})[0].s;
  auto r3 = readRecord("(8I5)", {InItem::integer(), InItem::integer(), InItem::integer()});
  sf_.nrcall = static_cast<int>(r3[0].i);
  sf_.polleg1 = static_cast<int>(r3[1].i);
  sf_.polleg2 = static_cast<int>(r3[2].i);
  auto r4 = readRecord("(8I5)", {InItem::integer(), InItem::integer(), InItem::integer()});
  sf_.ndim = static_cast<int>(r4[0].i);
  sf_.nmlen = static_cast<int>(r4[1].i);
  sf_.ntrial = static_cast<int>(r4[2].i);
  for (int u : {21, c}) {
    out_->write(u, "(A)", {O::text(sf_.runtitle)});
    out_->write(u, "(8I5)", {O::integer(sf_.nrcall), O::integer(sf_.polleg1), O::integer(sf_.polleg2)});
    out_->write(u, "(8I5)", {O::integer(sf_.ndim), O::integer(sf_.nmlen), O::integer(sf_.ntrial)});
  }
  out_->write(23, "(A)", {O::text(sf_.runtitle)});
  s_.TOLQ = 0.4f;
  auto r5 = readRecord("(15F8.4)", {InItem::real(), InItem::real()});
  sf_.BETA = r5[0].r32;
  sf_.WEIGHT = r5[1].r32;
  s_.BETA = sf_.BETA;
  s_.WEIGHT = sf_.WEIGHT;
  out_->write2(21, c, "(15F8.4)", {O::real(sf_.BETA), O::real(sf_.WEIGHT)});
  auto r6 = readRecord("(F8.4,I5)", {InItem::real(), InItem::integer()});
  sf_.xcutoff = r6[0].r32;
  sf_.minvot = static_cast<int>(r6[1].i);
  out_->write2(21, c, "(F8.4,I5)", {O::real(sf_.xcutoff), O::integer(sf_.minvot)});
  std::string* fmts[3] = {&sf_.fmtdata, &sf_.fmtname, &sf_.fmt36};
  for (std::string* f : fmts) {
    *f = readRecord("(A)", {InItem::text(64)})[0].s;
    out_->write2(c, 21, "(A)", {O::text(*f)});
  }
  FormatSpec* specs[3] = {&fmtdata_, &fmtname_, &fmt36_};
  for (int k = 0; k < 3; ++k) {
    try {
      *specs[k] = FormatSpec::parse(*fmts[k]);
    } catch (const FormatError& e) {
      throw RunError(std::string("spatialfit: \"") + kStartName + "\", record " + std::to_string(7 + k) + ": " +
                         e.what(),
                     kExitBadInput);
    }
  }

  // The limits of the tables, before anything is stored.
  if (sf_.nrcall > Limits::kRollCalls)
    limitError("the number of roll calls", sf_.nrcall, Limits::kRollCalls, "roll calls");
  if (sf_.nmlen > Limits::kNameChars)
    limitError("the number of name characters", sf_.nmlen, Limits::kNameChars, "name characters");
  if (sf_.ndim > Limits::kDims) limitError("the number of dimensions", sf_.ndim, Limits::kDims, "dimensions");
  if (sf_.ntrial > 1 && sf_.ndim > Limits::kTrialDims)
    limitError("with more than one trial, the number of dimensions", sf_.ndim, Limits::kTrialDims,
               "dimensions compared across trials");
  auto badValue = [&](int rec, const std::string& what) {
    throw RunError(std::string("spatialfit: \"") + kStartName + "\", record " + std::to_string(rec) + ": " + what,
                   kExitBadInput);
  };
  if (sf_.nrcall < 1) badValue(3, "the number of roll calls must be at least 1");
  if (sf_.ndim < 1) badValue(4, "the number of dimensions must be at least 1");
  if (sf_.nmlen < 0) badValue(4, "the number of name characters cannot be negative");

  s_.nrcall = sf_.nrcall;
  s_.ndim = sf_.ndim;
  s_.nmlen = sf_.nmlen;

  // The data: one read of fmtdata per legislator until the file ends.
  RecordReader dr(data, dataName);
  std::vector<InItem> items;
  items.reserve(static_cast<size_t>(sf_.nmlen) + sf_.nrcall);
  for (int k = 0; k < sf_.nmlen; ++k) items.push_back(InItem::text(1));
  for (int k = 0; k < sf_.nrcall; ++k) items.push_back(InItem::integer());
  std::vector<std::string> names;
  std::vector<int> rows;
  int count = 0;
  for (;;) {
    RecordReader::Result r;
    try {
      r = dr.read(fmtdata_, items);
    } catch (const FormatError& e) {
      throw RunError(std::string("spatialfit: ") + e.what(), kExitBadInput);
    }
    if (r != RecordReader::Ok) break;
    if (count == Limits::kLegislators)
      throw RunError("spatialfit: the data file \"" + dataName + "\" holds more than " +
                         std::to_string(Limits::kLegislators) + " legislators (the limit of legislators)",
                     kExitLimit);
    std::string name;
    for (int k = 0; k < sf_.nmlen; ++k) name += items[k].s;
    names.push_back(name);
    for (int k = 0; k < sf_.nrcall; ++k) rows.push_back(static_cast<int>(items[sf_.nmlen + k].i));
    ++count;
  }
  s_.nleg = count;
  s_.NAME = std::move(names);
  s_.VOTE.resize(count, sf_.nrcall);
  for (int i = 1; i <= count; ++i)
    for (int j = 1; j <= sf_.nrcall; ++j) s_.VOTE(i, j) = rows[static_cast<size_t>(i - 1) * sf_.nrcall + j - 1];
  s_.LEGFLAG.resize(count, 1);
  s_.nchtot = 0;

  int t = clock_.cputim();
  lastStamp_ = t;
  out_->write2(21, c, "(' DATA     ',I6,I7)", {O::integer(t), O::integer(t)});
}

void Driver::cleanAndReset() {
  const int c = Listing::kConsole;
  clean(s_, sf_.xcutoff, sf_.minvot, VOTEC_, *out_);
  int dt = stamp(lastStamp_);
  out_->write2(21, c, "(' CLEAN    ',I6,I7)", {O::integer(lastStamp_), O::integer(dt)});
  if (s_.nleg - 1 < s_.ndim) {
    s_.ndim = s_.nleg - 1;
    out_->write2(21, c, "(' NUMBER OF DIMENSIONS RESET TO=',I4)", {O::integer(s_.ndim)});
  }
  if (s_.nleg < 2 || s_.nrcall < 1)
    throw RunError("spatialfit: after cleaning " + std::to_string(s_.nleg) + " legislators and " +
                       std::to_string(s_.nrcall) + " roll calls remain; there is nothing to estimate",
                   kExitEstimation);
  if (sf_.polleg1 < 1 || sf_.polleg1 > s_.nleg)
    throw RunError("spatialfit: the polarity legislator " + std::to_string(sf_.polleg1) +
                       " of record 3 is not among the " + std::to_string(s_.nleg) + " legislators kept",
                   kExitBadInput);
  if (s_.ndim >= 2 && (sf_.polleg2 < 1 || sf_.polleg2 > s_.nleg))
    throw RunError("spatialfit: the polarity legislator " + std::to_string(sf_.polleg2) +
                       " of record 3 is not among the " + std::to_string(s_.nleg) + " legislators kept",
                   kExitBadInput);
  s_.sizeModel();
}

void Driver::trialSetupAndStarts(int /*trial*/) {
  const int c = Listing::kConsole;
  s_.BETA = 15.0f;
  s_.WEIGHT = 0.5f;
  s_.LEGFLAG.fill(1);
  s_.ZM.fill(0);
  s_.DYN.fill(0);
  s_.RCFLAG.fill(1);
  s_.W.fill(0.5f);
  s_.UPROD.fill(1.0f);

  buildStarts(s_, sf_.polleg1, sf_.polleg2, *out_, *pool_, st_);
  int dt = stamp(lastStamp_);
  out_->write2(21, c, "(' STARTS   ',I6,I7)", {O::integer(lastStamp_), O::integer(dt)});
  recode(s_, VOTEC_, sf_.polleg1, sf_.polleg2, s_.lu23, *out_);
  dt = stamp(lastStamp_);
  out_->write2(21, c, "(' RECODE   ',I6,I7)", {O::integer(lastStamp_), O::integer(dt)});
  s_.TSTAMP(1) = lastStamp_;
}

void Driver::estimateTrial(int /*trial*/) {}

void Driver::finishRun() {}

void Driver::run() {
  startUp();
  cleanAndReset();
  for (int trial = 1; trial <= sf_.ntrial; ++trial) {
    trialSetupAndStarts(trial);
    estimateTrial(trial);
  }
  finishRun();
  out_->flush();
}

int runSpatialfit(const RunOptions& opt, std::ostream& err) {
  try {
    Driver d(opt);
    d.run();
    return kExitOk;
  } catch (const RunError& e) {
    err << e.what() << "\n";
    return e.code();
  } catch (const std::exception& e) {
    err << "spatialfit: " << e.what() << "\n";
    return kExitEstimation;
  }
}

}  // namespace spatialfit
