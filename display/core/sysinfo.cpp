/*
 * Collects system, processor, Qt and program version strings into one text, one line per item,
 * with no newline after the last.
 */
#include "sysinfo.h"

#include "startup.h"

#include <QStringList>
#include <QSysInfo>
#include <QThread>

namespace sysinfo {
QString Summary() {
    QStringList lines;
    lines << QStringLiteral("Operating system: ") + QSysInfo::prettyProductName();
    lines << QStringLiteral("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    lines << QStringLiteral("Processor: %1, %2 threads").arg(QSysInfo::currentCpuArchitecture()).arg(QThread::idealThreadCount());
    // qVersion() names the Qt library loaded at run time, not the one compiled against.
    lines << QStringLiteral("Qt: ") + QLatin1String(qVersion());
    lines << QStringLiteral("Program: Tallyscope for Windows") + startup::VersionSuffix();
    return lines.join(QLatin1Char('\n'));
}
} // namespace sysinfo
