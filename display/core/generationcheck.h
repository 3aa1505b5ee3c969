#pragma once
// The program reads data sets of the newer record generation (legislator records of 62 bytes,
// roll-call records of 136). A data set of the older generation (50 and 110 bytes) would only
// fail its readers with a short-file message that does not say why; this check names the
// generation instead.

#include <QString>

namespace generation {

// When the legislator and roll-call files of the Congress hold its counts (from the Congress-size
// file) as whole records of the older lengths, and not of the newer ones: the message saying the
// data set is of the older generation, naming both files. "" otherwise, also when a file is
// missing or the sizes cannot be read (the readers report those).
QString OlderGenerationMessage(int congress, bool isHouse);

// The message for the lowest-numbered House, else the lowest-numbered Senate, present in
// gHouseNumbers / gSenateNumbers; "" when neither is of the older generation.
QString OlderGenerationMessageOfDataSet();

} // namespace generation
