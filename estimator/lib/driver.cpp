/*
 * Runs a whole estimation from a start file of nine records: read the votes, clean them, then for
 * each trial build starting coordinates and fit one dimension after another. The stages share the
 * model state s_, so their order matters: cleaning settles the numbers of legislators and roll
 * calls before the tables are sized, and the result formats are tried out before the long work
 * begins. Trial 1 fits the votes of the file and serves as the reference; later trials fit votes
 * drawn from its probabilities and are rotated onto it. Failures travel as RunError and become the
 * exit code.
 */
#include "driver.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <malloc.h>

#include "clean.h"
#include "errors.h"
#include "estimation.h"
#include "rsort.h"
#include "trials.h"
#include "vmath.h"

namespace spatialfit {

namespace {

using O = OutItem;
const char* const kStartName = "ZANSTART_KVELST.DAT";

// Cuts blanks and tabs at the end only; text made of nothing else becomes empty. The data file
// name needs this because it is read as a 64-character field: "A.DAT" followed by blanks has its
// last other character at index 4, so five characters are kept.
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

// Created once by cleanAndReset and kept for all trials. XTRIAL1, XSTART1 and PYEA are filled in
// trial 1 and read by the later ones, so they must not be cleared between trials. SORTX carries
// the sorted coordinates of one dimension into the scaling of the next.
struct Driver::TrialState {
  std::unique_ptr<Estimation> est;
  TrialComparison cmp;
  Table2<float> XTRIAL1, XSTART1, PYEA;
  std::vector<float> SORTX;
  std::vector<int> SORTIDX;
};

Driver::Driver(const RunOptions& opt) : opt_(opt) {
  out_ = std::make_unique<Listing>(opt_.dir, opt_.console);
  pool_ = std::make_unique<Pool>(opt_.threads > 0 ? opt_.threads : threadsFromEnvironment());
  uint64_t seed;
  // A seed given in the options wins over the environment variable, and an empty variable counts
  // as unset. Only the first two give the same draws on a repeated run.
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

// Defined here, where TrialState is a complete type, because the unique_ptr to it must be able to
// delete it.
Driver::~Driver() = default;

std::string Driver::file(const std::string& name) const { return out_->path(name); }

double Driver::uniform() {
  // 53 random bits, shifted by half a step: never 0, never 1.
  return (static_cast<double>(rng_() >> 11) + 0.5) * (1.0 / 9007199254740992.0);
}

// Moves last forward and returns the step: with last at 250 and the clock at 400 it returns 150
// and leaves 400. Callers store the result in a statement of its own before they print lastStamp_,
// since arguments of one call have no fixed order of evaluation against each other.
int Driver::stamp(int& last) {
  int t = clock_.cputim();
  int dt = t - last;
  last = t;
  return dt;
}

void Driver::startUp() {
  // Opened before the listings, so a missing start file ends the run before any of them is opened.
  // The listings must in turn be open before the first echo to unit 21.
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
  // Reads the next record into a copy of the item list and returns the copy, so the calls below
  // must stay in the order of the records. A format error and an early end of the file both become
  // kExitBadInput; the end is reported with the number of the record that was wanted.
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
  // Opened as soon as its name is known, so a missing data file is reported before any fault in
  // records 2 to 9. The stream stays open until the votes are read further down.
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
  // The three formats are records 7, 8 and 9, hence 7 + k in the message. Parsing them here lets
  // an error name its record before any vote is read.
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
  // Comparison across trials has its own limit on dimensions, which applies only when there is a
  // second trial to compare.
  if (sf_.ntrial > 1 && sf_.ndim > Limits::kTrialDims)
    limitError("with more than one trial, the number of dimensions", sf_.ndim, Limits::kTrialDims,
               "dimensions compared across trials");
  auto badValue = [&](int rec, const std::string& what) {
    throw RunError(std::string("spatialfit: \"") + kStartName + "\", record " + std::to_string(rec) + ": " + what,
                   kExitBadInput);
  };
  // These lower bounds must hold before the counts are cast to size_t below, where a negative
  // value would turn into an enormous size.
  if (sf_.nrcall < 1) badValue(3, "the number of roll calls must be at least 1");
  if (sf_.ndim < 1) badValue(4, "the number of dimensions must be at least 1");
  if (sf_.nmlen < 0) badValue(4, "the number of name characters cannot be negative");

  // From here on s_ holds the working counts, which cleaning and the dimension reset may lower,
  // while sf_ keeps what the start file said.
  s_.nrcall = sf_.nrcall;
  s_.ndim = sf_.ndim;
  s_.nmlen = sf_.nmlen;

  // The data: one read of fmtdata per legislator until the file ends. The file is read whole
  // first; its lines bound the legislators, so the votes are read in place, a row each.
  std::string text;
  if (data.seekg(0, std::ios::end)) {
    const std::streamoff size = data.tellg();
    data.seekg(0, std::ios::beg);
    if (size > 0) {
      text.resize(static_cast<size_t>(size));
      data.read(&text[0], size);
      text.resize(static_cast<size_t>(data.gcount()));
    }
  } else {
    // A stream that cannot seek is left in a failed state, which has to be cleared before its
    // buffer can be copied.
    data.clear();
    std::ostringstream all;
    all << data.rdbuf();
    text = all.str();
  }
  // One more than the newlines, so a last line without a newline is counted too. It must be
  // computed before text is moved into the reader.
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  const size_t m = static_cast<size_t>(sf_.nrcall);
  RecordReader dr(std::move(text), dataName);
  std::vector<std::string> names;
  std::vector<int> rows;
  rows.reserve(std::min(lines, static_cast<size_t>(Limits::kLegislators)) * m);
  std::string name(static_cast<size_t>(sf_.nmlen), ' ');
  int count = 0;
  for (;;) {
    RecordReader::Result r;
    // Makes room for one more row before each read. The pointer is taken afresh from rows.data()
    // in the call because growing the vector may move it. At the end of the file one unused row
    // remains; count, not the size of rows, says how many are real.
    rows.resize((static_cast<size_t>(count) + 1) * m);
    try {
      r = dr.readCharsAndInts(fmtdata_, sf_.nmlen, &name[0], sf_.nrcall, rows.data() + count * m);
    } catch (const FormatError& e) {
      throw RunError(std::string("spatialfit: ") + e.what(), kExitBadInput);
    }
    if (r != RecordReader::Ok) break;
    // Tested after a successful read, so a file with exactly the limit of legislators passes: the
    // next read finds the end and leaves the loop first. Only one legislator more raises the
    // error.
    if (count == Limits::kLegislators)
      throw RunError("spatialfit: the data file \"" + dataName + "\" holds more than " +
                         std::to_string(Limits::kLegislators) + " legislators (the limit of legislators)",
                     kExitLimit);
    names.push_back(name);
    ++count;
  }
  s_.nleg = count;
  s_.NAME = std::move(names);
  // Rows to the columns of VOTE, in tiles that stay in the cache.
  s_.VOTE.resize(count, sf_.nrcall);
  // Each tile takes 32 legislators through all the roll calls. With 70 legislators the tiles are 0
  // to 31, 32 to 63 and 64 to 69. Here i counts from 0 within the column, while j counts from 1.
  constexpr int kTile = 32;
  for (int i0 = 0; i0 < count; i0 += kTile) {
    const int i1 = std::min(count, i0 + kTile);
    for (int j = 1; j <= sf_.nrcall; ++j) {
      int* col = s_.VOTE.col(j);
      for (int i = i0; i < i1; ++i) col[i] = rows[static_cast<size_t>(i) * m + static_cast<size_t>(j - 1)];
    }
  }
  s_.LEGFLAG.resize(count, 1);
  s_.nchtot = 0;

  int t = clock_.cputim();
  lastStamp_ = t;
  out_->write2(21, c, "(' DATA     ',I6,I7)", {O::integer(t), O::integer(t)});
}

// Cleans the votes, then checks what is left against the start file and sets up the work objects
// that live through all trials.
void Driver::cleanAndReset() {
  const int c = Listing::kConsole;
  clean(s_, sf_.xcutoff, sf_.minvot, VOTEC_, *out_);
  int dt = stamp(lastStamp_);
  out_->write2(21, c, "(' CLEAN    ',I6,I7)", {O::integer(lastStamp_), O::integer(dt)});
  // Keeps the dimensions below the number of legislators: with 3 kept and 5 asked for, 2 are
  // estimated.
  if (s_.nleg - 1 < s_.ndim) {
    s_.ndim = s_.nleg - 1;
    out_->write2(21, c, "(' NUMBER OF DIMENSIONS RESET TO=',I4)", {O::integer(s_.ndim)});
  }
  if (s_.nleg < 2 || s_.nrcall < 1)
    throw RunError("spatialfit: after cleaning " + std::to_string(s_.nleg) + " legislators and " +
                       std::to_string(s_.nrcall) + " roll calls remain; there is nothing to estimate",
                   kExitEstimation);
  // The polarity numbers are compared with the legislators kept, so they can be checked only after
  // cleaning. The second one is needed only from two dimensions on, counted after the reset above.
  if (sf_.polleg1 < 1 || sf_.polleg1 > s_.nleg)
    throw RunError("spatialfit: the polarity legislator " + std::to_string(sf_.polleg1) +
                       " of record 3 is not among the " + std::to_string(s_.nleg) + " legislators kept",
                   kExitBadInput);
  if (s_.ndim >= 2 && (sf_.polleg2 < 1 || sf_.polleg2 > s_.nleg))
    throw RunError("spatialfit: the polarity legislator " + std::to_string(sf_.polleg2) +
                       " of record 3 is not among the " + std::to_string(s_.nleg) + " legislators kept",
                   kExitBadInput);
  // Must follow the cleaning and the reset, because both may change the counts that the tables and
  // the comparison arrays are sized by.
  s_.sizeModel();
  tr_ = std::make_unique<TrialState>();
  tr_->est = std::make_unique<Estimation>(s_, *pool_, *out_, clock_, fmtname_);
  tr_->est->setReuse(opt_.reuse);
  tr_->est->setShareExps(opt_.shareExps);
  tr_->cmp.clear(s_.nleg, s_.ndim);
  tr_->XTRIAL1.resize(s_.nleg, s_.ndim);
  tr_->XSTART1.resize(s_.nleg, s_.ndim);
}

// Puts the parameters back to their starting values so that nothing of the last trial's fit
// carries over. The votes are not restored: from the second trial on they are the ones
// estimateTrial drew.
void Driver::trialSetupAndStarts(int /*trial*/) {
  const int c = Listing::kConsole;
  // Replaces the pair that startUp stored from record 5, and the values the previous trial ended
  // with.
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
  recode(s_, VOTEC_, sf_.polleg1, sf_.polleg2, s_.lu23, *out_, pool_.get());
  dt = stamp(lastStamp_);
  out_->write2(21, c, "(' RECODE   ',I6,I7)", {O::integer(lastStamp_), O::integer(dt)});
  s_.TSTAMP(1) = lastStamp_;
}

// Fits the dimensions one at a time, each on top of those already finished, then either stores the
// result as the reference (trial 1) or rotates it onto that reference (later trials), draws the
// votes of the next trial and writes the coordinates to ZAN36.
void Driver::estimateTrial(int trial) {
  const int c = Listing::kConsole;
  State& s = s_;
  Estimation& est = *tr_->est;
  const int n = s.nleg, m = s.nrcall;
  // One maximum likelihood phase. The values used below are 0 for the scale, -1 for the weight, 1
  // for the roll calls and 2 for the legislators; maxlik takes its task from the state, so both
  // fields must be set before the call.
  auto phase = [&](int kphase, int nparam) {
    s.kphase = kphase;
    s.nparam = nparam;
    ++s.nphrun;
    est.maxlik();
  };
  for (int kdim = 1; kdim <= s.ndim; ++kdim) {
    s.kdim = kdim;
    est.beginDimension();
    float xmin = 99.0f, xmax = -99.0f;
    int imin = 1, imax = 1;
    for (int i = 1; i <= n; ++i) {
      float v = s.X(i, kdim);
      if (v < xmin) xmin = v;
      if (v > xmax) xmax = v;
      // Ties within 0.0001 of the extreme so far go to the later legislator, so imin and imax may
      // name one whose coordinate is not quite the extreme.
      if (std::fabs(v - xmin) <= 0.0001f) imin = i;
      if (std::fabs(v - xmax) <= 0.0001f) imax = i;
    }
    s.LLEFT = imin;
    s.LRIGHT = imax;
    float factor = 1.0f;
    if (kdim > 1) {
      // SORTX still holds the previous dimension, and its last entry sets the scale of this start.
      // If that entry is 0.9 and legislator imax starts at 0.6, the factor is 1.5 and he is moved
      // to 0.9, with the others in proportion.
      float f = std::fabs(tr_->SORTX[n - 1]);
      float den = s.X(imax, kdim);
      factor = den != 0 ? f / den : 1.0f;  // a start without a positive extreme stays as it is
      for (int i = 1; i <= n; ++i) s.X(i, kdim) *= factor;
    }
    s.XLEFT = s.X(imin, kdim);
    s.XRIGHT = s.X(imax, kdim);
    out_->write(21, "(3I5,9F7.3)",
                {O::integer(kdim), O::integer(imin), O::integer(imax), O::real(factor), O::real(s.XLEFT),
                 O::real(s.XRIGHT)});

    s.kiter = 0;
    s.nphrun = 0;
    s.kglob = 1;
    // The first round skips the scale or weight phase. With nglobal at 3 the rounds take 2, 3 and
    // 3 phases and the final pass 2 more, so each dimension calls maxlik ten times.
    for (int g = 1; g <= s.nglobal; ++g) {
      ++s.kiter;
      if (s.kglob > 1 && kdim > 1) phase(-1, 1);
      if (s.kglob > 1 && kdim == 1) phase(0, 1);
      phase(1, 2);
      est.outwrt(m, 1, 21, 23, s.kiter, 999);
      phase(2, 1);
      est.outwrt(n, 2, 21, 23, s.kiter, 999);
      double a[2], b[2], r2[2];
      s.kphase = 0;
      est.corr(a, b, r2, 0);
      out_->write(23, "(3I5,9F7.3)",
                  {O::integer(s.BAD2), O::integer(s.BAD1), O::integer(m - s.BAD1 - s.BAD2), O::real(s.BAD3),
                   O::real(s.BAD4), O::real(a[0]), O::real(b[0]), O::real(r2[0]), O::real(s.XLEFT),
                   O::real(s.XLEFT2), O::real(s.XRIGHT2), O::real(s.XRIGHT)});
      ++s.kglob;
    }
    // Final pass: the scale or the weight, then the roll calls once more.
    ++s.kiter;
    // The legislators are not moved again here, so the roll calls end up fitted to the final
    // coordinates, and the tables below describe that pair.
    phase(kdim == 1 ? 0 : -1, 1);
    phase(1, 2);
    est.outwrt(m, 1, 21, 23, s.kiter, 9999);

    // The classification tables of every unit, each on its own.
    auto classify = [&](int units) {
      pool_->forEach(units, [&](int u, int) {
        int T[2][2];
        est.cross(u, T);
        s.PTAB(u, 1) = T[0][0];
        s.PTAB(u, 2) = T[0][1];
        s.PTAB(u, 3) = T[1][0];
        s.PTAB(u, 4) = T[1][1];
      }, 8);
    };
    s.kphase = 2;
    classify(n);
    est.outwrt(n, 2, 23, 23, 999, 999);

    tr_->SORTX.resize(n);
    tr_->SORTIDX.resize(n);
    for (int i = 1; i <= n; ++i) {
      tr_->SORTX[i - 1] = s.X(i, kdim);
      tr_->SORTIDX[i - 1] = i;
    }
    rsort(tr_->SORTX.data(), n, tr_->SORTIDX.data());
    out_->write2(21, c, "(' SAG IN RECOVERED LEGISLATOR COORDINATES')");
    for (int r = 1; r <= n; ++r) {
      // Prints the three lowest and three highest ranks: for 100 legislators 1 to 3 and 98 to 100.
      // With six or fewer nobody is skipped.
      if (r > 3 && r < n - 2) continue;
      int i = tr_->SORTIDX[r - 1];
      std::vector<O> line{O::integer(s.LEGFLAG(i))};
      for (char ch : s.NAME[i - 1]) line.push_back(O::text(std::string(1, ch)));
      for (int q = 1; q <= 4; ++q) line.push_back(O::integer(s.PTAB(i, q)));
      line.push_back(O::real(tr_->SORTX[r - 1]));
      out_->write(21, fmtname_, line);
      out_->write(c, fmtname_, line);
    }

    s.kphase = 1;
    classify(m);
    est.outwrt(m, 1, 23, 23, 999, 999);
    out_->write2(21, c,
                 "(7X,'CONSTRAINED',7X,'UNCONSTRAINED'/1X,'OFF OPPOSITE',3X,'OFF SAME'/2X,I5,9X,I5,9X,I5)",
                 {O::integer(s.BAD2), O::integer(s.BAD1), O::integer(m - s.BAD1 - s.BAD2)});

    // Carry the finished dimensions into the products of the next (after
    // the last dimension nothing reads them: the next trial starts at 1).
    s.LEGFLAG.fill(1);
    // Recomputes both factors from all the dimensions finished so far instead of multiplying the
    // old ones. For a single dimension with weight 0.5 and a distance of 1, the sum is 0.25 and
    // the factor exp(-0.125), about 0.8825.
    if (kdim < s.ndim || !opt_.shareExps) pool_->forEach(m, [&](int j, int) {
      std::vector<double> e(2 * static_cast<size_t>(n));
      double* e1 = e.data();
      double* e2 = e1 + n;
      for (int i = 1; i <= n; ++i) {
        double a1 = 0, a2 = 0;
        for (int k = 1; k <= kdim; ++k) {
          double w = s.W(k);
          double t1 = w * (s.X(i, k) - s.ZM(j, k) + s.DYN(j, k));
          double t2 = w * (s.X(i, k) - s.ZM(j, k) - s.DYN(j, k));
          a1 += t1 * t1;
          a2 += t2 * t2;
        }
        e1[i - 1] = -0.5 * a1;
        e2[i - 1] = -0.5 * a2;
      }
      // e1 and e2 lie next to each other in one buffer, so a single call over 2 * n values covers
      // both.
      expRun(e1, e1, 2 * n);
      for (int i = 1; i <= n; ++i) {
        s.UPROD(i, j, 1) = static_cast<float>(e1[i - 1]);
        s.UPROD(i, j, 2) = static_cast<float>(e2[i - 1]);
      }
    }, 8);
    s.WEIGHT = 0.5f;
  }
  est.releaseWork();

  // Replaces one vote by a random one, yea with probability PYEA. A missing vote stays missing and
  // uses up no random number. Both tables are changed together, with nay coded 2 in VOTE and 6 in
  // VOTEC_. The generator is shared, so this runs on the calling thread and not in the pool.
  auto draw = [&](int i, int j) {
    if (s.VOTE(i, j) <= 0) return;
    double r = uniform();
    if (r <= tr_->PYEA(i, j)) {
      s.VOTE(i, j) = 1;
      VOTEC_(i, j) = 1;
    } else {
      s.VOTE(i, j) = 2;
      VOTEC_(i, j) = 6;
    }
  };
  // The votes drawn here are those of the next trial: after the last trial nothing reads them,
  // nor the probabilities they are drawn from.
  const bool drawNext = trial < sf_.ntrial;
  if (trial == 1) {
    for (int i = 1; i <= n; ++i)
      for (int d = 1; d <= s.ndim; ++d) {
        tr_->XTRIAL1(i, d) = s.X(i, d);
        tr_->XSTART1(i, d) = st_.XPOL(i, d);
      }
    // The probabilities are computed in trial 1 alone, so every later trial draws from the first
    // fit and not from the one before it.
    if (drawNext) {
      tr_->PYEA.resize(n, m);
      pool_->forEach(m, [&](int j, int) {
        std::vector<double> e(3 * static_cast<size_t>(n));
        std::vector<int> who;
        double* e1 = e.data();
        double* e2 = e1 + n;
        double* d = e2 + n;
        for (int i = 1; i <= n; ++i) {
          if (s.VOTE(i, j) <= 0) continue;
          double a1 = 0, a2 = 0;
          for (int k = 1; k <= s.ndim; ++k) {
            double w = s.W(k);
            double t1 = w * (s.X(i, k) - s.ZM(j, k) + s.DYN(j, k));
            double t2 = w * (s.X(i, k) - s.ZM(j, k) - s.DYN(j, k));
            a1 += t1 * t1;
            a2 += t2 * t2;
          }
          // The legislators who voted are packed to the front, and who maps each slot back to its
          // legislator. The size of who is the current slot, so push_back must come after both
          // stores.
          e1[who.size()] = -0.5 * a1;
          e2[who.size()] = -0.5 * a2;
          who.push_back(i);
        }
        const int nv = static_cast<int>(who.size());
        expRun(e1, e1, nv);
        expRun(e2, e2, nv);
        for (int q = 0; q < nv; ++q) d[q] = s.BETA * e2[q] - s.BETA * e1[q];  // u(nay) - u(yea)
        expRun(d, d, nv);
        // The probability of a yea is 1 / (1 + exp(u(nay) - u(yea))). With BETA 15, e1 0.9 and e2
        // 0.8 the difference is -1.5, its exponential about 0.223 and the probability about 0.818.
        for (int q = 0; q < nv; ++q) tr_->PYEA(who[q], j) = static_cast<float>(1.0 / (1.0 + d[q]));
      }, 8);
      // Here the draws go legislator by legislator, in later trials roll call by roll call. The
      // order decides which random number each vote receives, so swapping either pair of loops
      // changes the results for a given seed.
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) draw(i, j);
    }
  } else {
    if (drawNext)
      for (int j = 1; j <= m; ++j)
        for (int i = 1; i <= n; ++i) draw(i, j);
    // The rotation works on copies, so the ZAN36 records below still show this trial's coordinates
    // as estimated.
    Table2<float> y(n, s.ndim), z(n, s.ndim);
    for (int i = 1; i <= n; ++i)
      for (int d = 1; d <= s.ndim; ++d) {
        y(i, d) = s.X(i, d);
        z(i, d) = st_.XPOL(i, d);
      }
    rotate(n, s.ndim, y, tr_->XTRIAL1, *out_);
    rotate(n, s.ndim, z, tr_->XSTART1, *out_);
    tr_->cmp.add(y, tr_->XTRIAL1, z, tr_->XSTART1);
  }

  // The starts rotated onto the estimates for ZAN36 (the starts themselves
  // stay as they were built).
  Table2<float> eig = st_.XEIG, ref = st_.XREF;
  rotateStart(eig, s.X, n, s.ndim, *out_);
  rotateStart(ref, s.X, n, s.ndim, *out_);
  // Each record holds the number, the name one character per item, then the estimates and the two
  // rotated starts, 3 * ndim reals in all. checkResultFormats tries this same layout, so a change
  // here needs one there.
  for (int i = 1; i <= n; ++i) {
    std::vector<O> rec{O::integer(i)};
    for (char ch : s.NAME[i - 1]) rec.push_back(O::text(std::string(1, ch)));
    for (int d = 1; d <= s.ndim; ++d) rec.push_back(O::real(s.X(i, d)));
    for (int d = 1; d <= s.ndim; ++d) rec.push_back(O::real(eig(i, d)));
    for (int d = 1; d <= s.ndim; ++d) rec.push_back(O::real(ref(i, d)));
    out_->write(36, fmt36_, rec);
  }
}

// The comparison files are opened only now, when all trials are done. Without a trial they are
// left out, but the two time lines are still printed.
void Driver::finishRun() {
  const int c = Listing::kConsole;
  if (sf_.ntrial >= 1 && tr_) {
    out_->open(26, "ZAN26.DAT");
    out_->open(56, "ZAN56.DAT");
    tr_->cmp.write(sf_.ntrial, s_.NAME, tr_->XTRIAL1, tr_->XSTART1, fmt36_, *out_, 26, 56);
  }
  ClockTime st = clock_.startTime(), en = clockTimeNow();
  out_->write2(21, c, "(22X,4(I2.2,'.'))",
               {O::integer(st.hours), O::integer(st.minutes), O::integer(st.seconds), O::integer(st.hundredths)});
  out_->write2(21, c, "(' ELAPSED TIME OF JOB  ',4(I2.2,'.'))",
               {O::integer(en.hours), O::integer(en.minutes), O::integer(en.seconds), O::integer(en.hundredths)});
}

// Formats one dummy record of each kind so that a format that does not fit its items stops the run
// before the estimation. It runs after cleanAndReset because the number of reals depends on the
// dimensions left after the reset.
void Driver::checkResultFormats() const {
  if (sf_.ntrial < 1) return;  // no trial: no record is written
  // The comparison files are written after the last trial: one that cannot
  // be replaced would throw the whole run away at its end.
  out_->checkCanReplace("ZAN26.DAT");
  out_->checkCanReplace("ZAN56.DAT");
  const int nd = s_.ndim;
  // One record of each kind, with the kinds and counts of items the run
  // will write; the values do not matter (a value too wide for its field
  // prints as asterisks, which is no failure).
  auto items = [&](int leadInts, int reals, int moreInts, int realsAfter) {
    // The order must match the records as written: leading integers, the name characters, further
    // integers, then the reals.
    std::vector<O> v;
    for (int q = 0; q < leadInts; ++q) v.push_back(O::integer(0));
    for (int q = 0; q < s_.nmlen; ++q) v.push_back(O::text(" "));
    for (int q = 0; q < moreInts; ++q) v.push_back(O::integer(0));
    for (int q = 0; q < reals + realsAfter; ++q) v.push_back(O::real(0.0));
    return v;
  };
  struct Record {
    const char* file;
    const char* which;  // the record the run writes first
    const FormatSpec* format;
    std::vector<O> items;
  };
  std::vector<O> zan33(7, O::integer(0));
  // The seven integers stay in front and resize appends only reals. With two dimensions that makes
  // 7 + 2 + 8 = 17 items.
  zan33.resize(7 + 2 + 4 * static_cast<size_t>(nd), O::real(0.0));
  // In the order the run writes them.
  const Record records[] = {
      {"ZAN21.DAT", "the lines of the extreme legislators", &fmtname_, items(1, 1, 4, 0)},
      {"ZAN31.DAT", "record 1", &fmtname_, items(1, 1 + 2 * nd, 4, 0)},
      {"ZAN33.DAT", "record 1", &fixedFormat(kZan33Format), zan33},
      {"ZAN36.DAT", "record 1", &fmt36_, items(1, 3 * nd, 0, 0)},
      {"ZAN26.DAT", "record 1", &fmt36_, items(1, 3 * nd + nd * nd, 0, 0)},
      {"ZAN56.DAT", "record 1", &fmt36_, items(1, 4 * nd + nd * nd, 0, 0)},
  };
  for (const Record& r : records) {
    try {
      formatRecords(*r.format, r.items);
    } catch (const FormatError& e) {
      throw RunError(std::string("spatialfit: \"") + r.file + "\", " + r.which + ": " + e.what(), kExitBadInput);
    }
  }
}

void Driver::run() {
  startUp();
  cleanAndReset();
  checkResultFormats();
  for (int trial = 1; trial <= sf_.ntrial; ++trial) {
    trialSetupAndStarts(trial);
    estimateTrial(trial);
  }
  finishRun();
  out_->flush();
}

// Turns every standard exception into a message on err and an exit code. A RunError brings its own
// code; the others end as kExitEstimation. The Driver lives inside the try block, so it is already
// destroyed when a handler writes its message.
int runSpatialfit(const RunOptions& opt, std::ostream& err) {
  // Tables of a megabyte or more are mapped and unmapped on their own. By
  // default the allocator raises this threshold after the first such table
  // is freed and keeps later ones in its heap, where the start tables of
  // each trial and the work tables of the phases pile up.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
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
