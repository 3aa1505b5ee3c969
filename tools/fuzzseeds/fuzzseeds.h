#pragma once
// The seed sets of the fuzz targets. A seed set writes a few inputs of its target into a folder,
// made from the files of a generated data set, so the fuzzer starts from inputs the reader
// accepts (and a few it refuses) instead of from nothing:
//
//     FUZZ_SEEDS(fuzz_city_marks) {
//         seeds.add("sample", bytesOfTheSampleFile);
//     }
//
// fuzzseeds <name> <folder> runs the set of that name (tally_fuzz_target calls it at build time).

#include <functional>
#include <string>

namespace fuzzseeds {

class Seeds {
public:
    explicit Seeds(std::string folder) : m_folder(std::move(folder)) {}
    // One seed input; the name only tells a person what it is.
    void add(const std::string &name, const std::string &bytes);
    int count() const { return m_count; }
    // A scratch folder for generated data sets, removed when the tool ends.
    std::string scratch(const std::string &name) const;

private:
    std::string m_folder;
    int m_count = 0;
};

using Writer = std::function<void(Seeds &)>;
struct Registration {
    Registration(const char *name, Writer writer);
};

// The whole file, or a message on standard error and an empty result.
std::string readFile(const std::string &path);

} // namespace fuzzseeds

#define FUZZ_SEEDS_CAT2(a, b) a##b
#define FUZZ_SEEDS_CAT(a, b) FUZZ_SEEDS_CAT2(a, b)
#define FUZZ_SEEDS(name)                                                                              \
    static void FUZZ_SEEDS_CAT(seeds_, name)(fuzzseeds::Seeds & seeds);                               \
    static const fuzzseeds::Registration FUZZ_SEEDS_CAT(registration_, name)(#name,                   \
                                                                             FUZZ_SEEDS_CAT(seeds_, name)); \
    static void FUZZ_SEEDS_CAT(seeds_, name)([[maybe_unused]] fuzzseeds::Seeds & seeds)
