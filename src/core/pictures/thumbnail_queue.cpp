/*
 * Keeps the waiting requests in a map sorted by rank and a hash from picture path to rank; both
 * change together, so a path has one entry in each or in neither.
 */
#include "pictures/thumbnail_queue.h"

namespace velisto {

bool ThumbnailQueue::ask(const ThumbnailRequest &request, ThumbnailUrgency urgency)
{
    ++m_asked;
    const auto waiting = m_rankOf.constFind(request.picturePath);
    const bool isNew = waiting == m_rankOf.constEnd();
    if (!isNew && urgency == ThumbnailUrgency::Later) {
        m_byRank[*waiting].modified = request.modified;
        return false;
    }
    if (!isNew)
        m_byRank.erase(*waiting);
    // The counter grows with every call: asks 1 Later, 2 Now, 3 Now get ranks 1, -2, -3 and leave
    // in the order 3, 2, 1.
    const qint64 rank = urgency == ThumbnailUrgency::Now ? -m_asked : m_asked;
    m_byRank.emplace(rank, request);
    m_rankOf.insert(request.picturePath, rank);
    return isNew;
}

std::optional<ThumbnailRequest> ThumbnailQueue::takeMostUrgent()
{
    if (m_byRank.empty())
        return std::nullopt;
    const auto first = m_byRank.begin();
    ThumbnailRequest request = std::move(first->second);
    m_byRank.erase(first);
    m_rankOf.remove(request.picturePath);
    return request;
}

void ThumbnailQueue::clear()
{
    m_byRank.clear();
    m_rankOf.clear();
}

} // namespace velisto
