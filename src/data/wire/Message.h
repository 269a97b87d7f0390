// How a message is declared: a plain struct in a header of src/data/proto/, named "P" (to the server) or "U" (to the
// client) and its id, that ends with its fields in wire order.
//
//     struct U10016 {
//         std::string role_name;
//         MESSAGE(U10016, role_name)
//     };
//
// A field is a uint8_t, uint16_t, uint32_t, int8_t, int16_t or int32_t (or an enum of one), a uint53, an Int64, a
// std::string, or a std::vector of a struct with FIELDS. The build lists every such message in the registry.
#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "data/fields/Fields.h"

#define MESSAGE(Name, ...)                              \
    static constexpr ::proto::MessageName kName{#Name}; \
    void enlist() const {                               \
        ::proto::detail::enlist<Name>(this);            \
    }                                                   \
    __VA_OPT__(FIELDS(__VA_ARGS__))

namespace proto {

enum class Direction { ToServer, ToClient };

struct MessageName {
    consteval explicit MessageName(std::string_view name)
        : text(name), direction(name.front() == 'P' ? Direction::ToServer : Direction::ToClient) {
        if (name.size() < 2 || (name.front() != 'P' && name.front() != 'U')) throw "a name begins with P or U";
        for (const char digit : name.substr(1)) {
            const int next = id * 10 + (digit - '0');
            if (digit < '0' || digit > '9' || !std::in_range<uint16_t>(next)) throw "a name ends with a 16-bit id";
            id = static_cast<uint16_t>(next);
        }
    }

    std::string_view text;
    Direction direction;
    uint16_t id = 0;
};

template <class T>
concept ClientMessage = (T::kName.direction == Direction::ToServer);
template <class T>
concept ServerMessage = (T::kName.direction == Direction::ToClient);
template <class T>
concept Message = ClientMessage<T> || ServerMessage<T>;

/// Points to a message of any type, for the length of a call.
class MessageRef {
public:
    template <Message T>
    MessageRef(const T& message) : MessageRef(T::kName.id, &message) {}

    uint16_t id() const { return _id; }
    const void* address() const { return _message; }
    /// Throws when it is another message.
    template <Message T>
    const T& as() const {
        expectId(T::kName.id);
        return *static_cast<const T*>(_message);
    }

private:
    friend class AnyMessage;

    MessageRef(uint16_t id, const void* message) : _id(id), _message(message) {}
    void expectId(uint16_t id) const;

    uint16_t _id;
    const void* _message;
};

namespace detail {

/// Defined in Enlist.h, which only one file for each header includes, so that no other compiles the field lists.
template <class T>
void enlist(const T*);

[[noreturn]] void throwDoesNotFit(int64_t number, size_t bytes);

}  // namespace detail

/// Converts to a narrower field, and throws instead of wrapping: `P10015{.sex = fit(sex)}`.
class fit {
public:
    explicit fit(int64_t number) : _number(number) {}

    template <std::integral T>
    operator T() const {
        if (!std::in_range<T>(_number)) detail::throwDoesNotFit(_number, sizeof(T));
        return static_cast<T>(_number);
    }

private:
    int64_t _number;
};

}  // namespace proto
