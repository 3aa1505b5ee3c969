/*
 * Reads a shape file and its attribute table whole into memory and answers searches from there.
 * Layer::open runs read and turns a DataError into an empty layer that carries the message. Parts,
 * bounds and attribute texts share one feature number, which read upholds by giving every shape a
 * slot and demanding as many table records as shapes. Searches filter by expression first, then by
 * geometry, and pass the feature numbers to a Recordset, which keeps the layer alive through its
 * shared pointer.
 */
#include "maplayer.h"

#include "core/codepage.h"
#include "core/dataerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <shapefil.h>

#include <cmath>
#include <memory>

namespace usmap::gis {

namespace {

// shapelib reports what it finds wrong through its hooks; we keep the last message for the
// error text instead of letting it go to the terminal.
thread_local QString tShapelibMessage;
// The hook receives only the text and no context, so the message has to go to a variable outside
// the call. One per thread keeps layers loaded in parallel from mixing their messages. It is
// cleared before an operation so that an old message is not reported for a new failure.
void keepShapelibMessage(const char *message) { tShapelibMessage = QString::fromLocal8Bit(message); }

// The defaults supply the file functions shapelib needs; only the error hook is replaced.
SAHooks quietHooks() {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.Error = keepShapelibMessage;
    return hooks;
}

// These deleters let unique_ptr release the shapelib handles and objects when read leaves by an
// exception.
struct ShpCloser {
    void operator()(SHPInfo *h) const { SHPClose(h); }
};
struct DbfCloser {
    void operator()(DBFInfo *h) const { DBFClose(h); }
};
struct ObjectDestroyer {
    void operator()(SHPObject *o) const { SHPDestroyObject(o); }
};

// Z and M variants count as their plain family, and multipoints as points. 0 marks a type that
// cannot be drawn, which read refuses.
int familyOf(int shpType) {
    switch (shpType) {
    case SHPT_POINT: case SHPT_POINTZ: case SHPT_POINTM:
    case SHPT_MULTIPOINT: case SHPT_MULTIPOINTZ: case SHPT_MULTIPOINTM:
        return kPointShapes;
    case SHPT_ARC: case SHPT_ARCZ: case SHPT_ARCM:
        return kLineShapes;
    case SHPT_POLYGON: case SHPT_POLYGONZ: case SHPT_POLYGONM:
        return kPolygonShapes;
    default:
        return 0;
    }
}

QString quoted(const QString &s) { return QStringLiteral("\"%1\"").arg(s); }

// FIELD = 'text', a quote in the text written twice.
const QRegularExpression &expressionForm() {
    // Group 1 is the field name, group 2 the text with its quotes still doubled. A single quote
    // can only end the text, so anything but blanks after it makes the match fail.
    static const QRegularExpression re(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*'((?:[^']|'')*)'\s*$)"));
    return re;
}

} // namespace

// --- Recordset ---

Recordset::Recordset(std::shared_ptr<const Layer> layer, std::vector<int> features)
    : m_layer(std::move(layer)), m_features(std::move(features)) {}

// A default-built record set has no features and so is at its end, which makes this throw before
// the missing layer is used.
int Recordset::current() const {
    if (eof() || !m_layer)
        throw DataError(QStringLiteral("The record set of the layer %1 is at its end.")
                            .arg(quoted(m_layer ? m_layer->name() : QString())));
    return m_features[m_position];
}

QString Recordset::fieldText(const QString &field) const {
    // Comes first because it also guarantees that m_layer is set for the lines below.
    const int feature = current();
    const int f = m_layer->fieldIndex(field);
    if (f < 0)
        throw DataError(QStringLiteral("The layer %1 has no field %2.").arg(quoted(m_layer->name()), quoted(field)));
    return m_layer->text(feature, f);
}

Shape Recordset::shape() const { return Shape{m_layer, current()}; }

// --- Layer ---

std::shared_ptr<Layer> Layer::open(const QString &shapeFile) {
    // The constructor is private, which rules out make_shared. The layer must be owned by a
    // shared_ptr, since recordset() calls shared_from_this().
    std::shared_ptr<Layer> layer(new Layer);
    layer->m_file = shapeFile;
    layer->m_name = QFileInfo(shapeFile).completeBaseName();
    try {
        layer->read(shapeFile);
        layer->m_valid = true;
    } catch (const DataError &e) {
        // read fills the members as it goes, so damage in record 50 would leave 49 features
        // behind; clearing them makes count() 0. Exceptions other than DataError pass through.
        layer->m_error = e.message();
        layer->m_parts.clear();
        layer->m_bounds.clear();
        layer->m_fieldNames.clear();
        layer->m_values.clear();
        layer->m_extent = {};
        layer->m_hasPoints = false;
    }
    return layer;
}

void Layer::read(const QString &shapeFile) {
    const QFileInfo info(shapeFile);
    // Only the last suffix is dropped: "cd.104.shp" looks for "cd.104.shx" and "cd.104.dbf".
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString shxFile = base + QStringLiteral(".shx"), dbfFile = base + QStringLiteral(".dbf");
    for (const QString &f : {shapeFile, shxFile, dbfFile})
        if (!QFileInfo::exists(f))
            throw DataError(QStringLiteral("The map file %1 is missing.").arg(quoted(f)));

    SAHooks hooks = quietHooks();
    tShapelibMessage.clear();
    const std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpenLL(QFile::encodeName(shapeFile).constData(), "rb", &hooks));
    if (!shp)
        throw DataError(QStringLiteral("The map file %1 cannot be read: %2")
                            .arg(quoted(shapeFile), tShapelibMessage.isEmpty() ? QStringLiteral("it is not a shape file") : tShapelibMessage));
    int entities = 0, type = 0;
    double minBound[4], maxBound[4];
    SHPGetInfo(shp.get(), &entities, &type, minBound, maxBound);
    m_shapeType = familyOf(type);
    if (m_shapeType == 0)
        throw DataError(QStringLiteral("The map file %1 holds shapes of type %2, which the map cannot draw.").arg(quoted(shapeFile)).arg(type));
    // Checked before the casts below, where a negative count would turn into a huge size.
    if (entities < 0)
        throw DataError(QStringLiteral("The map file %1 is damaged: it gives %2 shapes.").arg(quoted(shapeFile)).arg(entities));

    // Every record gets its slot now, so a null shape skipped in the loop keeps its number and the
    // later ones stay in step with the attribute table.
    m_parts.assign(static_cast<size_t>(entities), {});
    m_bounds.assign(static_cast<size_t>(entities), {});
    for (int i = 0; i < entities; ++i) {
        tShapelibMessage.clear();
        const std::unique_ptr<SHPObject, ObjectDestroyer> o(SHPReadObject(shp.get(), i));
        const auto damaged = [&](const QString &why) {
            return DataError(QStringLiteral("Record %1 of the map file %2 is damaged: %3").arg(i + 1).arg(quoted(shapeFile), why));
        };
        if (!o)
            throw damaged(tShapelibMessage.isEmpty() ? QStringLiteral("it cannot be read") : tShapelibMessage);
        // Has to precede the use of padfX[0], which does not exist for a shape without points.
        if (o->nSHPType == SHPT_NULL || o->nVertices == 0)
            continue;
        if (familyOf(o->nSHPType) != m_shapeType)
            throw damaged(QStringLiteral("a shape of type %1 in a file of type %2").arg(o->nSHPType).arg(type));
        if (o->nVertices < 0 || o->nParts < 0)
            throw damaged(QStringLiteral("it gives %1 points in %2 parts").arg(o->nVertices).arg(o->nParts));
        std::vector<int> starts;
        // Point shapes ignore the part table, and a shape without parts is treated alike: all its
        // points form one part.
        if (m_shapeType == kPointShapes || o->nParts == 0) {
            starts.push_back(0);
        } else {
            for (int p = 0; p < o->nParts; ++p) {
                const int s = o->panPartStart[p];
                // Starts must begin at 0, never decrease and stay below the point count. The
                // ranges cut from them then cover each point once and stay inside the coordinate
                // arrays.
                if (s < 0 || s >= o->nVertices || (p > 0 && s < starts.back()) || (p == 0 && s != 0))
                    throw damaged(QStringLiteral("part %1 starts at point %2 of %3").arg(p + 1).arg(s).arg(o->nVertices));
                starts.push_back(s);
            }
        }
        Parts &parts = m_parts[static_cast<size_t>(i)];
        // The box starts at the first point rather than at a default rectangle, which need not lie
        // near the shape.
        Rectangle b{o->padfX[0], o->padfY[0], o->padfX[0], o->padfY[0]};
        for (size_t p = 0; p < starts.size(); ++p) {
            // Starts 0, 5, 5 with 9 points give the ranges 0 to 5, 5 to 5 and 5 to 9; the empty
            // middle one is dropped.
            const int from = starts[p], to = p + 1 < starts.size() ? starts[p + 1] : o->nVertices;
            if (to == from)
                continue;
            QPolygonF part;
            part.reserve(to - from);
            for (int v = from; v < to; ++v) {
                const double x = o->padfX[v], y = o->padfY[v];
                if (!std::isfinite(x) || !std::isfinite(y))
                    throw damaged(QStringLiteral("point %1 is not a number").arg(v + 1));
                part.append(QPointF(x, y));
                b = b.united({x, y, x, y});
            }
            parts.push_back(std::move(part));
        }
        m_bounds[static_cast<size_t>(i)] = b;
        // The first shape with points replaces the default extent instead of being united with it,
        // so the default has no influence on the result.
        m_extent = m_hasPoints ? m_extent.united(b) : b;
        m_hasPoints = true;
    }

    tShapelibMessage.clear();
    const std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpenLL(QFile::encodeName(dbfFile).constData(), "rb", &hooks));
    if (!dbf)
        throw DataError(QStringLiteral("The map file %1 cannot be read: %2")
                            .arg(quoted(dbfFile), tShapelibMessage.isEmpty() ? QStringLiteral("it is not an attribute table") : tShapelibMessage));
    const int records = DBFGetRecordCount(dbf.get()), fields = DBFGetFieldCount(dbf.get());
    // Shapes and attributes are paired by record number alone, so with unequal counts texts could
    // belong to the wrong shape.
    if (records != entities)
        throw DataError(QStringLiteral("The map file %1 holds %2 records for the %3 shapes of %4.")
                            .arg(quoted(dbfFile)).arg(records).arg(entities).arg(quoted(shapeFile)));
    const char *cp = DBFGetCodePage(dbf.get());
    const QString codePage = cp ? QString::fromLatin1(cp).toUpper() : QString();
    const bool utf8 = codePage.contains(QLatin1String("UTF-8")) || codePage.contains(QLatin1String("UTF8")) ||
                      codePage.contains(QLatin1String("65001"));
    // A null string becomes an empty text. Trimming removes the blanks that pad table fields, so
    // the exact comparison in matching works; a search text with blanks at its ends therefore
    // finds nothing.
    const auto decode = [utf8](const char *s) {
        const QByteArray bytes(s ? s : "");
        return (utf8 ? QString::fromUtf8(bytes) : codepage::toUnicode(bytes)).trimmed();
    };
    for (int f = 0; f < fields; ++f) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(dbf.get(), f, name, nullptr, nullptr);
        m_fieldNames.append(decode(name));
    }
    // The order of the loops is what text() relies on: with 3 fields, field 2 of feature 4 is at 4
    // * 3 + 2 = 14.
    m_values.reserve(static_cast<size_t>(records) * fields);
    for (int r = 0; r < records; ++r)
        for (int f = 0; f < fields; ++f)
            m_values.push_back(decode(DBFReadStringAttribute(dbf.get(), r, f)));
}

// Case is ignored, and of names that differ only in case the first is taken.
int Layer::fieldIndex(const QString &field) const {
    for (int f = 0; f < m_fieldNames.size(); ++f)
        if (m_fieldNames[f].compare(field, Qt::CaseInsensitive) == 0)
            return f;
    return -1;
}

// The first call computes the points of all features; later calls only look them up. The feature
// number must be from 0 to count() - 1.
Point Layer::labelPoint(int feature) const {
    if (m_labelPoints.empty()) {
        m_labelPoints.resize(m_parts.size());
        for (size_t i = 0; i < m_parts.size(); ++i)
            m_labelPoints[i] = m_shapeType == kPolygonShapes ? gis::labelPoint(m_parts[i]) : m_bounds[i].centre();
    }
    return m_labelPoints[static_cast<size_t>(feature)];
}

Recordset Layer::recordset(std::vector<int> features) const {
    return Recordset(shared_from_this(), std::move(features));
}

Recordset Layer::records() const {
    std::vector<int> all(m_parts.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    return recordset(std::move(all));
}

// A blank expression selects everything, which the searches by shape and distance use as "no
// filter"; searchExpression refuses it beforehand. The result is in ascending feature order.
std::vector<int> Layer::matching(const QString &expression) const {
    std::vector<int> found;
    if (expression.trimmed().isEmpty()) {
        for (int i = 0; i < count(); ++i)
            found.push_back(i);
        return found;
    }
    const QRegularExpressionMatch m = expressionForm().match(expression);
    if (!m.hasMatch())
        throw DataError(QStringLiteral("The search expression %1 on the layer %2 is not of the form FIELD = 'text'.")
                            .arg(quoted(expression), quoted(m_name)));
    const int f = fieldIndex(m.captured(1));
    if (f < 0)
        throw DataError(QStringLiteral("The search expression %1: the layer %2 has no field %3.")
                            .arg(quoted(expression), quoted(m_name), quoted(m.captured(1))));
    // Undoubles the quotes: NAME = 'O''Neill' compares with O'Neill.
    const QString value = m.captured(2).replace(QStringLiteral("''"), QStringLiteral("'"));
    for (int i = 0; i < count(); ++i)
        if (text(i, f) == value)
            found.push_back(i);
    return found;
}

Recordset Layer::searchExpression(const QString &expression) const {
    if (expression.trimmed().isEmpty())
        throw DataError(QStringLiteral("The search expression on the layer %1 is empty.").arg(quoted(m_name)));
    return recordset(matching(expression));
}

Recordset Layer::searchShape(const Point &point, int relation, const QString &expression) const {
    if (relation != kAreaContainsPoint)
        throw DataError(QStringLiteral("The search by shape on the layer %1 knows no relation %2.").arg(quoted(m_name)).arg(relation));
    std::vector<int> found;
    // On layers of points or lines the expression is not even parsed, so a malformed one raises no
    // error there. For polygons the cheap box test spares most of the ring tests.
    if (m_shapeType == kPolygonShapes)
        for (int i : matching(expression))
            if (bounds(i).contains(point) && polygonContains(parts(i), point))
                found.push_back(i);
    return recordset(std::move(found));
}

Recordset Layer::searchByDistance(const Point &point, double distance, const QString &expression) const {
    std::vector<int> found;
    // Written as a negation so that NaN is caught along with negative distances; both give an
    // empty record set.
    if (!(distance >= 0))
        return recordset(std::move(found));
    for (int i : matching(expression)) {
        // Features without points have no meaningful bounds and are skipped. The grown box rejects
        // distant features before the exact distance is computed.
        if (parts(i).empty() || !bounds(i).grown(distance).contains(point))
            continue;
        double d = 0;
        switch (m_shapeType) {
        case kPolygonShapes: d = distanceToPolygon(parts(i), point); break;
        case kLineShapes: d = distanceToLines(parts(i), point); break;
        default: d = distanceToPoints(parts(i), point); break;
        }
        // A feature exactly at the distance counts as found. The results stay in layer order, not
        // nearest first.
        if (d <= distance)
            found.push_back(i);
    }
    return recordset(std::move(found));
}

} // namespace usmap::gis
