#pragma once
// Help context numbers of the geographic map's windows.
namespace usmaphelp {
constexpr int kUSMap = 4100;
} // namespace usmaphelp
