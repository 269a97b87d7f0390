// A run of texts with consecutive ids, such as the names of the four time units, for a texts header to name.
#pragma once

namespace config {

struct TextRange {
    int first = 0;
    int count = 0;

    /// The id of the text at `index`, counted from 0.
    constexpr int operator[](int index) const { return first + index; }
};

}  // namespace config
