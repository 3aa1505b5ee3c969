// What the start-file and data-file targets share: a folder of their own for the run's files,
// the small synthetic set whose data or start file they keep fixed, and one start-up of the
// program over the two files.
#pragma once

#include "driver.h"
#include "errors.h"
#include "synth.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace fuzzrun {

// The set the fixed file comes from; the seeds are made from the same options (fuzzseeds).
inline const synthvotes::SynthSet &smallSet() {
    static const synthvotes::SynthSet set = [] {
        synthvotes::SynthOptions o;
        o.legislators = 12;
        o.rollCalls = 20;
        o.dims = 2;
        o.minvot = 5;
        return synthvotes::generateSet(o);
    }();
    return set;
}

// In memory where the machine has it: every input writes its files anew. Removed at the end.
struct Folder {
    Folder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = (base / ("spatialfit-fuzz-" + std::to_string(::getpid()))).string();
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

inline const std::string &folder() {
    static const Folder dir;
    return dir.path;
}

inline void write(const std::string &name, const char *bytes, size_t size) {
    std::ofstream out(folder() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
}

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

// The program's start-up (start file, result files, data file, limits) over the files written.
// A refusal is a RunError; anything else escaping is a fault the fuzzer reports.
inline void startUp() {
    static NullBuffer nothing;
    static std::ostream console(&nothing);
    spatialfit::RunOptions opt;
    opt.dir = folder();
    opt.console = &console;
    opt.threads = 1;
    opt.fixedSeed = true;
    try {
        spatialfit::Driver d(opt);
        d.startUp();
    } catch (const spatialfit::RunError &) {
    }
}

} // namespace fuzzrun
