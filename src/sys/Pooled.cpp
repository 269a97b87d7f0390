/*
 * Borrows a node from its pool and gives it back. `_loose` owns the node while it has no parent
 * and the parent owns it otherwise, so `addTo` and the destructor first call `takeBack`.
 */
#include "sys/Pooled.h"

#include "sys/PoolManager.h"

namespace sys {
namespace {

template <class T>
Pool<T>& poolOf(PoolManager& pools) {
    // Picking by type compiles only while each type occurs once, so `hpBarPool`, a second
    // `Pool<engine::Node>`, cannot join the tuple.
    return std::get<Pool<T>&>(std::tie(pools.nodePool, pools.spritePool, pools.textPool));
}

}  // namespace

template <class T>
Pooled<T>::Pooled() : _loose(poolOf<T>(*PoolManager::instance).create()), _node(_loose.get()) {}

template <class T>
Pooled<T>::~Pooled() {
    takeBack();
    // When the program ends, the pools may go before the last holders do.
    if (PoolManager::instance) poolOf<T>(*PoolManager::instance).free(std::move(_loose));
}

template <class T>
void Pooled<T>::addTo(engine::Node& parent, int zOrder) {
    takeBack();
    if (_loose) parent.addChild(std::move(_loose), zOrder);
}

template <class T>
void Pooled<T>::takeBack() {
    if (_node && _node->getParent()) _loose.reset(static_cast<T*>(_node->detach().release()));
}

template class Pooled<engine::Node>;
template class Pooled<engine::Sprite>;
template class Pooled<engine::Text>;

}  // namespace sys
