/*
 * Draws a voting data set from a seeded random stream and writes it with the truth behind it.
 * generateSet places the legislators, then the roll calls, then draws a code for each pair, and
 * builds the data and start files as text in memory. writeSet puts those texts on disk and formats
 * the true positions beside them. The steps share one stream, so adding, dropping or moving a draw
 * changes what follows for the same seed.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace synthvotes {

namespace {

// Peaks at beta when x sits on the outcome and falls towards 0 with weighted distance: beta 30,
// weight 0.5 and a distance of 1 give e = 0.25 and 30 * exp(-0.125), about 26.47.
double utility(double beta, const double* w, const double* x, const double* out, int dims) {
  double e = 0;
  for (int k = 0; k < dims; ++k) {
    double d = w[k] * (x[k] - out[k]);
    e += d * d;
  }
  return beta * std::exp(-0.5 * e);
}

// Cuts the text or fills it with blanks to exactly n characters.
std::string pad(const std::string& s, size_t n) {
  std::string t = s.substr(0, n);
  t.resize(n, ' ');
  return t;
}

}  // namespace

SynthSet generateSet(const SynthOptions& o) {
  SynthSet s;
  s.opt = o;
  const int n = o.legislators, m = o.rollCalls, D = o.dims;
  std::mt19937_64 rng(o.seed);
  std::normal_distribution<double> gauss(0.0, 1.0);
  std::uniform_real_distribution<double> unif(0.0, 1.0);
  const double w[2] = {o.weight1, o.weight2};

  // Two parties apart on dimension 1, a spread on dimension 2, all inside the unit circle.
  s.x.resize(static_cast<size_t>(n) * D);
  for (int i = 0; i < n; ++i) {
    bool partyA = unif(rng) < 0.5;
    double x1 = (partyA ? -0.45 : 0.45) + 0.22 * gauss(rng);
    // Drawn in one dimension too, so the roll calls start from the same point of the stream for
    // either value of dims.
    double x2 = 0.35 * gauss(rng);
    double r = std::sqrt(x1 * x1 + (D > 1 ? x2 * x2 : 0));
    // Pulls an outlier back along its ray to radius 0.95: (1.2, 0.5) has r = 1.3 and becomes about
    // (0.877, 0.365).
    if (r > 0.95) {
      x1 *= 0.95 / r;
      x2 *= 0.95 / r;
    }
    s.x[static_cast<size_t>(i) * D] = std::clamp(x1, -0.95, 0.95);
    if (D > 1) s.x[static_cast<size_t>(i) * D + 1] = x2;
    char buf[32];
    std::snprintf(buf, sizeof buf, "L%04d %c", i + 1, partyA ? 'A' : 'B');
    s.names.push_back(pad(buf, static_cast<size_t>(o.nameChars)));
  }
  // Roll calls: a cutting line through the legislators, most of them along
  // dimension 1.
  s.zm.resize(static_cast<size_t>(m) * D);
  s.dyn.resize(static_cast<size_t>(m) * D);
  for (int j = 0; j < m; ++j) {
    double angle = D > 1 ? 0.7 * gauss(rng) : 0.0;
    double dir[2] = {std::cos(angle), std::sin(angle)};
    // Turning the direction round half the time lets yea fall on either side, since its outcome is
    // the midpoint minus the spread.
    if (unif(rng) < 0.5) {
      dir[0] = -dir[0];
      dir[1] = -dir[1];
    }
    double c = 0.6 * (2 * unif(rng) - 1);  // the cut's position along the direction
    // Half the distance between the two outcomes, from 0.2 to 0.6. With c = 0.3, half = 0.4 and
    // direction (1, 0), yea lies at -0.1 and nay at 0.7.
    double half = 0.2 + 0.4 * unif(rng);
    for (int k = 0; k < D; ++k) {
      s.zm[static_cast<size_t>(j) * D + k] = c * dir[k];
      s.dyn[static_cast<size_t>(j) * D + k] = half * dir[k];
    }
  }
  // Votes.
  s.codes.assign(static_cast<size_t>(n) * m, 0);
  long correct = 0, cast = 0;
  for (int i = 0; i < n; ++i) {
    const double* xi = &s.x[static_cast<size_t>(i) * D];
    for (int j = 0; j < m; ++j) {
      double yea[2], nay[2];
      for (int k = 0; k < D; ++k) {
        yea[k] = s.zm[static_cast<size_t>(j) * D + k] - s.dyn[static_cast<size_t>(j) * D + k];
        nay[k] = s.zm[static_cast<size_t>(j) * D + k] + s.dyn[static_cast<size_t>(j) * D + k];
      }
      double uy = utility(o.beta, w, xi, yea, D), un = utility(o.beta, w, xi, nay, D);
      // The logit share divided through by exp(uy), which needs just the difference of the
      // utilities; equal ones give 0.5.
      double pyea = 1.0 / (1.0 + std::exp(un - uy));
      double r = unif(rng);
      bool isYea = r <= pyea;
      int code;
      // Both are drawn for every vote, used or not, so a new missingShare leaves the yea or nay
      // choice of each vote as it was.
      double miss = unif(rng), kind = unif(rng);
      if (miss < o.missingShare) {
        code = kind < 0.4 ? 0 : (kind < 0.6 ? 7 : (kind < 0.8 ? 8 : 9));
      } else {
        ++cast;
        // Counts a vote that went to the likelier side; missing votes enter neither count.
        if ((pyea >= 0.5) == isYea) ++correct;
        if (isYea)
          code = kind < 0.9 ? 1 : (kind < 0.95 ? 2 : 3);
        else
          code = kind < 0.9 ? 6 : (kind < 0.95 ? 4 : 5);
      }
      s.codes[static_cast<size_t>(i) * m + j] = code;
    }
  }
  s.truePercentClassified = cast > 0 ? 100.0 * correct / cast : 0.0;
  // Polarity: the leftmost legislator on 1, the highest on 2.
  for (int i = 0; i < n; ++i) {
    if (s.x[static_cast<size_t>(i) * D] < s.x[static_cast<size_t>(s.polleg1 - 1) * D]) s.polleg1 = i + 1;
    if (D > 1 && s.x[static_cast<size_t>(i) * D + 1] > s.x[static_cast<size_t>(s.polleg2 - 1) * D + 1])
      s.polleg2 = i + 1;
  }
  if (D == 1) s.polleg2 = s.polleg1;

  std::ostringstream data;
  for (int i = 0; i < n; ++i) {
    // Name, three blanks and one digit per roll call, the layout declared by the first format in
    // the start file: (12A1,3X,300I1) for 12 characters and 300 roll calls.
    data << s.names[i] << "   ";
    for (int j = 0; j < m; ++j) data << static_cast<char>('0' + s.codes[static_cast<size_t>(i) * m + j]);
    data << '\n';
  }
  s.dataFile = data.str();

  const int ndim = o.ndim > 0 ? o.ndim : D;
  char buf[256];
  std::ostringstream st;
  st << pad(o.dataName, 64) << '\n';
  std::snprintf(buf, sizeof buf, "SYNTHETIC %dD SET: %d LEGISLATORS, %d ROLL CALLS, SEED %llu", D, n, m,
                static_cast<unsigned long long>(o.seed));
  st << buf << '\n';
  std::snprintf(buf, sizeof buf, "%5d%5d%5d", m, s.polleg1, s.polleg2);
  st << buf << '\n';
  std::snprintf(buf, sizeof buf, "%5d%5d%5d", ndim, o.nameChars, o.ntrial);
  st << buf << '\n';
  st << " 15.0000  0.5000\n";
  std::snprintf(buf, sizeof buf, "%8.4f%5d", o.xcutoff, o.minvot);
  st << buf << '\n';
  std::snprintf(buf, sizeof buf, "(%dA1,3X,%dI1)", o.nameChars, m);
  st << buf << '\n';
  std::snprintf(buf, sizeof buf, "(I5,1X,%dA1,4I5,F7.3,50F8.3)", o.nameChars);
  st << buf << '\n';
  // The usual layout of the trial comparisons: 60 reals, enough for six dimensions.
  std::snprintf(buf, sizeof buf, "(I5,1X,%dA1,60F8.3)", o.nameChars);
  st << buf << '\n';
  s.startFile = st.str();
  return s;
}

bool writeSet(const SynthSet& s, const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  // With an error code the call reports failure without throwing; a directory that could not be
  // made shows up when the first file fails to open.
  std::error_code ec;
  fs::create_directories(dir, ec);
  auto put = [&](const std::string& name, const std::string& text) {
    std::ofstream f(fs::path(dir) / name, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f) {
      if (error) *error = "cannot write " + (fs::path(dir) / name).string();
      return false;
    }
    return true;
  };
  const int D = s.opt.dims;
  std::ostringstream leg, rc, sum;
  char buf[256];
  for (int i = 0; i < s.opt.legislators; ++i) {
    std::snprintf(buf, sizeof buf, "%5d", i + 1);
    leg << buf;
    for (int k = 0; k < D; ++k) {
      std::snprintf(buf, sizeof buf, " %10.6f", s.x[static_cast<size_t>(i) * D + k]);
      leg << buf;
    }
    leg << '\n';
  }
  for (int j = 0; j < s.opt.rollCalls; ++j) {
    std::snprintf(buf, sizeof buf, "%5d", j + 1);
    rc << buf;
    for (int k = 0; k < D; ++k) {
      std::snprintf(buf, sizeof buf, " %10.6f %10.6f", s.zm[static_cast<size_t>(j) * D + k],
                    s.dyn[static_cast<size_t>(j) * D + k]);
      rc << buf;
    }
    rc << '\n';
  }
  std::snprintf(buf, sizeof buf, "beta %.4f\nweights %.4f %.4f\ntrue_percent_classified %.3f\n", s.opt.beta,
                s.opt.weight1, s.opt.weight2, s.truePercentClassified);
  sum << buf;
  // Stops at the first file that fails, so its message stays in error and the files before it
  // remain.
  return put(s.opt.dataName, s.dataFile) && put("ZANSTART_KVELST.DAT", s.startFile) &&
         put("truth_legislators.txt", leg.str()) && put("truth_rollcalls.txt", rc.str()) &&
         put("truth_summary.txt", sum.str());
}

}  // namespace synthvotes
