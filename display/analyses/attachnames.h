#pragma once
// What an attachment belongs to and where its file lies. A Congress (a House or a Senate) and each
// of its roll calls can carry a text, a picture and a sound beside the Congress's data files:
//
//     kind 1, the Congress:   house/103.txt      senate/103s.txt
//     kind 2, roll call 12:   house/103_12.txt   senate/103_12s.txt   (".bmp", ".wav" alike)
//
// The caller names the Congress, chamber and roll call it shows; nothing here reads the shared
// queue, so a map that has moved on cannot make the viewer show (or save) another roll call's file.

#include <QString>

namespace attach {

enum class Medium { Text, Picture, Sound };

struct Owner {
    int congress = 0;
    bool isHouse = true;
    int kind = 1;     // 1 the Congress's own attachment, 2 that of roll call `rollCall`
    int rollCall = 0; // read for kind 2 only
};

// The file of the attachment, under the chamber's directory prefix.
QString fileName(const Owner &owner, Medium medium);
// "Text Attachment", "Picture Attachment", "Audio Attachment".
QString title(Medium medium);
// The frame caption: "Text Attachment - House #101 Roll Call #12", "Audio Attachment - Senate #103".
QString caption(const Owner &owner, Medium medium);

} // namespace attach
