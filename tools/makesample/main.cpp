// makesample: writes the sample data set that tallyscope starts on.
//
//   makesample <folder> [--old] [--all] [--seed N]
//     --old   older record generation (50-byte legislators, 110-byte roll calls)
//     --all   every House and Senate 1..106 (for benchmarks)

#include "samplegen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

// Returns 0 once the data set is written, 1 when writing it throws, and 2 when the arguments
// cannot be used. The arguments are all read before writing starts, so an exit with 2 leaves the
// folder untouched.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    samplegen::Options options;
    QString folder;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--old")) {
            options.newGeneration = false;
        } else if (a == QLatin1String("--all")) {
            options.allCongresses = true;
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            bool ok = false;
            // The extra step of i consumes the number, which would otherwise be taken for the
            // folder on the next round. A --seed that comes last fails the bound test above and
            // ends at the usage message.
            options.seed = args[++i].toUInt(&ok);
            if (!ok) {
                std::fprintf(stderr, "makesample: --seed needs a whole number\n");
                return 2;
            }
        } else if (!a.startsWith(QLatin1String("--")) && folder.isEmpty()) {
            // Only the first argument without leading dashes is accepted here; a second one, like
            // an unknown option, prints the usage.
            folder = a;
        } else {
            std::fprintf(stderr, "usage: makesample <folder> [--old] [--all] [--seed N]\n");
            return 2;
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: makesample <folder> [--old] [--all] [--seed N]\n");
        return 2;
    }
    try {
        const samplegen::Summary s = samplegen::writeDataSet(folder, options);
        std::printf("makesample: %zu Houses and %zu Senates written to %s\n", s.houses.size(), s.senates.size(),
                    qPrintable(folder));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "makesample: %s\n", e.what());
        return 1;
    }
    return 0;
}
