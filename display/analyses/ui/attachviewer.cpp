/*
 * Hands each request for a text, sound or picture attachment to the one attachment window, with
 * the arguments first packed into an owner by a common rule.
 */
#include "attachviewer.h"

#include "analyses/ui/frmAttach.h"
#include "core/ui/windowregistry.h"

namespace {
attach::Owner owner(int congress, bool isHouse, int kind, int rollCall) {
    attach::Owner o;
    o.congress = congress;
    o.isHouse = isHouse;
    // Any kind but 2 becomes 1, and the roll call number is kept for kind 2 only.
    o.kind = kind == 2 ? 2 : 1;
    o.rollCall = o.kind == 2 ? rollCall : 0;
    return o;
}
} // namespace

void AttachmentViewer::openTextAttachment(int congress, bool isHouse, int kind, int rollCall) {
    Form<frmAttach>()->OpenTextAttachment(owner(congress, isHouse, kind, rollCall));
}

void AttachmentViewer::openAudioAttachment(int congress, bool isHouse, int kind, int rollCall) {
    Form<frmAttach>()->OpenAudioAttachment(owner(congress, isHouse, kind, rollCall));
}

void AttachmentViewer::openPictureAttachment(int congress, bool isHouse, int kind, int rollCall) {
    Form<frmAttach>()->OpenPictureAttachment(owner(congress, isHouse, kind, rollCall));
}
