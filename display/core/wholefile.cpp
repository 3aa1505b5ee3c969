#include "wholefile.h"

#include "prefs.h"

#include <QFile>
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
    if (error)
        *error = f.error() == QFileDevice::NoError ? QStringLiteral("not every byte could be written") : f.errorString();
    f.cancelWriting();
    return false;
}

bool SavePreferencesFile(const QString &path, const PrefsRecord &prefs, QString *error) {
    QByteArray content = prefs.encode();
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) {
        const QByteArray rest = old.readAll();
        if (rest.size() > PrefsRecord::kLength)
            content.append(rest.mid(PrefsRecord::kLength));
    }
    return WriteWholeFile(path, content, error);
}
