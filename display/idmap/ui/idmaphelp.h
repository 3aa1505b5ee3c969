#pragma once
// Help context numbers of the ideological map's windows.
namespace idmaphelp {
constexpr int kIdeological = 3100;
constexpr int kFind = 3105;
constexpr int kStatistics = 3106;
constexpr int kCrossTab = 3107;
} // namespace idmaphelp
