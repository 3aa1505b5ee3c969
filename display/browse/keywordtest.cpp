/*
 * Decides whether a roll call matches up to three keywords. KeywordQuery::fromDialog turns the
 * typed text into upper-case bytes and connectors, and RollCallTexts gathers views of the seven
 * texts without copying them. MatchKeywords looks each keyword up in those texts and hands the
 * three results to KeywordTest, which applies the connectors.
 */
#include "keywordtest.h"

#include "codepage.h"

Connector ConnectorFromText(const QString &text) {
    if (text == QLatin1String("AND"))
        return Connector::And;
    if (text == QLatin1String("OR"))
        return Connector::Or;
    if (text == QLatin1String("NOT"))
        return Connector::Not;
    return Connector::None;
}

QString ConnectorText(Connector c) {
    switch (c) {
    case Connector::And: return QStringLiteral("AND");
    case Connector::Or: return QStringLiteral("OR");
    case Connector::Not: return QStringLiteral("NOT");
    case Connector::None: break;
    }
    return QStringLiteral("(none)");
}

// Upper-casing is done while the text is still Unicode, before the conversion to bytes. Blanks are
// not trimmed, so they count as part of a keyword.
KeywordQuery KeywordQuery::fromDialog(const QString &k1, const QString &k2, const QString &k3, const QString &c2,
                                      const QString &c3) {
    KeywordQuery q;
    q.keyword1 = codepage::fromUnicode(k1.toUpper());
    q.keyword2 = codepage::fromUnicode(k2.toUpper());
    q.keyword3 = codepage::fromUnicode(k3.toUpper());
    q.connector2 = ConnectorFromText(c2);
    q.connector3 = ConnectorFromText(c3);
    return q;
}

// OR results are collected apart from the AND and NOT chain, so the order of the connectors does
// not matter. With h1 true, NOT h2 true and OR h3 true, the chain is false but any is true, and
// the roll call matches.
bool KeywordTest(bool h1, bool h2, bool h3, Connector c2, Connector c3) {
    bool all = h1;
    bool any = false;
    const auto join = [&](Connector c, bool h) {
        switch (c) {
        case Connector::And: all = all && h; break;
        case Connector::Not: all = all && !h; break;
        case Connector::Or: any = any || h; break;
        case Connector::None: break;
        }
    };
    join(c2, h2);
    join(c3, h3);
    return all || any;
}

namespace {
std::string_view viewOf(const QByteArray &b) { return std::string_view(b.constData(), static_cast<size_t>(b.size())); }
} // namespace

// The fixed texts lie back to back without separators, with widths 13, 11, 7, 8 and 19, so each
// offset is the sum of the widths before it and the block ends at byte 58.
RollCallTexts::RollCallTexts(const QByteArray &description, const DescriptionFiles::View &e) {
    texts[0] = viewOf(description);
    texts[1] = std::string_view(e.fixed, 13);
    texts[2] = std::string_view(e.fixed + 13, 11);
    texts[3] = std::string_view(e.fixed + 24, 7);
    texts[4] = std::string_view(e.fixed + 31, 8);
    texts[5] = std::string_view(e.fixed + 39, 19);
    texts[6] = std::string_view(e.text, static_cast<size_t>(e.textLength));
}

RollCallTexts::RollCallTexts(const QByteArray &description, const RollCallInfoRec &e) {
    texts[0] = viewOf(description);
    texts[1] = viewOf(e.GField);
    texts[2] = viewOf(e.JField);
    texts[3] = viewOf(e.Type);
    texts[4] = viewOf(e.HField);
    texts[5] = viewOf(e.Legislator);
    texts[6] = viewOf(e.Text);
}

bool FoundInAny(const QByteArray &keyword, const RollCallTexts &t) {
    for (const std::string_view &s : t.texts)
        if (FoundIn(keyword, s))
            return true;
    return false;
}

// An empty keyword counts as found. An empty first keyword without connectors therefore matches
// every roll call, and an empty one joined by NOT makes the AND chain fail.
bool MatchKeywords(const KeywordQuery &q, const RollCallTexts &t) {
    const bool h1 = FoundInAny(q.keyword1, t);
    const bool h2 = q.connector2Used() && FoundInAny(q.keyword2, t);
    const bool h3 = q.connector3Used() && FoundInAny(q.keyword3, t);
    return KeywordTest(h1, h2, h3, q.connector2, q.connector3);
}
