/*
 * Draws numbers from a 64-bit Mersenne Twister kept behind a pointer, which spares the header
 * <random>. Each draw advances the same sequence, so a repeated run needs the same seed and the
 * same order of calls.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Error.h"

namespace engine {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(uint64_t seed) : _generator(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

void Random::seed(uint64_t seed) {
    _generator->bits.seed(seed);
}

int Random::between(int low, int high) {
    if (low > high) fail("no number lies between {} and {}", low, high);
    return std::uniform_int_distribution(low, high)(_generator->bits);
}

double Random::real(double low, double high) {
    return std::lerp(low, high, std::uniform_real_distribution()(_generator->bits));
}

}  // namespace engine
