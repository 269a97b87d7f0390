// The two wide numbers of the protocol: the 64-bit id and the count that can pass 32 bits.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include <fmt/format.h>

/// The id of a role, item, guild or scene object. All zeros means none.
struct Int64 {
    uint32_t high = 0;
    uint32_t low = 0;

    static constexpr Int64 of(uint64_t number) {
        return {static_cast<uint32_t>(number >> 32), static_cast<uint32_t>(number)};
    }

    constexpr uint64_t number() const { return uint64_t{high} << 32 | low; }
    constexpr bool isZero() const { return number() == 0; }
    constexpr auto operator<=>(const Int64&) const = default;
};

/// Experience, hit points or a quantity: a whole number from 0 to `kMax` that is used like any other integer.
class uint53 {
public:
    static constexpr int64_t kMax = (int64_t{1} << 53) - 1;

    constexpr uint53(int64_t number = 0) : _number(number) {}
    constexpr operator int64_t() const { return _number; }

private:
    int64_t _number;
};

template <>
struct std::hash<Int64> {
    size_t operator()(Int64 id) const noexcept { return id.number(); }
};

/// Shows the id as one decimal number.
template <>
struct fmt::formatter<Int64> : fmt::formatter<uint64_t> {
    template <class Context>
    auto format(Int64 id, Context& context) const {
        return fmt::formatter<uint64_t>::format(id.number(), context);
    }
};

template <>
struct fmt::formatter<uint53> : fmt::formatter<int64_t> {};
