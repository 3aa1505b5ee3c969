/*
 * Builds text, bitmap and sound files in memory and writes them into the house and senate folders
 * of a data set. A picture is made by asking one scene function for the colour of each pixel; a
 * sound is a computed wave behind a hand-written header. writeAttachments ties these together for
 * Congress 103: pictures and sounds are written again on each run, while texts go through
 * writeTextOnce. The two folders must exist before it is called, since nothing here creates them.
 */
#include "sampleattachments.h"

#include "codepage.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <stdexcept>

namespace samplegen {

namespace {

// Low byte first, as bitmap and wave files need on any machine. A negative sample keeps its two's
// complement bits: -2 becomes FE FF.
void put16(QByteArray &b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray &b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Replaces an existing file. A failed open or a short write throws, which ends the run rather than
// leaving a cut file unnoticed.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// ---------------------------------------------------------------------------------------------
// Pictures: a colour per pixel from plain shapes, all in integers.

struct Rgb {
    int r, g, b;
};

// Integer division drops the fraction, so t = 0 gives exactly a and t = of gives exactly b. The
// value of t is not limited here; of must not be 0.
Rgb mixColours(Rgb a, Rgb b, int t, int of) { // t/of of the way from a to b
    return {a.r + (b.r - a.r) * t / of, a.g + (b.g - a.g) * t / of, a.b + (b.b - a.b) * t / of};
}
// The left and top edges belong to the rectangle, the right and bottom ones do not, so neighbours
// that share an edge value neither overlap nor leave a gap.
bool inRect(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }
bool inCircle(int x, int y, int cx, int cy, int radius) {
    const long dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= static_cast<long>(radius) * radius;
}
// Inside the triangle (x1,y1) (x2,y2) (x3,y3), by the signs of the three edge functions.
bool inTriangle(int x, int y, int x1, int y1, int x2, int y2, int x3, int y3) {
    // Each value is a cross product that tells on which side of one edge the point lies; the
    // products are taken in long.
    const long d1 = static_cast<long>(x - x2) * (y1 - y2) - static_cast<long>(x1 - x2) * (y - y2);
    const long d2 = static_cast<long>(x - x3) * (y2 - y3) - static_cast<long>(x2 - x3) * (y - y3);
    const long d3 = static_cast<long>(x - x1) * (y3 - y1) - static_cast<long>(x3 - x1) * (y - y1);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean outside. A point on an edge gives 0, which is neither sign, so edges count
    // as inside, and the corners may be listed in either direction.
    return !(neg && pos);
}

// Scene 0: a domed hall on a lawn under a sky (the House). Coordinates in thousandths of the size.
Rgb hall(int x, int y, int w, int h) {
    // The tests below run from front to back and the first match decides the colour, so moving one
    // changes what covers what. Lawn and sky come last because they fill whatever is left.
    const int u = x * 1000 / w, v = y * 1000 / h;
    const Rgb stone{236, 232, 220}, shade{196, 190, 176};
    if (inRect(u, v, 497, 120, 503, 260))
        return {60, 60, 60}; // mast
    // Stripes 8 thousandths high: v 120 to 127 gives 0 and red, 128 to 135 gives 1 and white, five
    // stripes down to 160.
    if (inRect(u, v, 503, 120, 560, 160))
        return (v - 120) / 8 % 2 ? Rgb{255, 255, 255} : Rgb{178, 34, 52}; // pennant
    // Tested in pixels, not thousandths, so the dome stays round when width and height differ: at
    // 480 by 320 the centre is (240, 128) and the radius 48. The shading goes at most half way, as
    // u is about 100 from the middle at the rim.
    if (inCircle(x, y, w / 2, h * 400 / 1000, w / 10) && v <= 400)
        return mixColours(stone, shade, std::abs(u - 500), 200); // dome
    if (inRect(u, v, 400, 400, 600, 470))
        return (u / 25) % 2 ? stone : shade; // drum with its windows
    if (inTriangle(u, v, 250, 470, 750, 470, 500, 400))
        return stone; // pediment
    if (inRect(u, v, 150, 470, 850, 500))
        return shade; // cornice
    // A pattern repeated every 50 thousandths: 18 of shade, then 32 of stone, 14 times across the
    // 700 of the front.
    if (inRect(u, v, 150, 500, 850, 740))
        return (u - 150) % 50 < 18 ? shade : stone; // columns
    if (inRect(u, v, 100, 740, 900, 790))
        return mixColours(stone, shade, (v - 740), 50); // steps
    if (v >= 740)
        return mixColours({92, 160, 72}, {54, 110, 44}, v - 740, 260); // lawn
    return mixColours({120, 170, 230}, {214, 232, 250}, v, 740); // sky
}

// Scene 1: two bars of a vote, Yea and Nay, on a ruled chart.
Rgb bars(int x, int y, int w, int h) {
    const int u = x * 1000 / w, v = y * 1000 / h;
    if (inRect(u, v, 100, 100, 110, 900) || inRect(u, v, 100, 890, 920, 900))
        return {40, 40, 40}; // axes
    // The first 20 thousandths at the left and at the top take the darker green, which makes a
    // border on those two sides.
    if (inRect(u, v, 220, 300, 460, 890))
        return u < 240 || v < 320 ? Rgb{20, 120, 40} : Rgb{46, 170, 70}; // Yea
    if (inRect(u, v, 580, 420, 820, 890))
        return u < 600 || v < 440 ? Rgb{150, 20, 20} : Rgb{210, 52, 52}; // Nay
    // A rule begins at every hundred from 100 to 800. In a picture 200 pixels high v moves in
    // steps of 5, so a band of 4 is one row of pixels.
    if (u > 110 && v >= 100 && v < 890 && (v - 100) % 100 < 4)
        return {205, 205, 215}; // rules
    return {248, 248, 242};
}

// Scene 2: a ballot box with a paper going in.
Rgb ballotBox(int x, int y, int w, int h) {
    const int u = x * 1000 / w, v = y * 1000 / h;
    // The slot is tested before the paper, which reaches down to v = 400, so the paper's lower end
    // disappears into it.
    if (inRect(u, v, 420, 380, 580, 420))
        return {30, 30, 30}; // slot
    // Two triangles that share the edge from (440, 400) to (520, 120) make up the four-cornered
    // sheet.
    if (inTriangle(u, v, 440, 400, 560, 400, 520, 120) || inTriangle(u, v, 440, 400, 520, 120, 430, 140))
        return {255, 255, 255}; // paper
    if (inRect(u, v, 200, 350, 800, 900))
        return v < 450 ? Rgb{70, 90, 150} : Rgb{90, 115, 185}; // box
    return mixColours({250, 240, 210}, {230, 210, 170}, v, 1000);
}

// Scene 3: the seats of a chamber in rings, one side of the aisle blue, the other red.
Rgb chamberRings(int x, int y, int w, int h) {
    // Rings are measured in pixels from a centre near the bottom. At 400 by 260 the centre is
    // (200, 234) and the unit 26, so ring 3 runs from 78 to 93 and ring 7 from 182 to 197.
    const long cx = w / 2, cy = h * 9 / 10;
    const long dx = x - cx, dy = y - cy;
    const long d2 = dx * dx + dy * dy;
    const long unit = h / 10;
    if (y <= cy) {
        for (long ring = 3; ring <= 7; ++ring) {
            const long inner = ring * unit, outer = inner + unit * 6 / 10;
            if (d2 >= inner * inner && d2 <= outer * outer) {
                const bool aisle = dx > -unit / 4 && dx < unit / 4;
                // A pixel in the aisle leaves the loop and takes the background, since it lies too
                // far out for the rostrum's radius of two units.
                if (aisle)
                    break;
                return dx < 0 ? Rgb{40, 80, 190} : Rgb{200, 45, 45};
            }
        }
        if (d2 <= 2 * unit * 2 * unit)
            return {120, 84, 50}; // the rostrum
    }
    return mixColours({244, 238, 226}, {214, 204, 186}, y, h);
}

// ---------------------------------------------------------------------------------------------
// Texts: written as Unicode here, stored in 1252 (é, ’ and — have bytes there), lines ended by
// CR LF.

QByteArray ansiText(const QStringList &lines) {
    // Empty entries become blank lines, and the last line gets its line end too.
    return codepage::fromUnicode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray houseText() {
    return ansiText({
        QStringLiteral("The 103rd House of Representatives, 1993\u20141995"),
        QString(),
        QStringLiteral("This is the House\u2019s own text attachment in the sample data set. It opens from the "
                       "list window\u2019s Options menu when this one House is searched."),
        QString(),
        QStringLiteral("The sample is generated: legislators, roll calls and votes follow a two-dimensional "
                       "spatial model with party clusters \u2014 not the record of any real session."),
        QString(),
        QStringLiteral("Edit this text and save it: a new run of makesample keeps an edited text. "
                       "Caf\u00e9, r\u00e9sum\u00e9 and d\u00e9j\u00e0 vu are stored in the Windows code page."),
    });
}

QByteArray houseRollCallText() {
    return ansiText({
        QStringLiteral("Roll call 1 of the 103rd House"),
        QString(),
        QStringLiteral("The first roll call of the session: the picture shows its Yea and Nay bars, and the "
                       "sound attachment plays a short tone."),
        QStringLiteral("Notes typed here are saved beside the roll-call files \u2014 open them again from the "
                       "ideological map\u2019s Options menu."),
    });
}

QByteArray houseLongText() {
    QStringList lines{QStringLiteral("Roll call 2 of the 103rd House: a long note"), QString()};
    const QString paragraphs[] = {
        QStringLiteral("A text of more than 800 characters is shown in the box with a scroll bar. This one "
                       "runs to several paragraphs, so the bar is needed to read it to the end."),
        QStringLiteral("The debate on the measure took two days. Members on both sides of the aisle "
                       "spoke \u2014 some for the committee\u2019s text, some for the amendments offered "
                       "from the floor."),
        QStringLiteral("The vote followed the party lines of the day, with a few members crossing them: "
                       "the cutting line on the ideological map shows where the two sides met."),
        QStringLiteral("A r\u00e9sum\u00e9 of the amendments: the first narrowed the measure\u2019s scope, "
                       "the second moved its start by a year, the third \u2014 withdrawn \u2014 would have "
                       "asked for a report to the House each session."),
        QStringLiteral("These notes are sample text of the generated data set. Edit them and save them: "
                       "a new run of makesample leaves an edited text as it is."),
    };
    for (const QString &p : paragraphs) {
        lines << p << QString();
    }
    // The loop puts a blank line after each paragraph; the one after the last is taken off again.
    lines.removeLast();
    return ansiText(lines);
}

QByteArray senateText() {
    return ansiText({
        QStringLiteral("The 103rd Senate, 1993\u20141995"),
        QString(),
        QStringLiteral("The Senate\u2019s own text attachment in the sample data set, read from the Senate "
                       "directory under the name with \u201cs\u201d after the Congress number."),
        QStringLiteral("Caf\u00e9 society aside, the chamber\u2019s roll calls are generated \u2014 like the House\u2019s."),
    });
}

QByteArray senateRollCallText() {
    return ansiText({
        QStringLiteral("Roll call 1 of the 103rd Senate"),
        QString(),
        QStringLiteral("Its picture shows the chamber\u2019s seats in rings \u2014 one side of the aisle "
                       "blue, the other red \u2014 and its sound is a short tone."),
    });
}

void writeTextOnce(const QString &path, const QByteArray &bytes) {
    // The test is for existence alone, so a changed text in this code does not reach a data set
    // that already has the file until that file is deleted.
    if (!QFile::exists(path))
        writeFile(path, bytes);
}

} // namespace

QByteArray sampleBitmap(int width, int height, int scene) {
    // Bitmap rows are filled up to a multiple of 4 bytes. A width of 5 needs 15 bytes and gets (15
    // + 3) / 4 * 4 = 16; a width of 300 needs 900 and gets no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(height);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(54 + imageBytes));
    b += "BM";
    // The whole file: 14 bytes of file header, 40 of picture header and the rows. A picture of 480
    // by 320 gives 460854.
    put32(b, 54 + imageBytes);
    put32(b, 0);
    put32(b, 54); // pixels follow the two headers
    put32(b, 40); // BITMAPINFOHEADER
    put32(b, static_cast<uint32_t>(width));
    put32(b, static_cast<uint32_t>(height)); // positive: bottom row first
    put16(b, 1);
    put16(b, 24);
    put32(b, 0); // no compression
    put32(b, imageBytes);
    put32(b, 2835); // 72 dots an inch
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // Runs upward from the last row to match the positive height in the header; the scene
    // functions count y from the top.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Rgb c;
            switch (scene) {
            case 1:
                c = bars(x, y, width, height);
                break;
            case 2:
                c = ballotBox(x, y, width, height);
                break;
            case 3:
                c = chamberRings(x, y, width, height);
                break;
            // Any scene number other than 1, 2 or 3 draws the hall.
            default:
                c = hall(x, y, width, height);
                break;
            }
            // The format stores blue, green, red in that order.
            b.append(static_cast<char>(std::clamp(c.b, 0, 255)));
            b.append(static_cast<char>(std::clamp(c.g, 0, 255)));
            b.append(static_cast<char>(std::clamp(c.r, 0, 255)));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            b.append('\0');
    }
    return b;
}

QByteArray sampleSound(int milliseconds, int frequencyHz) {
    constexpr uint32_t kRate = 22050;
    // The product is taken in 32 bits before the division, which holds up to 194783 ms. 1500 ms
    // gives 33075 frames.
    const uint32_t frames = kRate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t fade = kRate / 50; // 20 ms in and out, so the tone starts and ends without a click
    QByteArray b;
    b += "RIFF";
    // The size leaves out the first 8 bytes of the file: the header is 44 bytes, so 36 remain,
    // plus two bytes a frame.
    put32(b, 36 + frames * 2);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, frames * 2);
    // A triangle wave from a 32-bit phase accumulator; the second half a fifth higher.
    uint32_t phase = 0;
    for (uint32_t i = 0; i < frames; ++i) {
        const uint32_t hz = i < frames / 2 ? static_cast<uint32_t>(frequencyHz) : static_cast<uint32_t>(frequencyHz) * 3 / 2;
        // One wave is a full turn of the 32-bit phase, which wraps by itself. 440 Hz adds 85704562
        // a frame, about 50 frames a wave. The phase is not reset when the pitch changes, so the
        // wave has no jump there.
        phase += static_cast<uint32_t>((static_cast<uint64_t>(hz) << 32) / kRate);
        const int32_t t = static_cast<int32_t>(phase >> 16); // 0..65535
        // Rises from -32768 to 32766 in the first half of the turn and falls back in the second.
        int32_t v = t < 32768 ? t * 2 - 32768 : (65535 - t) * 2 - 32768;
        // The distance to the nearer end, limited to the fade length, so the first and last
        // samples are 0.
        const uint32_t edge = std::min({i, frames - 1 - i, fade});
        // Scales the peak to about 9000 and then by edge / fade. The 64-bit signed type matters: a
        // 32-bit value divided by the unsigned fade would lose its sign.
        v = static_cast<int32_t>(static_cast<int64_t>(v) * 9000 / 32768 * static_cast<int64_t>(edge) / fade);
        put16(b, v);
    }
    return b;
}

void writeAttachments(const QString &root, const std::vector<int> &houses, const std::vector<int> &senates) {
    const auto has = [](const std::vector<int> &v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    // Nothing is written for a chamber whose list lacks 103, and its folder is not touched.
    if (has(houses, 103)) {
        const QString d = root + QStringLiteral("/house/");
        writeTextOnce(d + "103.txt", houseText());
        writeFile(d + "103.bmp", sampleBitmap(480, 320, 0));
        writeFile(d + "103.wav", sampleSound(1500, 440));
        writeTextOnce(d + "103_1.txt", houseRollCallText());
        writeFile(d + "103_1.bmp", sampleBitmap(300, 200, 1));
        writeFile(d + "103_1.wav", sampleSound(1000, 523));
        writeTextOnce(d + "103_2.txt", houseLongText());
        writeFile(d + "103_3.bmp", sampleBitmap(160, 120, 2));
    }
    if (has(senates, 103)) {
        const QString d = root + QStringLiteral("/senate/");
        writeTextOnce(d + "103s.txt", senateText());
        writeTextOnce(d + "103_1s.txt", senateRollCallText());
        writeFile(d + "103_1s.bmp", sampleBitmap(400, 260, 3));
        writeFile(d + "103_1s.wav", sampleSound(2000, 392));
    }
}

} // namespace samplegen
