#include "engine/base/Object.h"

#include <atomic>
#include <vector>

#include "engine/base/Error.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<Object>>& retired() {
    // Never destroyed, so that an owner with static lifetime can still let go while the process ends.
    static auto& objects = *new std::vector<std::unique_ptr<Object>>;
    return objects;
}

std::atomic<size_t> liveObjects{0};

}  // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    _liveness.end();
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

size_t Object::getLiveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

void Retire::operator()(Object* object) const noexcept {
    retired().emplace_back(object);
    guarded([object] { object->onRetire(); });
}

void destroyRetired() {
    // A destructor may let go of more objects, which join the list while it is walked.
    auto& objects = retired();
    for (size_t i = 0; i < objects.size(); ++i) std::exchange(objects[i], nullptr).reset();
    objects.clear();
}

namespace detail {

Liveness Liveness::begin() {
    Liveness liveness;
    liveness._cell = new Cell;
    return liveness;
}

void Liveness::release() noexcept {
    if (--_cell->users == 0) delete _cell;
}

void throwDeadHandle() {
    fail("use of an empty handle, or of one whose object is gone");
}

void throwBadCast(const std::type_info& actual, const std::type_info& wanted) {
    fail("expected a {}, found a {}", typeName(wanted), typeName(actual));
}

}  // namespace detail
}  // namespace engine
