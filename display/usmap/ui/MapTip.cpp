/*
 * Turns a resting pointer into a tip box beside the map. Moves and ticks go through the rest state
 * machine; when it reports a rest, the area under the last position is searched, its key is read
 * from the layer's field, and the key selects the text. Where a step yields nothing, the box is
 * hidden.
 */
#include "MapTip.h"

#include "MapControlWidget.h"

#include "usmap/gistips.h"

#include "core/ui/dialogs.h"

#include <QLabel>
#include <QTimer>

using dialogs::Twips;

void MapTip::Initialize(MapControlWidget *map, QTimer *timer, QWidget *picture, QLabel *label) {
    m_map = map;
    m_timer = timer;
    m_picture = picture;
    m_label = label;
    m_picture->hide();
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setAutoFillBackground(false);
    m_label->adjustSize();
}

void MapTip::SetLayer(std::shared_ptr<usmap::gis::Layer> layer, const QString &field) {
    m_layer = std::move(layer);
    m_field = field;
}

void MapTip::SetVotes(const usmap::GisVotes *votes, const std::vector<TokenRec> *tokens) {
    m_votes = votes;
    m_tokens = tokens;
}

void MapTip::MouseMove(float x, float y) {
    const usmap::TipRest::Move m = m_rest.mouseMove(x, y);
    if (m.hideTip)
        hide();
    if (m.startTimer && m_timer)
        m_timer->start(usmap::TipRest::kIntervalMs);
}

// Inquire wins when both flags are set; with neither, a found area leaves the box as it is.
void MapTip::Timer(bool inquire, bool breakdown) {
    if (m_rest.tick() != usmap::TipRest::Tick::Rested)
        return;
    if (m_timer)
        m_timer->stop();
    m_found = FindFeature();
    if (m_found.eof())
        hide();
    else if (inquire)
        ShowInquire();
    else if (breakdown)
        ShowBreakdown();
}

usmap::gis::Recordset MapTip::FindFeature() const {
    if (!m_map || !m_layer)
        return {};
    const usmap::gis::MapControl &c = m_map->control();
    // The tolerance is given as a screen distance and converted, so it covers the same number of
    // pixels at any zoom.
    return usmap::findFeature(*m_layer, c.toMapPoint(m_rest.x(), m_rest.y()), c.toMapDistance(Twips(100)));
}

// No key without a found area, a layer or the named field; both tips then hide the box.
std::optional<int> MapTip::foundKey() const {
    if (m_found.eof() || !m_layer || m_layer->fieldIndex(m_field) < 0)
        return std::nullopt;
    return usmap::areaKey(m_found.fieldText(m_field));
}

void MapTip::ShowInquire() {
    const std::optional<int> key = foundKey();
    const std::optional<QString> text =
        key && m_votes ? usmap::inquireText(*key, *m_votes, m_tokens ? *m_tokens : std::vector<TokenRec>()) : std::nullopt;
    // An area without members (the District of Columbia on the Senate map) has no tip.
    if (text)
        ShowTip(*text);
    else
        hide();
}

void MapTip::ShowBreakdown() {
    const std::optional<int> key = foundKey();
    const std::optional<QString> text = key && m_votes ? usmap::breakdownText(*key, *m_votes) : std::nullopt;
    if (text)
        ShowTip(*text);
    else
        hide();
}

void MapTip::ShowTip(const QString &text) {
    if (!m_picture || !m_label || !m_map)
        return;
    m_label->setText(text);
    m_label->adjustSize();
    m_label->move(Twips(50), 0);
    // The label starts Twips(50) from the left, so the extra Twips(100) leaves about the same
    // margin on the right.
    m_picture->resize(m_label->width() + Twips(100), m_picture->height());
    // The map's own position is added because the box is placed, like the map's geometry, in
    // parent coordinates.
    const QPoint below(m_map->x() + qRound(m_rest.x()), m_map->y() + qRound(m_rest.y()) + Twips(290));
    m_picture->move(usmap::tipPosition(m_map->geometry(), below, m_picture->size()));
    m_picture->raise();
    m_picture->show();
}

void MapTip::Hide() {
    if (m_timer)
        m_timer->stop();
    // A fresh state is not running, so a tick still to come answers Idle and brings no tip back.
    m_rest = usmap::TipRest();
    hide();
}

void MapTip::hide() {
    if (m_picture)
        m_picture->hide();
}
