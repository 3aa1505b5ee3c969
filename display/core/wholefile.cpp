/*
 * Writes a byte array through a QSaveFile, continuing after partial writes, and commits only once
 * the size matches.
 */
#include "wholefile.h"

#include <QSaveFile>

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 done = 0;
    while (ok && done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += n;
    }
    if (ok && f.size() != bytes.size())
        ok = false;
    if (ok && f.commit())
        return true;
    // A size mismatch sets no error on f, so it gets a text of its own.
    if (error)
        *error = f.error() == QFileDevice::NoError ? QStringLiteral("not every byte could be written") : f.errorString();
    f.cancelWriting();
    return false;
}
