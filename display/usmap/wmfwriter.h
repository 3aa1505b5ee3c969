#pragma once
// A writer of placeable Windows metafiles (the 16-bit ".wmf" format): the 22-byte placeable
// header with its checksum, the metafile header, and the records the map control draws with
// (brushes, pens and a font as objects, polygons with holes, lines, text, a clip rectangle).
// Coordinates are 16-bit logical units; the picture spans (0, 0) to (width, height) of them,
// `unitsPerInch` of them to the inch.
//
// WmfMapPainter is the map control's metafile back end over it (mappainter.h).

#include "mappainter.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace usmap::gis {

class WmfWriter {
public:
    // Record functions, brush, pen and text constants of the format.
    enum : uint16_t {
        kEof = 0x0000,
        kSetBkMode = 0x0102,
        kSetPolyFillMode = 0x0106,
        kSelectObject = 0x012D,
        kSetTextAlign = 0x012E,
        kDeleteObject = 0x01F0,
        kSetTextColor = 0x0209,
        kSetWindowOrg = 0x020B,
        kSetWindowExt = 0x020C,
        kCreatePenIndirect = 0x02FA,
        kCreateFontIndirect = 0x02FB,
        kCreateBrushIndirect = 0x02FC,
        kPolyline = 0x0325,
        kIntersectClipRect = 0x0416,
        kRectangle = 0x041B,
        kTextOut = 0x0521,
        kPolyPolygon = 0x0538,
    };
    enum : uint16_t { kBrushSolid = 0, kBrushNull = 1, kBrushHatched = 2, kHatchDiagCross = 5 };
    enum : uint16_t { kPenSolid = 0, kPenNull = 5 };
    enum : uint16_t { kTransparent = 1, kAlternate = 1, kAlignCentreBaseline = 6 | 24 };
    static constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
    static constexpr int kMaxCoordinate = 32767;

    WmfWriter(int width, int height, int unitsPerInch);

    void setWindow(int x, int y, int width, int height);
    void setBkMode(uint16_t mode);
    void setPolyFillMode(uint16_t mode);
    void setTextAlign(uint16_t align);
    void setTextColour(PackedColour colour);
    void intersectClipRect(int left, int top, int right, int bottom);
    // Objects go into the lowest free slot of the object table; the slot is returned.
    int createBrush(uint16_t style, PackedColour colour, uint16_t hatch);
    int createPen(uint16_t style, int width, PackedColour colour);
    int createFont(int emHeight, bool bold, const QString &face);
    void selectObject(int slot);
    void deleteObject(int slot);
    void rectangle(int left, int top, int right, int bottom);
    // Rings of up to 65535 points each (coordinates clamped to 16 bits).
    void polyPolygon(const std::vector<std::vector<QPoint>> &rings);
    void polyline(const std::vector<QPoint> &points);
    void textOut(int x, int y, const QByteArray &ansiText);

    // The whole file: the headers and every record written so far, then the end record.
    QByteArray finish();

private:
    void record(uint16_t function, const std::vector<uint16_t> &params);
    int takeSlot();

    int m_width, m_height, m_unitsPerInch;
    std::vector<uint16_t> m_records;
    uint32_t m_maxRecord = 3; // the end record
    std::vector<bool> m_slots;
    int m_maxObjects = 0;
};

// The map control's drawing calls as metafile records. Device units are the metafile's logical
// units; points are rounded to them, and a run of points falling on one unit is written once.
class WmfMapPainter : public MapPainter {
public:
    explicit WmfMapPainter(WmfWriter &writer);
    ~WmfMapPainter() override;
    void fillBackground(const QRectF &device, PackedColour colour) override;
    void drawPolygon(const std::vector<QPolygonF> &rings, const FillSymbol &symbol, double penWidth) override;
    void drawPolyline(const QPolygonF &line, PackedColour colour, double penWidth) override;
    void drawText(const QPointF &baselineCentre, const QString &text, const TextSymbol &symbol, double emHeight) override;

private:
    struct Pen {
        uint16_t style;
        int width;
        PackedColour colour;
        bool operator==(const Pen &o) const { return style == o.style && width == o.width && colour == o.colour; }
    };
    struct Brush {
        uint16_t style;
        PackedColour colour;
        bool operator==(const Brush &o) const { return style == o.style && colour == o.colour; }
    };
    void usePen(const Pen &pen);
    void useBrush(const Brush &brush);

    WmfWriter &m_w;
    int m_penSlot = -1, m_brushSlot = -1, m_fontSlot = -1;
    Pen m_pen{};
    Brush m_brush{};
    int m_fontHeight = 0;
    bool m_fontBold = false;
    QString m_fontFace;
    PackedColour m_textColour = 0;
    bool m_textColourSet = false;
};

} // namespace usmap::gis
