// synthvotes: writes a synthetic roll-call set for spatialfit.
//   synthvotes --out DIR [--house | --senate] [--legislators N] [--rollcalls M]
//              [--dims 1|2] [--ndim D] [--trials T] [--seed S] [--missing P] [--beta B]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "synth.h"

// Reads the options, checks them, then generates the set and writes it. Exit status 2 means bad
// arguments, 1 that the set could not be written, 0 success.
int main(int argc, char** argv) {
  synthvotes::SynthOptions o;
  std::string out;
  for (int a = 1; a < argc; ++a) {
    std::string k = argv[a];
    // Steps a past the value, so the loop does not read it as an option; whatever follows is
    // taken, even text that starts with dashes.
    auto val = [&]() -> const char* {
      if (a + 1 >= argc) {
        std::fprintf(stderr, "synthvotes: %s needs a value\n", k.c_str());
        std::exit(2);
      }
      return argv[++a];
    };
    // Options apply from left to right: --house --legislators 50 gives 50 by 1000, while
    // --legislators 50 --house ends at 440 by 1000.
    if (k == "--out") out = val();
    else if (k == "--house") { o.legislators = 440; o.rollCalls = 1000; o.dims = 2; }
    else if (k == "--senate") { o.legislators = 100; o.rollCalls = 600; o.dims = 2; }
    else if (k == "--legislators") o.legislators = std::atoi(val());
    else if (k == "--rollcalls") o.rollCalls = std::atoi(val());
    else if (k == "--dims") o.dims = std::atoi(val());
    else if (k == "--ndim") o.ndim = std::atoi(val());
    else if (k == "--trials") o.ntrial = std::atoi(val());
    else if (k == "--seed") o.seed = std::strtoull(val(), nullptr, 10);
    else if (k == "--missing") o.missingShare = std::atof(val());
    else if (k == "--beta") o.beta = std::atof(val());
    else {
      std::fprintf(stderr,
                   "usage: synthvotes --out DIR [--house|--senate] [--legislators N] [--rollcalls M] [--dims 1|2]\n"
                   "                  [--ndim D] [--trials T] [--seed S] [--missing P] [--beta B]\n");
      return 2;
    }
  }
  // atoi turns text that is no number into 0, so such a count is caught here too. The limit on
  // dims matters to generateSet, whose per-dimension arrays hold two entries.
  if (out.empty() || o.legislators < 2 || o.rollCalls < 1 || (o.dims != 1 && o.dims != 2)) {
    std::fprintf(stderr, "synthvotes: give --out DIR, at least 2 legislators, 1 roll call, and 1 or 2 dims\n");
    return 2;
  }
  synthvotes::SynthSet s = synthvotes::generateSet(o);
  std::string err;
  if (!synthvotes::writeSet(s, out, &err)) {
    std::fprintf(stderr, "synthvotes: %s\n", err.c_str());
    return 1;
  }
  std::printf("wrote %d legislators x %d roll calls (%dD) to %s; true model classifies %.3f%%\n", o.legislators,
              o.rollCalls, o.dims, out.c_str(), s.truePercentClassified);
  return 0;
}
