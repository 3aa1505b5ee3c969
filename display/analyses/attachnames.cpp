/*
 * Turns an attachment's owner and medium into its file path, its title and the frame caption. The
 * path and the caption both branch on kind: 2 brings in the roll call number, and any other value
 * is treated as the Congress's own attachment.
 */
#include "attachnames.h"

#include "dataset.h"

namespace attach {

namespace {
QString extension(Medium medium) {
    switch (medium) {
    case Medium::Text:
        return QStringLiteral(".txt");
    case Medium::Picture:
        return QStringLiteral(".bmp");
    case Medium::Sound:
        // Sound leaves the switch for the return below it, so a value outside the enum also gets
        // the sound's extension and each path returns something.
        break;
    }
    return QStringLiteral(".wav");
}
} // namespace

QString fileName(const Owner &owner, Medium medium) {
    return owner.kind == 2 ? dataset::rollCallFile(owner.congress, owner.rollCall, owner.isHouse, extension(medium))
                           : dataset::congressFile(owner.congress, owner.isHouse, extension(medium));
}

QString title(Medium medium) {
    switch (medium) {
    case Medium::Text:
        return QStringLiteral("Text Attachment");
    case Medium::Picture:
        return QStringLiteral("Picture Attachment");
    case Medium::Sound:
        break;
    }
    return QStringLiteral("Audio Attachment");
}

QString caption(const Owner &owner, Medium medium) {
    QString c = title(medium) + QStringLiteral(" - ") + (owner.isHouse ? QStringLiteral("House #") : QStringLiteral("Senate #")) +
                QString::number(owner.congress);
    if (owner.kind == 2)
        c += QStringLiteral(" Roll Call #") + QString::number(owner.rollCall);
    return c;
}

} // namespace attach
