#include "printjob.h"

#include "outputcommands.h"
#include "messages.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A PDF as its writer ends it: the header, and a trailer whose cross-reference pointer and end
// marker close the file. A write that stopped part-way lacks the end.
bool isCompletePdf(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16)
        return false;
    if (!f.read(5).startsWith("%PDF-"))
        return false;
    const qint64 tail = qMin<qint64>(f.size(), 1024);
    if (!f.seek(f.size() - tail))
        return false;
    const QByteArray end = f.read(tail);
    return end.contains("startxref") && end.trimmed().endsWith("%%EOF");
}

// Every byte on the disk before the file takes the old one's name.
bool syncFile(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void syncFolder(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// The permissions the file would have had: those of the file it replaces, else the usual ones.
void givePermissions(const QString &temporary, const QString &target) {
    struct stat old {};
    mode_t mode;
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    (void)::chmod(QFile::encodeName(temporary).constData(), mode);
}

} // namespace

PdfPrintGuard::PdfPrintGuard(QPagedPaintDevice &device) {
    auto *printer = dynamic_cast<QPrinter *>(&device);
    if (!printer || printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
        return;
    m_printer = printer;
    m_target = printer->outputFileName();
    const QFileInfo info(m_target);
    // Hidden, beside the target (so that putting it in place is a rename on one disk), and ending
    // in ".pdf" so that the printer keeps writing PDF.
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX.pdf"));
    temporary.setAutoRemove(false);
    if (!temporary.open()) {
        m_setupError = QStringLiteral("the PDF file \"%1\" cannot be written: %2").arg(m_target, temporary.errorString());
        return;
    }
    m_temporary = temporary.fileName();
    temporary.close();
    printer->setOutputFileName(m_temporary);
}

PdfPrintGuard::~PdfPrintGuard() {
    if (m_printer)
        m_printer->setOutputFileName(m_target);
    if (!m_done && !m_temporary.isEmpty())
        QFile::remove(m_temporary);
    // Once a write of Qt's PDF engine has failed, that printer writes nothing more (its stream
    // keeps the error), so the next print gets a new printer with the same settings.
    if (m_printer && !m_done && m_printer == &ProgramPrinter())
        RenewProgramPrinter();
}

bool PdfPrintGuard::ready(QString *error) const {
    if (m_setupError.isEmpty())
        return true;
    if (error)
        *error = m_setupError;
    return false;
}

QString PdfPrintGuard::stoppedBecause(const QString &why) const {
    if (m_target.isEmpty())
        return why;
    return QStringLiteral("the PDF file \"%1\" could not be written: %2 (is the disk full?)").arg(m_target, why);
}

bool PdfPrintGuard::commit(bool painterEnded, QString *error) {
    auto fail = [&](const QString &why) {
        if (error)
            *error = m_target.isEmpty() ? why : QStringLiteral("the PDF file \"%1\" could not be written: %2").arg(m_target, why);
        if (!m_temporary.isEmpty())
            QFile::remove(m_temporary);
        m_temporary.clear();
        return false;
    };
    if (!m_setupError.isEmpty()) {
        if (error)
            *error = m_setupError;
        return false;
    }
    if (!painterEnded)
        return fail(QStringLiteral("the printer did not finish the job"));
    if (!m_printer)
        return true;
    m_printer->setOutputFileName(m_target);
    if (!isCompletePdf(m_temporary))
        return fail(QStringLiteral("the printout was cut short (is the disk full?)"));
    if (!syncFile(m_temporary))
        return fail(systemError());
    givePermissions(m_temporary, m_target);
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(systemError());
    syncFolder(QFileInfo(m_target).absolutePath());
    m_temporary.clear();
    m_done = true;
    return true;
}

bool PrintPictureOn(QPagedPaintDevice &device, const QPixmap &picture, const QString &activity) {
    PdfPrintGuard pdf(device);
    QString why;
    if (!pdf.ready(&why)) {
        ShowError(ErrorWhile(why, activity));
        return false;
    }
    QPainter p;
    if (!p.begin(&device)) {
        ShowError(ErrorWhile(QStringLiteral("the printer could not be started"), activity));
        return false;
    }
    const QRect page = p.viewport();
    const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(page.topLeft(), fitted), picture);
    if (!pdf.commit(p.end(), &why)) {
        ShowError(ErrorWhile(why, activity));
        return false;
    }
    return true;
}
