// Fills any message with random values: mostly ones that mean something to the client, so that they get past its first
// checks, and now and then extreme ones.
#pragma once

#include <string_view>
#include <vector>

#include "data/fields/Ref.h"
#include "engine/base/Random.h"

namespace support {

class Scrambler {
public:
    /// Seeds the engine's random source, so that the client's own choices repeat too.
    explicit Scrambler(uint64_t seed) { _random.seed(seed); }

    /// `name` is that of the field, which hints at what would be plausible.
    void fill(data::Ref value, std::string_view name = {});

    int between(int low, int high) { return _random.between(low, high); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    template <class T = int>
    T pick(const std::vector<T>& choices) {
        return choices.at(static_cast<size_t>(between(0, static_cast<int>(choices.size()) - 1)));
    }

private:
    int64_t numberFor(std::string_view name);
    std::string text();
    template <class Rows>
    int keyOf(const Rows& rows) {
        return std::next(rows.begin(), between(0, static_cast<int>(rows.size()) - 1))->first;
    }

    engine::Random& _random = *engine::Random::instance;
};

}  // namespace support
