// The pages of a hall whose tabs are events, which each page registers by the kinds it shows from its own source, so
// that the hall names none of them. `Base` is the hall's page class; a kind is whatever number the hall chooses pages
// by (an event's kind, or its id):
//
//     template <std::derived_from<OperatePage> Page>
//     using OperatePageRegistration = KindPageRegistration<OperatePage, Page>;
//     const OperatePageRegistration<LoginGiftView> kPage(OperateActivityType::ACT_LOGIN_GIFT);  // in the page's source
//
//     engine::Owned<OperatePage> page = KindPages<OperatePage>::make(kind);                  // in the hall
#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <vector>

#include "game/base/LayoutOwner.h"

namespace game {

template <class Base>
class KindPages {
public:
    using Maker = engine::Owned<Base> (*)();

    static void add(int kind, Maker maker) { makers().insert_or_assign(kind, maker); }
    /// A new page of the kind, which builds nothing until it opens; none for a kind without one.
    static engine::Owned<Base> make(int kind) {
        const auto maker = makers().find(kind);
        return maker == makers().end() ? nullptr : maker->second();
    }
    static bool has(int kind) { return makers().contains(kind); }
    /// The kinds that have pages, smallest first.
    static std::vector<int> kinds() {
        std::vector<int> registered;
        for (const auto& [kind, maker] : makers()) registered.push_back(kind);
        return registered;
    }

private:
    static std::map<int, Maker>& makers() {
        static std::map<int, Maker> registered;
        return registered;
    }
};

/// Makes `Page` the page of each of the kinds.
template <class Base, std::derived_from<Base> Page>
struct KindPageRegistration {
    KindPageRegistration(std::initializer_list<int> kinds) {
        for (const int kind : kinds) KindPages<Base>::add(kind, [] { return engine::Owned<Base>(create<Page>()); });
    }
    explicit KindPageRegistration(int kind) : KindPageRegistration({kind}) {}
};

}  // namespace game
