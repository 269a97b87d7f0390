// The tables that features fill from their own source files, so that a lower layer can use what a feature brings
// without knowing it. A kind of registration is an entry type; each entry lives in the registration that made it and
// counts for as long as that lives:
//
//     struct FlyShoesBar { bool (*bars)(); };
//     using FlyShoesBarRegistration = sys::Registration<FlyShoesBar>;
//
//     const FlyShoesBarRegistration kEscortBarsFlyShoes(&barsWhileEscorting);   // in the feature
//     for (const FlyShoesBar* bar : sys::Registry<FlyShoesBar>::entries()) ...  // in the lower layer
//
// An entry with a member `key` is found by it, and one with a member `keys` (a range) by any of them; anything that
// compares equal to the key finds it, such as a `std::string_view` for a `std::string` key. Registrations are made
// before `main`, when nothing may fail, so a key registered twice is kept twice: `find` answers with the first
// registration and `findLatest` with the newest, as the kind wants, and `doubled` lists such keys for a check, which
// `placesOf` tells where each was made. A registration knows its place when it is made from the entry or from
// `where` and the fields; a kind's own registration takes `where` last, defaulted, and hands it on, so that the
// place is the feature's file:
//
//     explicit SitPanelRegistration(int slot, std::source_location where = std::source_location::current())
//         : Registration(where, slot, &mount) {}
#pragma once

#include <algorithm>
#include <ranges>
#include <source_location>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace sys {

template <class Entry>
concept KeyedEntry = requires(const Entry& entry) {
    entry.key;
};

template <class Entry>
concept MultiKeyedEntry = requires(const Entry& entry) {
    std::ranges::begin(entry.keys);
};

namespace registry_detail {

/// What an entry without a key would be found by, which nothing is.
struct NoKey {
    bool operator==(const NoKey&) const = default;
};

template <class Entry>
struct KeyOf {
    using type = NoKey;
};

template <KeyedEntry Entry>
struct KeyOf<Entry> {
    using type = std::remove_cvref_t<decltype(std::declval<const Entry&>().key)>;
};

template <MultiKeyedEntry Entry>
struct KeyOf<Entry> {
    using type = std::remove_cvref_t<std::ranges::range_value_t<decltype(std::declval<const Entry&>().keys)>>;
};

}  // namespace registry_detail

template <class Entry>
class Registration;

template <class Entry>
class Registry {
public:
    using Key = typename registry_detail::KeyOf<Entry>::type;

    /// The live entries, in the order they registered.
    static std::span<const Entry* const> entries() { return live(); }

    /// The newest live entry, for a kind of which one answer counts; null where none is.
    static const Entry* newest() { return live().empty() ? nullptr : live().back(); }

    template <class K = Key>
    static bool holds(const Entry& entry, const K& key) requires KeyedEntry<Entry> || MultiKeyedEntry<Entry> {
        if constexpr (MultiKeyedEntry<Entry>) {
            return std::ranges::find(entry.keys, key) != std::ranges::end(entry.keys);
        } else {
            return entry.key == key;
        }
    }

    /// The first live entry registered under `key`; null where none is.
    template <class K = Key>
    static const Entry* find(const K& key) requires KeyedEntry<Entry> || MultiKeyedEntry<Entry> {
        const auto found = std::ranges::find_if(live(), [&](const Entry* entry) { return holds(*entry, key); });
        return found == live().end() ? nullptr : *found;
    }

    /// The newest live entry registered under `key`; null where none is.
    template <class K = Key>
    static const Entry* findLatest(const K& key) requires KeyedEntry<Entry> || MultiKeyedEntry<Entry> {
        const auto found =
            std::find_if(live().rbegin(), live().rend(), [&](const Entry* entry) { return holds(*entry, key); });
        return found == live().rend() ? nullptr : *found;
    }

    /// How many live entries are registered under `key`.
    template <class K = Key>
    static int count(const K& key) requires KeyedEntry<Entry> || MultiKeyedEntry<Entry> {
        return static_cast<int>(std::ranges::count_if(live(), [&](const Entry* entry) { return holds(*entry, key); }));
    }

    /// Where each live entry under `key` was registered, in their order; a default place (no file) for one made
    /// without its place.
    template <class K = Key>
    static std::vector<std::source_location> placesOf(const K& key) requires KeyedEntry<Entry> ||
        MultiKeyedEntry<Entry> {
        std::vector<std::source_location> found;
        for (size_t i = 0; i < live().size(); ++i) {
            if (holds(*live()[i], key)) found.push_back(places()[i]);
        }
        return found;
    }

    /// Each key that more than one live entry is registered under, once, in the order of its first registration.
    static std::vector<Key> doubled() requires KeyedEntry<Entry> || MultiKeyedEntry<Entry> {
        std::vector<Key> keys;
        for (const Entry* entry : live()) {
            auto addIfDoubled = [&](const Key& key) {
                if (count(key) > 1 && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
            };
            if constexpr (MultiKeyedEntry<Entry>) {
                for (const auto& key : entry->keys) addIfDoubled(key);
            } else {
                addIfDoubled(entry->key);
            }
        }
        return keys;
    }

private:
    friend class Registration<Entry>;

    /// Made on the first registration, so that it outlives every registration made before `main`.
    static std::vector<const Entry*>& live() {
        static std::vector<const Entry*> entries;
        return entries;
    }
    /// Where each of `live` was registered, at the same index.
    static std::vector<std::source_location>& places() {
        static std::vector<std::source_location> where;
        return where;
    }
    static void add(const Entry& entry, std::source_location where) {
        live().push_back(&entry);
        places().push_back(where);
    }
    static void remove(const Entry& entry) {
        const auto found = std::ranges::find(live(), &entry);
        if (found == live().end()) return;
        places().erase(places().begin() + (found - live().begin()));
        live().erase(found);
    }
};

/// Adds its entry to the registry of its kind for as long as it lives. It takes the entry, or the entry's fields as
/// the entry's braces would; a kind whose registration takes other arguments, or fields in braces, derives from it.
template <class Entry>
class Registration {
public:
    /// Takes a whole entry, which may be written in braces.
    explicit Registration(const Entry& entry, std::source_location where = std::source_location::current())
        : _entry(entry) {
        Registry<Entry>::add(_entry, where);
    }

    /// Takes the entry's fields, without its place; a whole entry takes the constructor above.
    template <class... Fields>
    requires(!(sizeof...(Fields) == 1 && (std::is_same_v<std::remove_cvref_t<Fields>, Entry> && ...))) &&
        requires(Fields&&... fields) {
        Entry{std::forward<Fields>(fields)...};
    }
    explicit Registration(Fields&&... fields) : Registration(std::source_location(), std::forward<Fields>(fields)...) {}

    /// Takes the place where the registration is made, and the entry's fields.
    template <class... Fields>
    requires requires(Fields&&... fields) { Entry{std::forward<Fields>(fields)...}; }
    Registration(std::source_location where, Fields&&... fields) : _entry{std::forward<Fields>(fields)...} {
        Registry<Entry>::add(_entry, where);
    }

    ~Registration() { Registry<Entry>::remove(_entry); }

    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    const Entry& entry() const { return _entry; }

private:
    Entry _entry;
};

}  // namespace sys
