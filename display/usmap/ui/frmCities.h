#pragma once
// "View Cities": the city insets of the self-drawn House map. A framed box per large city of
// the Congress the map shows, with its caption, the districts' outlines of the Congress's ".cit"
// file and each district filled with the colour its member got on the map's last vote fill. The
// drawing is kept in an image of the window's own, so covering the window never redraws it; it
// is drawn when the window loads and again each time the map's Cities command is chosen.
//
//     frmCities::Open(congress); // loads or brings forward, and draws for that Congress

#include "usmap/mapraster.h"

#include <QWidget>

#include <map>

class QLabel;

class frmCities : public QWidget {
    Q_OBJECT
public:
    explicit frmCities(QWidget *parent = nullptr);

    QWidget *picCities;                    // the drawing surface
    std::map<QString, QLabel *> captions;  // "lblBoston" .. "lblManhattan"
    QLabel *lbltest;                       // x and y of the last mouse press, inset coordinates

    // The map's Cities command: shows the window (loading it when needed) and draws the insets
    // of that Congress with the fill points as they stand.
    static void Open(int congress);

    // Draws the insets of the Congress; a failure shows its message (what was drawn stays).
    void DrawCityInsets(int congress);
    int congress() const { return m_congress; }
    const usmap::MapRaster &raster() const { return m_raster; }

public slots:
    void Form_MouseDown(QPointF pixel);

private:
    usmap::MapRaster m_raster;
    int m_congress = 0;
};
