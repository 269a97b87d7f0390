/*
 * Holds the one factory map, built on first use, so a `Registration` run during static
 * initialization finds it ready.
 */
#include "devserver/game/GameFeature.h"

namespace devserver {

GameFeature::Factories& GameFeature::factories() {
    static Factories registered;
    return registered;
}

}  // namespace devserver
