// Fills any message with random values: mostly ones that mean something to the client, so that they get past its first
// checks, and now and then extreme ones: the ends of each field's range, -1, unknown ids, empty and very long texts and
// lists. What it fills always fits a frame.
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

    /// Fills a whole message.
    void fill(data::Ref message);

    int between(int low, int high) { return _random.between(low, high); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    template <class T = int>
    T pick(const std::vector<T>& choices) {
        return choices.at(static_cast<size_t>(between(0, static_cast<int>(choices.size()) - 1)));
    }

private:
    /// `name` is that of the field, which hints at what would be plausible.
    void fillValue(data::Ref value, std::string_view name, int depth);
    int64_t numberFor(std::string_view name, const data::Type& type);
    Int64 id();
    std::string text();
    int lengthOfList(int depth);
    template <class Rows>
    int keyOf(const Rows& rows) {
        return std::next(rows.begin(), between(0, static_cast<int>(rows.size()) - 1))->first;
    }

    engine::Random& _random = *engine::Random::instance;
    /// The bytes that the message being filled may still take.
    size_t _room = 0;
};

}  // namespace support
