// The game's one source of chance, seeded from outside so that a run can be repeated. Not for secrets.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Singleton.h"

namespace engine {

class Random : public Singleton<Random> {
public:
    explicit Random(uint64_t seed = 1);
    ~Random();

    void seed(uint64_t seed);
    /// A whole number from `low` to `high`, both included. Throws when the range is empty.
    int between(int low, int high);
    /// A number from `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

}  // namespace engine
