#pragma once
// Help context numbers of the geographic map's windows.
namespace usmaphelp {
constexpr int kUSMap = 4100;
constexpr int kState = 4111;
constexpr int kImport = 4113;
constexpr int kColorKey = 4114;
} // namespace usmaphelp
