/*
 * Defines the picture kind the attachment viewer shares, starting at 0, no picture.
 */
#include "attachstate.h"

int16_t gAttachPicture = 0;
