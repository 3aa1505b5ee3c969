/*
 * Keeps one pointer per subsystem, null until its setter is called. The plain accessors hand it
 * out silently, while the available...() functions pass it through orNotAvailable(), which shows
 * an error box before a null is returned.
 */
#include "neighbours.h"

#include "messages.h"

namespace neighbours {
namespace {
// Not owned: nothing here deletes a registered object, so whoever registers one must keep it alive
// or set the pointer back to null.
GeographicMap *gGeographic = nullptr;
Analyses *gAnalyses = nullptr;
Attachments *gAttachments = nullptr;
IdeologicalMap *gIdeological = nullptr;
} // namespace

GeographicMap *geographicMap() { return gGeographic; }
Analyses *analyses() { return gAnalyses; }
Attachments *attachments() { return gAttachments; }
IdeologicalMap *ideologicalMap() { return gIdeological; }
void setGeographicMap(GeographicMap *m) { gGeographic = m; }
void setAnalyses(Analyses *a) { gAnalyses = a; }
void setAttachments(Attachments *a) { gAttachments = a; }
void setIdeologicalMap(IdeologicalMap *m) { gIdeological = m; }

void NotAvailable(const QString &what) {
    ShowError(QStringLiteral("The %1 is not available in this version of Tallyscope for Windows.").arg(what));
}

namespace {
// Reports a null and still returns it, so callers must test the result but need no message of
// their own.
template <class Neighbour>
Neighbour *orNotAvailable(Neighbour *n, const QString &what) {
    if (!n)
        NotAvailable(what);
    return n;
}
} // namespace

GeographicMap *availableGeographicMap() { return orNotAvailable(gGeographic, QStringLiteral("geographic map")); }
IdeologicalMap *availableIdeologicalMap() { return orNotAvailable(gIdeological, QStringLiteral("ideological map")); }
Analyses *availableAnalyses(const QString &what) { return orNotAvailable(gAnalyses, what); }
Attachments *availableAttachments() { return orNotAvailable(gAttachments, QStringLiteral("attachment viewer")); }

} // namespace neighbours
