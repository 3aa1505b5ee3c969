#pragma once
// The attachments of the sample data set, beside the Congress files: for the 103rd House its own
// text, picture and sound, roll call 1 all three, roll call 2 a long text, roll call 3 a picture;
// for the 103rd Senate its own text and roll call 1's three. Texts are Windows-1252 with accented
// letters and typographic punctuation; pictures are 24-bit bitmaps of plain shapes (no lettering,
// since fonts differ between machines); sounds are short 16-bit mono PCM tones computed in integer
// arithmetic. The bytes are the same on every machine.
//
// A text attachment that exists is left as it is: the user may have edited it, and the sample is
// written again by every `setup.sh run`.

#include <QByteArray>
#include <QString>

#include <vector>

namespace samplegen {

// Writes the attachments of the Congresses written (only the 103rd of each chamber has any).
void writeAttachments(const QString &root, const std::vector<int> &houses, const std::vector<int> &senates);

// The building blocks, for the tests.
QByteArray sampleBitmap(int width, int height, int scene);   // a whole ".bmp" file
QByteArray sampleSound(int milliseconds, int frequencyHz);   // a whole ".wav" file, 22050 Hz

} // namespace samplegen
