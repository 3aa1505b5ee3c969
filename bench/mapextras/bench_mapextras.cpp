// bench_mapextras: the extras of the geographic map.
//   import 10000 rows:  reading an import file of 10000 rows (parse, preview lines) and
//                       classifying it into 50 classes with the commit (target: < 50 ms)
// Prints the median and the slowest of each.

#include "usmap/importclasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(const char *what, std::vector<double> t, double target) {
    std::sort(t.begin(), t.end());
    std::printf("%-22s median %8.2f ms   slowest %8.2f ms   (%zu runs; target %.0f ms)\n", what, t[t.size() / 2],
                t.back(), t.size(), target);
}
} // namespace

int main() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.hqd"));
    QByteArray file = "Ten thousand rows\r\nValues rising west to east\r\n-\r\n";
    for (int i = 0; i < 10000; ++i)
        file += QByteArray::number(1 + i % 85) + ',' + QByteArray::number(i / 85 + 1) + ',' +
                QByteArray::number(i * 0.37 - 1234.5, 'g', 12) + "\r\n";
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    out.close();

    std::vector<double> times;
    int classes = 0;
    for (int run = 0; run < 21; ++run) {
        const auto t0 = Clock::now();
        const usmap::ImportSet set = usmap::readImportFile(path, true);
        const QString preview = set.dataText();
        usmap::commitImport(set, usmap::ClassifyImportData(set, 50, 0x800000, 0x000080));
        times.push_back(ms(Clock::now() - t0));
        classes += gImportClass.back() + static_cast<int>(preview.size() % 2);
    }
    report("import 10000 rows", times, 50);
    return classes > 0 ? 0 : 1;
}
