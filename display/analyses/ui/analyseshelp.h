#pragma once
// Help context numbers of the rating, tracking and attachment windows.
namespace analyseshelp {
constexpr int kRating = 5101;
constexpr int kResults = 5102;
constexpr int kTrack = 5103;
constexpr int kTrackRes = 5104;
constexpr int kAttach = 5105;
} // namespace analyseshelp
