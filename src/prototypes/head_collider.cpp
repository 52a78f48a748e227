/*
 * Remembers whether the latest contact to begin matched the tag.
 */
#include "prototypes/head_collider.h"

namespace qb::proto {

void HeadCollider::onContactBegin2D(const Contact2D& c) { matched_ = c.object.tag() == tag; }

}  // namespace qb::proto
