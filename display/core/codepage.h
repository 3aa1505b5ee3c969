#pragma once
// The data set stores its fixed texts in the Windows ANSI code page (1252). We keep the raw bytes
// in records (listings copy them unchanged) and decode only for display.

#include <QByteArray>
#include <QString>

namespace codepage {

// Windows-1252 bytes to Unicode. Bytes undefined in 1252 map to U+FFFD.
QString toUnicode(const QByteArray &ansi);

// Unicode to Windows-1252; characters without a 1252 form become '?'.
QByteArray fromUnicode(const QString &text);

} // namespace codepage
