// The kinds of a framework of the server's features, each announced once from its own file under its type: a kind
// of dungeon, of operated event. The framework finds a kind by its type and switches on none.
//
//     class DungeonKinds : public KindsByType<DungeonKind> {};
//     using DungeonKindRegistration = DungeonKinds::Registration;
#pragma once

#include <map>
#include <utility>

namespace devserver {

template <class Kind>
class KindsByType {
public:
    /// Adds a kind under its `type`; a later one of the same type takes its place.
    struct Registration {
        explicit Registration(Kind kind) {
            const int type = kind.type;
            kinds().insert_or_assign(type, std::move(kind));
        }
    };

    /// Null for a type that no file announces.
    static const Kind* find(int type) {
        const auto found = kinds().find(type);
        return found == kinds().end() ? nullptr : &found->second;
    }

protected:
    static std::map<int, Kind>& kinds() {
        static std::map<int, Kind> all;
        return all;
    }
};

}  // namespace devserver
