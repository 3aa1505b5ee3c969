#pragma once
// A short summary of the system the program runs on, which the About box shows in place of a
// system-information tool.

#include <QString>

namespace sysinfo {
// Lines "Operating system: ...", "Kernel: ...", "Processor: ...", "Qt: ...", "Program: ...".
QString Summary();
} // namespace sysinfo
