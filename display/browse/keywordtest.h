#pragma once
// The keyword test of the search and of the list window's filter: up to three keywords joined by
// the connectors "(none)", "AND", "OR" and "NOT", tried on a roll call's seven texts (its record
// description with all 60 characters, the five fixed texts of its description entry and the long
// text). A keyword is found in a text when it occurs there as consecutive bytes with exact case;
// the keywords are upper-cased when taken from the dialog, the texts are compared as stored.
//
// The rule behind the table of connectors: a roll call matches when keyword 1 is found, every
// keyword joined by "AND" is found and none joined by "NOT" is, or when a keyword joined by "OR"
// is found. A connector "(none)" leaves its keyword out, typed or not.

#include "descriptions.h"

#include <QByteArray>
#include <QString>

#include <string_view>

enum class Connector { None, And, Or, Not };

Connector ConnectorFromText(const QString &text); // "AND", "OR", "NOT"; anything else "(none)"
QString ConnectorText(Connector c);                // "(none)", "AND", "OR", "NOT"

struct KeywordQuery {
    QByteArray keyword1; // upper case, ANSI bytes
    QByteArray keyword2;
    QByteArray keyword3;
    Connector connector2 = Connector::None;
    Connector connector3 = Connector::None;

    bool connector2Used() const { return connector2 != Connector::None; }
    bool connector3Used() const { return connector3 != Connector::None; }

    // From the dialog's boxes as typed: the keywords upper-cased, the connectors by their text.
    static KeywordQuery fromDialog(const QString &k1, const QString &k2, const QString &k3, const QString &c2,
                                   const QString &c3);
};

// The table of connectors over the three "found" results; h2 and h3 count only when their
// connector is used.
bool KeywordTest(bool h1, bool h2, bool h3, Connector c2, Connector c3);

// An empty keyword is found in every text.
inline bool FoundIn(const QByteArray &keyword, std::string_view text) {
    return keyword.isEmpty() || text.find(std::string_view(keyword.constData(), static_cast<size_t>(keyword.size()))) !=
                                    std::string_view::npos;
}

// The seven texts of a roll call: the record's 60-character description and its description entry.
// It only looks at them: the texts must outlive it.
struct RollCallTexts {
    std::string_view texts[7];
    RollCallTexts(const QByteArray &description, const DescriptionFiles::View &entry);
    RollCallTexts(const QByteArray &description, const RollCallInfoRec &entry);
};

bool FoundInAny(const QByteArray &keyword, const RollCallTexts &texts);
bool MatchKeywords(const KeywordQuery &query, const RollCallTexts &texts);
