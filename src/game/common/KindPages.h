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

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <vector>

#include "game/base/LayoutOwner.h"
#include "sys/Registry.h"

namespace game {

template <class Base>
struct KindPageMaker {
    std::vector<int> keys;
    engine::Owned<Base> (*make)();
};

template <class Base>
class KindPages {
public:
    using Maker = engine::Owned<Base> (*)();

    /// A new page of the kind, by its newest registration, which builds nothing until it opens; none for a kind
    /// without one.
    static engine::Owned<Base> make(int kind) {
        const KindPageMaker<Base>* maker = Makers::findLatest(kind);
        return maker ? maker->make() : nullptr;
    }
    static bool has(int kind) { return Makers::findLatest(kind) != nullptr; }
    /// The kinds that have pages, smallest first.
    static std::vector<int> kinds() {
        std::vector<int> registered;
        for (const KindPageMaker<Base>* maker : Makers::entries())
            registered.insert(registered.end(), maker->keys.begin(), maker->keys.end());
        std::ranges::sort(registered);
        const auto repeats = std::ranges::unique(registered);
        registered.erase(repeats.begin(), repeats.end());
        return registered;
    }

private:
    using Makers = sys::Registry<KindPageMaker<Base>>;
};

/// Makes `Page` the page of each of the kinds.
template <class Base, std::derived_from<Base> Page>
struct KindPageRegistration : sys::Registration<KindPageMaker<Base>> {
    KindPageRegistration(std::initializer_list<int> kinds)
        : sys::Registration<KindPageMaker<Base>>(std::vector<int>(kinds), &makePage) {}
    explicit KindPageRegistration(int kind) : KindPageRegistration({kind}) {}

private:
    static engine::Owned<Base> makePage() { return engine::Owned<Base>(create<Page>()); }
};

}  // namespace game
