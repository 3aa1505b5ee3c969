#include "attachplayback.h"

#include <cmath>

namespace attach {

double roundHalfEven(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1;
}

QString secondsText(double milliseconds) {
    // Two decimals of the value in seconds, from an exact count of hundredths so that 1.125
    // does not depend on how the binary fraction happens to fall.
    const double hundredths = std::floor(milliseconds / 10.0 + 0.5 + 1e-9);
    const long long h = static_cast<long long>(hundredths);
    return QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
}

PlaybackFigures playbackFigures(double elapsedMs, double lengthMs) {
    PlaybackFigures f;
    if (!(lengthMs > 0))
        return f;
    double p = roundHalfEven(elapsedMs / lengthMs * 100.0);
    if (p > kPositionBarMax)
        p = kPositionBarMax;
    if (p < 0)
        p = 0;
    f.changed = true;
    f.percent = static_cast<int>(p);
    f.current = secondsText(f.percent / 100.0 * lengthMs); // p / 100000 x L seconds
    return f;
}

} // namespace attach
