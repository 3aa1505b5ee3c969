/*
 * Turns drawing calls into the 16-bit words of a metafile. WmfWriter's methods append records to
 * m_records, and finish() puts the headers in front of a copy of them and the end record behind.
 * WmfMapPainter sits on top: it rounds map geometry to logical units and keeps one current pen,
 * brush and font, replacing one only when its attributes change. Its destructor writes the last
 * delete records, so they reach the file only if the painter is destroyed before finish() is
 * called.
 */
#include "wmfwriter.h"

#include "core/codepage.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace usmap::gis {

namespace {
// Out-of-range values saturate instead of wrapping: 40000 becomes 32767, and -1 is stored as
// 0xFFFF.
uint16_t s16(int v) { return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768, 32767))); }
uint16_t lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
uint16_t hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

void putWords(QByteArray &out, const std::vector<uint16_t> &words) {
    const qsizetype at = out.size();
    out.resize(at + static_cast<qsizetype>(words.size()) * 2);
    // Taken after the resize, which may move the buffer.
    auto *p = reinterpret_cast<uchar *>(out.data() + at);
    for (uint16_t w : words) {
        qToLittleEndian(w, p);
        p += 2;
    }
}
} // namespace

// The upper bound keeps the size within a signed 16-bit word, and the lower one rules out an empty
// or negative picture.
WmfWriter::WmfWriter(int width, int height, int unitsPerInch)
    : m_width(std::clamp(width, 1, kMaxCoordinate)), m_height(std::clamp(height, 1, kMaxCoordinate)),
      m_unitsPerInch(std::clamp(unitsPerInch, 1, 65535)) {}

void WmfWriter::record(uint16_t function, const std::vector<uint16_t> &params) {
    // The size counts words and includes its own two and the function word. One parameter gives 4,
    // so setBkMode(1) stores 4, 0, 0x0102, 1.
    const uint32_t size = 3 + static_cast<uint32_t>(params.size());
    m_records.push_back(lo(size));
    m_records.push_back(hi(size));
    m_records.push_back(function);
    m_records.insert(m_records.end(), params.begin(), params.end());
    m_maxRecord = std::max(m_maxRecord, size);
}

// The file never states slot numbers at creation: a player puts each new object into its lowest
// free slot. This table repeats that rule, so it must be called exactly once per create record, in
// the same order. With slots 0 to 2 taken and 1 deleted, the next object gets 1.
int WmfWriter::takeSlot() {
    auto free = std::find(m_slots.begin(), m_slots.end(), false);
    const int slot = static_cast<int>(free - m_slots.begin());
    if (free == m_slots.end())
        m_slots.push_back(true);
    else
        *free = true;
    m_maxObjects = std::max(m_maxObjects, slot + 1); // players size their object table by it
    return slot;
}

void WmfWriter::setWindow(int x, int y, int width, int height) {
    // Parameters are stored in the reverse of the GDI call's order, so y comes before x;
    // rectangles likewise run bottom, right, top, left.
    record(kSetWindowOrg, {s16(y), s16(x)});
    record(kSetWindowExt, {s16(height), s16(width)});
}
void WmfWriter::setBkMode(uint16_t mode) { record(kSetBkMode, {mode}); }
void WmfWriter::setPolyFillMode(uint16_t mode) { record(kSetPolyFillMode, {mode}); }
void WmfWriter::setTextAlign(uint16_t align) { record(kSetTextAlign, {align}); }
void WmfWriter::setTextColour(PackedColour colour) { record(kSetTextColor, {lo(colour), hi(colour)}); }
void WmfWriter::intersectClipRect(int left, int top, int right, int bottom) {
    record(kIntersectClipRect, {s16(bottom), s16(right), s16(top), s16(left)});
}

int WmfWriter::createBrush(uint16_t style, PackedColour colour, uint16_t hatch) {
    record(kCreateBrushIndirect, {style, lo(colour), hi(colour), hatch});
    return takeSlot();
}

int WmfWriter::createPen(uint16_t style, int width, PackedColour colour) {
    record(kCreatePenIndirect, {style, s16(width), 0, lo(colour), hi(colour)});
    return takeSlot();
}

int WmfWriter::createFont(int emHeight, bool bold, const QString &face) {
    // A negative height asks for the em height, a positive one would mean the cell height. The
    // three zeros are width, escapement and orientation.
    std::vector<uint16_t> p = {s16(-std::abs(emHeight)), 0, 0, 0, static_cast<uint16_t>(bold ? 700 : 400)};
    // Italic, underline, strike-out, character set (ANSI); output and clip precision, quality,
    // pitch and family (all default).
    p.push_back(0);
    p.push_back(0);
    p.push_back(0);
    p.push_back(0);
    // Cutting at 31 bytes leaves room for at least one terminating zero in the 32-byte field.
    QByteArray name = codepage::fromUnicode(face).left(31);
    name.resize(32, '\0');
    // The first byte of a pair goes into the low half, so the little-endian output restores the
    // text order. "Ar" is packed as 0x7241.
    for (int i = 0; i < 32; i += 2)
        p.push_back(static_cast<uint16_t>(static_cast<uchar>(name[i]) | (static_cast<uchar>(name[i + 1]) << 8)));
    record(kCreateFontIndirect, p);
    return takeSlot();
}

void WmfWriter::selectObject(int slot) { record(kSelectObject, {static_cast<uint16_t>(slot)}); }

void WmfWriter::deleteObject(int slot) {
    record(kDeleteObject, {static_cast<uint16_t>(slot)});
    if (slot >= 0 && slot < static_cast<int>(m_slots.size()))
        m_slots[static_cast<size_t>(slot)] = false;
}

void WmfWriter::rectangle(int left, int top, int right, int bottom) {
    record(kRectangle, {s16(bottom), s16(right), s16(top), s16(left)});
}

// The record holds the ring count, then every ring's size, then the points, here with x before y.
// Rings of 4, 0 and 3 points give 2, 4, 3 and 14 coordinates; the empty ring leaves no trace.
void WmfWriter::polyPolygon(const std::vector<std::vector<QPoint>> &rings) {
    std::vector<uint16_t> p;
    // Holds the place of the ring count, known only after the first pass.
    p.push_back(0);
    size_t n = 0;
    for (const auto &r : rings) {
        if (r.empty() || r.size() > 65535 || n == 65535)
            continue;
        p.push_back(static_cast<uint16_t>(r.size()));
        ++n;
    }
    if (n == 0)
        return;
    p[0] = static_cast<uint16_t>(n);
    size_t taken = 0;
    for (const auto &r : rings) {
        // Must skip the same rings as the first pass, otherwise the points no longer match the
        // sizes. Stopping at n repeats the limit of 65535 rings.
        if (r.empty() || r.size() > 65535 || taken == n)
            continue;
        ++taken;
        for (const QPoint &q : r) {
            p.push_back(s16(q.x()));
            p.push_back(s16(q.y()));
        }
    }
    record(kPolyPolygon, p);
}

void WmfWriter::polyline(const std::vector<QPoint> &points) {
    if (points.size() < 2)
        return;
    // Points beyond the first 32767 are dropped.
    const size_t n = std::min<size_t>(points.size(), 32767);
    std::vector<uint16_t> p;
    p.reserve(1 + 2 * n);
    p.push_back(static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) {
        p.push_back(s16(points[i].x()));
        p.push_back(s16(points[i].y()));
    }
    record(kPolyline, p);
}

// The count is in bytes and leaves out the padding of an odd length: "abc" is stored as 3, 0x6261,
// 0x0063, then y and x.
void WmfWriter::textOut(int x, int y, const QByteArray &ansiText) {
    const QByteArray text = ansiText.left(32767);
    std::vector<uint16_t> p;
    p.push_back(static_cast<uint16_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const uchar a = static_cast<uchar>(text[i]);
        const uchar b = i + 1 < text.size() ? static_cast<uchar>(text[i + 1]) : 0;
        p.push_back(static_cast<uint16_t>(a | (b << 8)));
    }
    p.push_back(s16(y));
    p.push_back(s16(x));
    record(kTextOut, p);
}

QByteArray WmfWriter::finish() {
    // Working on a copy keeps the end record out of m_records, so more can be drawn and finish()
    // called again.
    std::vector<uint16_t> records = m_records;
    records.push_back(3);
    records.push_back(0);
    records.push_back(kEof);

    std::vector<uint16_t> placeable = {lo(kPlaceableKey), hi(kPlaceableKey), 0, // key, handle
                                       0, 0, s16(m_width), s16(m_height),      // bounds
                                       static_cast<uint16_t>(m_unitsPerInch), 0, 0};
    // The checksum is the XOR of the ten words before it, so it has to be computed last.
    uint16_t checksum = 0;
    for (uint16_t w : placeable)
        checksum ^= w;
    placeable.push_back(checksum);

    // Counted in words from the metafile header on; the placeable header stays out. With no
    // records drawn it is 9 + 3 = 12.
    const uint32_t total = 9 + static_cast<uint32_t>(records.size());
    const std::vector<uint16_t> header = {1, 9, 0x0300, lo(total), hi(total), static_cast<uint16_t>(m_maxObjects),
                                          lo(m_maxRecord), hi(m_maxRecord), 0};
    QByteArray out;
    out.reserve(static_cast<qsizetype>((placeable.size() + header.size() + records.size()) * 2));
    putWords(out, placeable);
    putWords(out, header);
    putWords(out, records);
    return out;
}

// --- WmfMapPainter ---

namespace {
// Rounded to logical units; repeated points dropped. A ring that keeps fewer than three points
// covers no area and is left out.
std::vector<QPoint> rounded(const QPolygonF &in) {
    std::vector<QPoint> out;
    out.reserve(static_cast<size_t>(in.size()));
    for (const QPointF &p : in) {
        const QPoint q(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
        // Only neighbours are compared, so a ring's closing point survives here. At the same y, x
        // values 10.2, 10.4 and 11 leave 10 and 11.
        if (out.empty() || out.back() != q)
            out.push_back(q);
    }
    return out;
}
} // namespace

// The writer is held by reference and must outlive the painter. Alternate filling is what turns
// inner rings into holes.
WmfMapPainter::WmfMapPainter(WmfWriter &writer) : m_w(writer) {
    m_w.setBkMode(WmfWriter::kTransparent);
    m_w.setPolyFillMode(WmfWriter::kAlternate);
    m_w.setTextAlign(WmfWriter::kAlignCentreBaseline);
}

WmfMapPainter::~WmfMapPainter() {
    for (int slot : {m_penSlot, m_brushSlot, m_fontSlot})
        if (slot >= 0)
            m_w.deleteObject(slot);
}

void WmfMapPainter::usePen(const Pen &pen) {
    // The slot test is needed because the initial m_pen equals a real pen, solid black of width 0.
    if (m_penSlot >= 0 && m_pen == pen)
        return;
    const int slot = m_w.createPen(pen.style, pen.width, pen.colour);
    // The new pen is selected before the old one is deleted, so the selected object is never the
    // one removed. Both exist for a moment, so the new pen always gets a different slot.
    m_w.selectObject(slot);
    if (m_penSlot >= 0)
        m_w.deleteObject(m_penSlot);
    m_penSlot = slot;
    m_pen = pen;
}

void WmfMapPainter::useBrush(const Brush &brush) {
    if (m_brushSlot >= 0 && m_brush == brush)
        return;
    const int slot = m_w.createBrush(brush.style, brush.colour, WmfWriter::kHatchDiagCross);
    m_w.selectObject(slot);
    if (m_brushSlot >= 0)
        m_w.deleteObject(m_brushSlot);
    m_brushSlot = slot;
    m_brush = brush;
}

void WmfMapPainter::fillBackground(const QRectF &device, PackedColour colour) {
    const QRect r = device.toAlignedRect();
    // QRect::right() is the last column inside, while the clip edge is exclusive. A device width
    // of 100 from 0 gives right() 99 and a clip edge of 100.
    m_w.intersectClipRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    usePen({WmfWriter::kPenNull, 0, 0});
    useBrush({WmfWriter::kBrushSolid, colour});
    // Without a pen a rectangle leaves its right and bottom edges out: one unit more covers them.
    m_w.rectangle(r.left(), r.top(), r.right() + 2, r.bottom() + 2);
}

void WmfMapPainter::drawPolygon(const std::vector<QPolygonF> &rings, const FillSymbol &symbol, double penWidth) {
    if (!symbol.filled() && !symbol.outline)
        return;
    std::vector<std::vector<QPoint>> out;
    out.reserve(rings.size());
    for (const QPolygonF &r : rings) {
        std::vector<QPoint> q = rounded(r);
        // The record closes rings by itself, so a square given as five points is stored as four.
        if (q.size() >= 2 && q.front() == q.back())
            q.pop_back();
        if (q.size() >= 3)
            out.push_back(std::move(q));
    }
    if (out.empty())
        return;
    // Width 0 is a line one pixel wide at any scale. Widths up to 1 map to it, and 2.6 becomes 3.
    if (symbol.outline)
        usePen({WmfWriter::kPenSolid, penWidth <= 1 ? 0 : static_cast<int>(std::lround(penWidth)), symbol.outlineColour});
    else
        usePen({WmfWriter::kPenNull, 0, 0});
    if (!symbol.filled())
        useBrush({WmfWriter::kBrushNull, 0});
    else
        useBrush({symbol.hatched() ? WmfWriter::kBrushHatched : WmfWriter::kBrushSolid, symbol.colour});
    m_w.polyPolygon(out);
}

void WmfMapPainter::drawPolyline(const QPolygonF &line, PackedColour colour, double penWidth) {
    const std::vector<QPoint> q = rounded(line);
    if (q.size() < 2)
        return;
    usePen({WmfWriter::kPenSolid, penWidth <= 1 ? 0 : static_cast<int>(std::lround(penWidth)), colour});
    m_w.polyline(q);
}

void WmfMapPainter::drawText(const QPointF &baselineCentre, const QString &text, const TextSymbol &symbol, double emHeight) {
    // A height of 0 would ask for the default font size, so 0.3 is raised to 1.
    const int height = std::max(1, static_cast<int>(std::lround(emHeight)));
    if (m_fontSlot < 0 || height != m_fontHeight || symbol.bold != m_fontBold || symbol.font != m_fontFace) {
        const int slot = m_w.createFont(height, symbol.bold, symbol.font);
        m_w.selectObject(slot);
        if (m_fontSlot >= 0)
            m_w.deleteObject(m_fontSlot);
        m_fontSlot = slot;
        m_fontHeight = height;
        m_fontBold = symbol.bold;
        m_fontFace = symbol.font;
    }
    // The flag is needed because 0 is a valid colour and cannot mark the colour as not yet
    // written.
    if (!m_textColourSet || m_textColour != symbol.colour) {
        m_w.setTextColour(symbol.colour);
        m_textColour = symbol.colour;
        m_textColourSet = true;
    }
    m_w.textOut(static_cast<int>(std::lround(baselineCentre.x())), static_cast<int>(std::lround(baselineCentre.y())),
                codepage::fromUnicode(text));
}

} // namespace usmap::gis
