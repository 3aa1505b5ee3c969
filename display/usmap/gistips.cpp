/*
 * Finds the area under a map point and words the tip for it. tipAt runs the search, turns the key
 * text of the first record found into a number with areaKey, and passes it to inquireText or
 * breakdownText, which reach the rows through the two indexes of GisVotes. An empty optional from
 * either of them goes straight up to the caller.
 */
#include "gistips.h"

#include "codepage.h"
#include "partysymbols.h"

namespace usmap {

char symbolLetter(int party, int stateCode, int congress, const std::vector<TokenRec> &tokens) {
    const int index = TokenIndexForParty(party, stateCode, congress);
    // The token index counts from 1, so 3 reads tokens[2]. The test also catches an index past the
    // end of a token list that is too short.
    if (index < 1 || index > static_cast<int>(tokens.size()))
        return ' ';
    const QByteArray &letter = tokens[size_t(index - 1)].letter;
    return letter.isEmpty() ? ' ' : letter[0];
}

std::optional<QString> inquireText(int key, const GisVotes &votes, const std::vector<TokenRec> &tokens) {
    const std::vector<int> &members = votes.membersOf(key);
    if (members.empty())
        return std::nullopt;
    if (members.size() > 3)
        return QStringLiteral("Multiple member district with more than 3 legislators.");
    // Names and labels are byte strings in the code page of the records, so the text is joined as
    // bytes and converted once at the end.
    QByteArray text;
    for (size_t i = 0; i < members.size(); ++i) {
        const idmap::AreaLegislator &m = votes.rows()[size_t(members[i])];
        if (i > 0)
            text += "; ";
        text += m.name + " (" + symbolLetter(m.party, m.stateCode, votes.congress, tokens) + ")";
    }
    text += ", " + votes.rows()[size_t(members[0])].stateLabel;
    return codepage::toUnicode(text);
}

std::optional<QString> breakdownText(int key, const GisVotes &votes) {
    // The state's whole delegation, however large, not only the district's members.
    const std::vector<int> &delegation = votes.delegationOf(votes.stateOfArea(key));
    if (delegation.empty())
        return std::nullopt;
    int yeas = 0, nays = 0, notVoting = 0;
    for (int k : delegation) {
        switch (votes.rows()[size_t(k)].cls) {
        case idmap::MapClass::Yea:
            ++yeas;
            break;
        case idmap::MapClass::Nay:
            ++nays;
            break;
        case idmap::MapClass::NotVoting:
            ++notVoting;
            break;
        default: // the GIS map has no cross-tab classes
            break;
        }
    }
    return codepage::toUnicode(votes.rows()[size_t(delegation[0])].stateLabel) + QStringLiteral(" Votes (Y-N-N/A): ") +
           QString::number(yeas) + QLatin1Char('-') + QString::number(nays) + QLatin1Char('-') +
           QString::number(notVoting);
}

gis::Recordset findFeature(const gis::Layer &layer, const gis::Point &point, double distance) {
    // For polygons the distance plays no part: a point just outside a border does not hit the
    // area, however large the tolerance.
    if (layer.shapeType() == gis::kPolygonShapes)
        return layer.searchShape(point, gis::kAreaContainsPoint, QString());
    return layer.searchByDistance(point, distance, QString());
}

std::optional<QString> tipAt(const gis::Layer &layer, const QString &keyField, const gis::Point &point,
                             double distance, TipKind kind, const GisVotes &votes,
                             const std::vector<TokenRec> &tokens) {
    // Tested before the search, so a layer without the key field just gives no tip, where
    // voteRenderer throws for the same lack.
    if (layer.fieldIndex(keyField) < 0)
        return std::nullopt;
    const gis::Recordset found = findFeature(layer, point, distance);
    if (found.eof())
        return std::nullopt;
    // Only the first area found counts.
    const std::optional<int> key = areaKey(found.fieldText(keyField));
    if (!key)
        return std::nullopt;
    return kind == TipKind::Inquire ? inquireText(*key, votes, tokens) : breakdownText(*key, votes);
}

} // namespace usmap
