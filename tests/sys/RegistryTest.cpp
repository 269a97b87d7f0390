/*
 * Checks that a `Registration` lists its entry in the registry of its type for exactly as long as
 * it lives, and that look-ups, counts and places follow. A registry is shared by the whole
 * process, so tests that use the same entry type depend on each other's cleaning up; local
 * registrations see to that. The entry types here cover having no key, one key and several keys.
 */
#include <memory>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "sys/Registry.h"

namespace sys {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct RegistryTestBar {
    int id;
};

struct RegistryTestNamed {
    std::string_view key;
    int id;
};

struct RegistryTestByKinds {
    std::vector<int> keys;
    int id;
};

/// A kind's own registration, as the features' are: it takes its place last and hands it on.
struct RegistryTestNamedRegistration : Registration<RegistryTestNamed> {
    // A default argument is evaluated where the constructor is called, so `where` is the line that
    // makes the registration, not this one.
    RegistryTestNamedRegistration(std::string_view key, int id,
                                  std::source_location where = std::source_location::current())
        : Registration(where, key, id) {}
};

template <class Entry>
std::vector<int> idsOf() {
    std::vector<int> ids;
    for (const Entry* entry : Registry<Entry>::entries()) ids.push_back(entry->id);
    return ids;
}

// Turns a look-up that found nothing into an empty optional, which can be compared without
// following a null pointer.
template <class Entry>
std::optional<int> idOf(const Entry* entry) {
    return entry ? std::optional<int>(entry->id) : std::nullopt;
}

TEST(Registries, KeepsTheLiveEntriesInTheOrderTheyRegistered) {
    EXPECT_THAT(idsOf<RegistryTestBar>(), IsEmpty());
    {
        const Registration<RegistryTestBar> first(1);
        // Held by pointer so that it can go before `third`, which plain locals, destroyed in
        // reverse order, would not allow.
        auto second = std::make_unique<Registration<RegistryTestBar>>(2);
        const Registration<RegistryTestBar> third(3);
        EXPECT_THAT(idsOf<RegistryTestBar>(), ElementsAre(1, 2, 3));
        // The registry points at the entry inside the registration and holds no copy.
        EXPECT_EQ(&second->entry(), Registry<RegistryTestBar>::entries()[1]);

        second.reset();
        EXPECT_THAT(idsOf<RegistryTestBar>(), ElementsAre(1, 3));
        // Joins at the end; the place that `second` left is not filled.
        const Registration<RegistryTestBar> fourth(4);
        EXPECT_THAT(idsOf<RegistryTestBar>(), ElementsAre(1, 3, 4));
        EXPECT_EQ(idOf(Registry<RegistryTestBar>::newest()), 4);
    }
    EXPECT_THAT(idsOf<RegistryTestBar>(), IsEmpty());
    EXPECT_EQ(Registry<RegistryTestBar>::newest(), nullptr);
}

TEST(Registries, FindsAKeyByItsFirstOrNewestRegistrationAndReportsItWhileItIsDoubled) {
    const Registration<RegistryTestNamed> shop("shop", 1);
    const Registration<RegistryTestNamed> bag("bag", 2);
    {
        // Lives in an inner block so that it is gone for the last two checks, while `shop` and
        // `bag` remain.
        const Registration<RegistryTestNamed> shopAgain("shop", 3);
        struct Case {
            std::string_view key;
            std::optional<int> first, latest;
            int count;
        };
        // "shop" is held by entries 1 and 3, so the first is 1, the latest 3 and the count 2.
        // "mail" is held by none and gives nothing, without an error.
        for (const Case& c : {Case{"shop", 1, 3, 2}, Case{"bag", 2, 2, 1}, Case{"mail", {}, {}, 0}}) {
            EXPECT_EQ(idOf(Registry<RegistryTestNamed>::find(c.key)), c.first) << c.key;
            EXPECT_EQ(idOf(Registry<RegistryTestNamed>::findLatest(c.key)), c.latest) << c.key;
            EXPECT_EQ(Registry<RegistryTestNamed>::count(c.key), c.count) << c.key;
        }
        // A key is listed once, however many entries share it.
        EXPECT_THAT(Registry<RegistryTestNamed>::doubled(), ElementsAre("shop"));
    }
    // The newer one going leaves the older answering, not a hole.
    EXPECT_EQ(idOf(Registry<RegistryTestNamed>::findLatest("shop")), 1);
    EXPECT_THAT(Registry<RegistryTestNamed>::doubled(), IsEmpty());
}

TEST(Registries, TellsWhereEachRegistrationOfAKeyWasMade) {
    // The expected places are offsets from this line, so nothing may be inserted between here and
    // the last registration. `bag` takes two lines and is placed by its second, which gives `line
    // + 3`.
    const unsigned line = __LINE__;
    const RegistryTestNamedRegistration shop("shop", 1);
    std::unique_ptr<Registration<RegistryTestNamed>> bag(
        new Registration<RegistryTestNamed>(RegistryTestNamed{"shop", 2}));
    const Registration<RegistryTestNamed> shopAgain({.key = "shop", .id = 3});
    const Registration<RegistryTestNamed> unplaced("shop", 4);  // from its fields, it does not know its place
    const auto places = [] {
        std::vector<unsigned> lines;
        for (const std::source_location& where : Registry<RegistryTestNamed>::placesOf("shop")) {
            if (where.line() != 0) {
                EXPECT_THAT(where.file_name(), EndsWith("RegistryTest.cpp"));
            }
            lines.push_back(where.line());
        }
        return lines;
    };
    EXPECT_THAT(places(), ElementsAre(line + 1, line + 3, line + 4, 0u));
    // The places stay with their entries when one between them goes.
    bag.reset();
    // Only `line + 3`, the place of `bag`, drops out; a list of places that fell out of step with
    // the entries would show here.
    EXPECT_THAT(places(), ElementsAre(line + 1, line + 4, 0u));
}

TEST(Registries, FindsAnEntryOfSeveralKeysByAnyOfThemAndReportsEachKeyThatTwoShare) {
    const Registration<RegistryTestByKinds> towers(std::vector{1, 2}, 10);
    const Registration<RegistryTestByKinds> bosses(std::vector{3}, 20);
    EXPECT_EQ(idOf(Registry<RegistryTestByKinds>::find(2)), 10);
    EXPECT_EQ(idOf(Registry<RegistryTestByKinds>::find(3)), 20);
    EXPECT_EQ(Registry<RegistryTestByKinds>::find(4), nullptr);
    EXPECT_THAT(Registry<RegistryTestByKinds>::doubled(), IsEmpty());

    // Shares keys 1 and 2 with `towers` and 3 with `bosses`. For key 2 the older entry, 10, stays
    // the first and this one, 30, becomes the latest. The doubled keys are reported as 1, 2, 3
    // although they are given here as 3, 2, 1.
    const Registration<RegistryTestByKinds> overlap(std::vector{3, 2, 1}, 30);
    EXPECT_EQ(idOf(Registry<RegistryTestByKinds>::find(2)), 10);
    EXPECT_EQ(idOf(Registry<RegistryTestByKinds>::findLatest(2)), 30);
    EXPECT_THAT(Registry<RegistryTestByKinds>::doubled(), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace sys
