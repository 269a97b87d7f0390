/*
 * Keeps one shared registry in a function-local static, built on the first call.
 */
#include "devserver/game/Feature.h"

namespace devserver {

Feature::Factories& Feature::factories() {
    static Factories registered;
    return registered;
}

}  // namespace devserver
