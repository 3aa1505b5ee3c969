#include "codepage.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace {

// iconv descriptors are not thread-safe; the display program is single-threaded, but tests and
// tools may call from several threads, so each conversion takes the lock.
struct Converter {
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    std::mutex lock;
    Converter(const char *to, const char *from) { cd = iconv_open(to, from); }
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

Converter &decoder() {
    static Converter c("UTF-8", "WINDOWS-1252");
    return c;
}

Converter &encoder() {
    static Converter c("WINDOWS-1252", "UTF-8");
    return c;
}

// Runs iconv over the input; an unconvertible or invalid sequence is replaced by `replacement`
// and one input unit (`skip` bytes for the decoder, one UTF-8 character for the encoder) is skipped.
QByteArray convert(Converter &c, const QByteArray &in, const QByteArray &replacement, bool utf8Input) {
    QByteArray out;
    if (!c.ok())
        return in;
    std::lock_guard<std::mutex> guard(c.lock);
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 4 + 16);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char *dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    while (srcLeft > 0) {
        size_t r = iconv(c.cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            const qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = static_cast<size_t>(out.size() - used);
            continue;
        }
        // EILSEQ or EINVAL: replace one input character.
        size_t skip = 1;
        if (utf8Input) {
            const unsigned char lead = static_cast<unsigned char>(*src);
            skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (skip > srcLeft)
                skip = srcLeft;
        }
        src += skip;
        srcLeft -= skip;
        if (dstLeft < static_cast<size_t>(replacement.size())) {
            const qsizetype used = dst - out.data();
            out.resize(out.size() * 2 + replacement.size());
            dst = out.data() + used;
            dstLeft = static_cast<size_t>(out.size() - used);
        }
        memcpy(dst, replacement.constData(), static_cast<size_t>(replacement.size()));
        dst += replacement.size();
        dstLeft -= static_cast<size_t>(replacement.size());
    }
    out.resize(dst - out.data());
    return out;
}

} // namespace

namespace codepage {

QString toUnicode(const QByteArray &ansi) {
    return QString::fromUtf8(convert(decoder(), ansi, QByteArray("\xEF\xBF\xBD"), false));
}

QByteArray fromUnicode(const QString &text) {
    return convert(encoder(), text.toUtf8(), QByteArray("?"), true);
}

} // namespace codepage
