// fuzzseeds <seed set> <folder>: writes the seeds of one fuzz target (fuzzseeds.h).
#include "fuzzseeds.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzzseeds {
namespace {
// A function-local static, so the map already exists when the static Registration objects of other
// source files fill it before main, in whatever order those files are initialised.
std::map<std::string, Writer> &registry() {
    static std::map<std::string, Writer> sets;
    return sets;
}
fs::path &scratchRoot() {
    static fs::path root;
    return root;
}
} // namespace

// A second set registered under the same name replaces the first.
Registration::Registration(const char *name, Writer writer) { registry()[name] = std::move(writer); }

void Seeds::add(const std::string &name, const std::string &bytes) {
    ++m_count;
    // The running number keeps seeds with equal names apart: a third seed "empty" becomes
    // "3-empty".
    const fs::path path = fs::path(m_folder) / (std::to_string(m_count) + "-" + name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Asking again for the same name gives the same folder, with its files still in it.
std::string Seeds::scratch(const std::string &name) const {
    const fs::path p = scratchRoot() / name;
    fs::create_directories(p);
    return p.string();
}

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fuzzseeds: cannot read %s\n", path.c_str());
        return std::string();
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fuzzseeds

int main(int argc, char **argv) {
    using namespace fuzzseeds;
    // The count test also ensures that the lookup by operator[] below finds a set instead of
    // inserting an empty function.
    if (argc != 3 || !registry().count(argv[1])) {
        std::fprintf(stderr, "usage: fuzzseeds <seed set> <folder>\nseed sets:");
        for (const auto &entry : registry())
            std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const fs::path folder(argv[2]);
    std::error_code ec;
    // The error is not looked at here: without a folder, the first add() throws.
    fs::create_directories(folder, ec);
    // The process id keeps tools running at the same time out of each other's scratch files.
    scratchRoot() = fs::temp_directory_path() / ("fuzzseeds-" + std::to_string(::getpid()));
    int status = 0;
    try {
        Seeds seeds(folder.string());
        registry()[argv[1]](seeds);
        if (seeds.count() == 0)
            throw std::runtime_error("no seed written");
        std::printf("%s: %d seeds in %s\n", argv[1], seeds.count(), folder.c_str());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fuzzseeds %s: %s\n", argv[1], e.what());
        status = 1;
    }
    // Reached after a caught exception too; the error code keeps a failed removal from changing
    // the exit status.
    fs::remove_all(scratchRoot(), ec);
    return status;
}
