#pragma once
// The attachment viewer as the list window and the maps reach it (neighbours::Attachments):
// each opener fills and shows frmAttach. Registered in display/app/main.cpp.

#include "core/ui/neighbours.h"

class AttachmentViewer : public neighbours::Attachments {
public:
    void openTextAttachment(int congress, bool isHouse, int kind, int rollCall) override;
    void openAudioAttachment(int congress, bool isHouse, int kind, int rollCall) override;
    void openPictureAttachment(int congress, bool isHouse, int kind, int rollCall) override;
};
