#pragma once
// Files the user saves are written whole or not at all: the bytes go to a temporary file beside
// the target, which replaces it only when every byte was written. The file is opened
// unbuffered so that a short write (a full disk, a file-size limit) is seen at once; a buffered
// QSaveFile can report such a write as a success and commit a truncated file.

#include <QByteArray>
#include <QString>

// False with the reason in *error when the file could not be written; the old file is then
// unchanged.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);
