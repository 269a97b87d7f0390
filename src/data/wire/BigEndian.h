// Whole numbers as they stand on the wire: most significant byte first.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

namespace proto {

template <std::integral T>
T loadBigEndian(const char* bytes) {
    std::make_unsigned_t<T> value = 0;
    // Through `unsigned char`, because a signed `char` of 0xFF would extend to all ones and
    // overwrite the bytes already gathered.
    for (size_t i = 0; i < sizeof(T); ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<T>(value);
}

template <std::integral T>
void storeBigEndian(char* bytes, T value) {
    // For the 16-bit 0x1234 the shifts are 8 and 0, which store 0x12 and then 0x34.
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(value >> 8 * (sizeof(T) - 1 - i));
}

template <std::integral T>
void appendBigEndian(std::string& bytes, T value) {
    bytes.append(sizeof(T), '\0');
    storeBigEndian(bytes.data() + bytes.size() - sizeof(T), value);
}

}  // namespace proto
