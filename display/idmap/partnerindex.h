#pragma once
// Finds a legislator of another Congress by his identifier. Each identifier is kept together
// with its record number, so that sorting the identifiers for the binary search cannot mix up
// whose vote is read afterwards.

#include "records.h"

#include <optional>
#include <utility>
#include <vector>

namespace idmap {

class PartnerIndex {
public:
    PartnerIndex() = default;
    // Records 1..n of the partner Congress's legislator file, in file order.
    explicit PartnerIndex(const std::vector<LegislatorRec> &legislators);

    // Record number (from 1) of the legislator with this identifier; the lowest record when the
    // file holds the identifier twice; nullopt when no record has it.
    std::optional<int> recordOf(int32_t id) const;
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    std::vector<std::pair<int32_t, int>> m_entries; // (identifier, record), ascending
};

} // namespace idmap
