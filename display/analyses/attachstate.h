#pragma once
// Shared state of the attachment viewer.

#include <cstdint>

// The picture kind the attachment window shows: 0 none, 1 the Congress's picture, 2 the roll
// call's. The picture opener sets it to its kind, the text and sound openers to 0.
extern int16_t gAttachPicture;
