/*
 * Keeps (identifier, record) pairs sorted by identifier, then by record, and finds them by binary
 * search.
 */
#include "partnerindex.h"

#include <algorithm>

namespace idmap {

PartnerIndex::PartnerIndex(const std::vector<LegislatorRec> &legislators) {
    m_entries.reserve(legislators.size());
    for (size_t i = 0; i < legislators.size(); ++i)
        m_entries.emplace_back(legislators[i].id, static_cast<int>(i) + 1);
    std::sort(m_entries.begin(), m_entries.end());
}

std::optional<int> PartnerIndex::recordOf(int32_t id) const {
    // Records start at 1, so (id, 0) sorts before every entry of that identifier and the search
    // lands on its lowest record.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(id, 0));
    if (it == m_entries.end() || it->first != id)
        return std::nullopt;
    return it->second;
}

} // namespace idmap
