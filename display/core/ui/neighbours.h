#pragma once
// Windows of subsystems that the core, the search and the ideological map reach only through a
// narrow interface: the geographic map (frmUSMap and its controls, the import window), the
// analyses (rating, tracking) and the attachment viewer. Each such subsystem registers its
// implementation at start-up; until it does, the accessor returns nullptr and the caller tells the
// user that the display is not available (see NotAvailable()).

#include <QByteArray>
#include <QPoint>
#include <QRgb>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace neighbours {

// The self-drawn geographic map's drawing surface, as the find window uses it.
class MapSurface {
public:
    virtual ~MapSurface() = default;
    // Scale in map coordinates (the height may be negative).
    virtual double scaleLeft() const = 0;
    virtual double scaleTop() const = 0;
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // The RGB colour at a map point, or -1 outside the drawing.
    virtual long colourAt(double x, double y) const = 0;
    virtual QRgb foreColour() const = 0; // colour of the area borders
    // Fills from (x, y) up to the border colour with `fill`.
    virtual void floodFill(double x, double y, QRgb border, QRgb fill) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, QRgb colour) = 0;
    virtual void refresh() = 0;
};

// The GIS map's layers as the find window searches them.
class GisSearch {
public:
    virtual ~GisSearch() = default;
    // Searches layer "STATES" or "cd104" with an expression such as STATE_FIPS = '06' and returns
    // the number of records found, in the layer's order.
    virtual int search(const QString &layer, const QString &expression) = 0;
    // Flashes the shape of found record `index` (from 0) of the last search, passing `times` to
    // the map control's flash.
    virtual void flashShape(int index, int times) = 0;
};

class GeographicMap {
public:
    virtual ~GeographicMap() = default;
    virtual void show() = 0;         // loads if needed; the load draws the roll call at gCurSel
    virtual void close() = 0;        // nothing when not open
    virtual bool isLoaded() const = 0;
    virtual QSize frameSize() const = 0; // outer size in pixels
    virtual void move(const QPoint &topLeft) = 0;
    // Puts the window's frame at the bottom right corner of the screen's available area, once more
    // when the window manager has framed it (frameSize() is only the client's size until then).
    virtual void placeAtBottomRight(const QRect &area) {
        const QSize f = frameSize();
        move(QPoint(area.right() + 1 - f.width(), area.bottom() + 1 - f.height()));
    }
    // The same for the top left corner (the geographic map as the main view of two maps).
    virtual void placeAtTopLeft(const QRect &area) { move(area.topLeft()); }
    // Exports the current GIS view: kind 1 bitmap, 0 Windows metafile; throws on failure.
    virtual void exportPicture(int kind, const QString &fileName, double scale) = 0;
    // Shows the window's print dialog for ProgramPrinter() (core/ui/outputcommands.h), which the
    // printout then uses; false when the user cancels.
    virtual bool showPrintDialog() = 0;
    virtual bool isGisMode() const = 0;
    virtual MapSurface *surface() = 0;   // the self-drawn map, or nullptr
    virtual GisSearch *gis() = 0;        // the GIS map, or nullptr
    virtual void showImport() = 0;       // frmImport, modeless
};

// Ratings and tracking of legislators.
class Analyses {
public:
    // A line of the tracking window's list and the legislator it names.
    struct TrackedLine {
        QByteArray text; // in the data's code page
        int congress = 0;
        int record = 0;  // record number in the Congress's legislator file
    };
    virtual ~Analyses() = default;
    virtual void showRating() = 0; // frmRating, modeless, from lstSelected
    // frmTrack, modeless, its list anew: the chamber and the chosen Congresses of the search
    // and one line per legislator, as the list window's Track made them.
    virtual void showTrack(bool isHouse, const std::vector<int> &congresses, const std::vector<TrackedLine> &lines) = 0;
};

// The attachment viewer (text, picture, sound of a Congress or a roll call). Each opener shows the
// attachment window modeless and returns at once. The caller names what it shows: the Congress and
// chamber, kind 1 for the Congress's own attachment (the list window) or kind 2 for that of roll
// call `rollCall` (the maps pass the roll call of their header; `rollCall` is not read for kind 1).
// Callers test whether the file exists; the openers do not (a missing text starts empty).
class Attachments {
public:
    virtual ~Attachments() = default;
    virtual void openTextAttachment(int congress, bool isHouse, int kind, int rollCall) = 0;
    virtual void openAudioAttachment(int congress, bool isHouse, int kind, int rollCall) = 0;
    virtual void openPictureAttachment(int congress, bool isHouse, int kind, int rollCall) = 0;
};

// The ideological map window as the list window and the geographic map reach it.
class IdeologicalMap {
public:
    virtual ~IdeologicalMap() = default;
    virtual void show() = 0;
    virtual void close() = 0;
    virtual bool isLoaded() const = 0;
};

GeographicMap *geographicMap();
Analyses *analyses();
Attachments *attachments();
IdeologicalMap *ideologicalMap();
void setGeographicMap(GeographicMap *);
void setAnalyses(Analyses *);
void setAttachments(Attachments *);
void setIdeologicalMap(IdeologicalMap *);

// "The <what> is not available in this version of Tallyscope for Windows." as an error box.
void NotAvailable(const QString &what);

// The neighbour for a command, or nullptr after NotAvailable() when it is not registered:
//     if (neighbours::GeographicMap *m = neighbours::availableGeographicMap()) m->showImport();
GeographicMap *availableGeographicMap();         // "geographic map"
IdeologicalMap *availableIdeologicalMap();       // "ideological map"
Analyses *availableAnalyses(const QString &what); // the window asked for: "rating window", ...
Attachments *availableAttachments();              // "attachment viewer"

} // namespace neighbours
