/*
 * Raises the errors for `MessageRef::as` with the wrong message type and for `fit` with a number
 * out of range.
 */
#include "data/wire/Message.h"

#include "engine/base/Error.h"

namespace proto {

void MessageRef::expectId(uint16_t id) const {
    if (id != _id) engine::fail("message {} is used as message {}", _id, id);
}

void detail::throwDoesNotFit(int64_t number, size_t bytes) {
    engine::fail("{} does not fit a field of {} bits", number, bytes * 8);
}

}  // namespace proto
