// An event is a constant whose type lists what its listeners are given. Each group of events has a header of its own:
//
//     namespace game::MailEvent {
//     inline constexpr sys::Event<Int64> MAIL_DELETED;
//     }
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace sys {

struct EventKey {
    const void* event = nullptr;
    size_t label = 0;

    bool operator==(const EventKey&) const = default;
};

namespace detail {
size_t hashEventLabel(std::string_view label);
void fireEvent(EventKey key, const void* arguments);
}  // namespace detail

template <class... Args>
class Event {
public:
    /// What travels from `fire` to the listeners.
    using Arguments = std::tuple<const Args&...>;

    constexpr Event() : _key{this} {}

    /// One of a family of events that are named at run time, as the attributes' are: `CHANGED["role_lev"]`.
    Event operator[](std::string_view label) const {
        Event named = *this;
        named._key.label = detail::hashEventLabel(label);
        return named;
    }

    constexpr EventKey key() const { return _key; }

private:
    EventKey _key;
};

/// Calls the event's listeners at once, in the order they were added.
template <class... Args>
void fire(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    const typename Event<Args...>::Arguments arguments{args...};
    detail::fireEvent(event.key(), &arguments);
}

}  // namespace sys
