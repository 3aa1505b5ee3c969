#pragma once
// The GIS map's tip: when the pointer rests over an area, a small box below it names the area's
// members with their party letters (Inquire) or counts its state delegation's votes (Vote
// Breakdown). The timing is usmap::TipRest, the search and the texts usmap/gistips.h; this
// class only moves the box. Its texts come from the rows of the roll call the window coloured
// last, which the window hands over once (SetVotes), never from the shared tables.
//
//     tip.Initialize(mapUS, tmrToolTip, picToolTip, lblToolTip);
//     tip.SetVotes(&mGisVotes, &mTokens);
//     tip.SetLayer(layer, "DISTRICT");
//     mapUS mouse move:  tip.MouseMove(x, y);
//     tmrToolTip tick:   tip.Timer(mnuInquire->isChecked(), mnuBreakdown->isChecked());

#include "usmap/gisvotes.h"
#include "usmap/maplayer.h"
#include "usmap/tiprest.h"

#include "records.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class MapControlWidget;
class QLabel;
class QTimer;
class QWidget;

class MapTip {
public:
    // Keeps the four; hides the box; the label sizes itself and lets the box show through.
    void Initialize(MapControlWidget *map, QTimer *timer, QWidget *picture, QLabel *label);
    // The pointer moved to (x, y), in the map control's pixels.
    void MouseMove(float x, float y);
    // The layer searched and the field that identifies its areas.
    void SetLayer(std::shared_ptr<usmap::gis::Layer> layer, const QString &field);
    // The rows and party symbols the texts are made of (they stay the window's).
    void SetVotes(const usmap::GisVotes *votes, const std::vector<TokenRec> *tokens);
    // One tick of the rest timer, with the window's two check items.
    void Timer(bool inquire, bool breakdown);
    // The tips for the area found at the last rest.
    void ShowInquire();
    void ShowBreakdown();
    // The box hidden and the rest timer stopped: the map was coloured anew, so the tip would
    // speak of a vote no longer shown.
    void Hide();

    const std::shared_ptr<usmap::gis::Layer> &layer() const { return m_layer; }
    const QString &field() const { return m_field; }

private:
    usmap::gis::Recordset FindFeature() const;
    void ShowTip(const QString &text);
    void hide();
    std::optional<int> foundKey() const;

    MapControlWidget *m_map = nullptr;
    QTimer *m_timer = nullptr;
    QWidget *m_picture = nullptr;
    QLabel *m_label = nullptr;
    std::shared_ptr<usmap::gis::Layer> m_layer;
    QString m_field;
    const usmap::GisVotes *m_votes = nullptr;
    const std::vector<TokenRec> *m_tokens = nullptr;
    usmap::TipRest m_rest;
    usmap::gis::Recordset m_found;
};
