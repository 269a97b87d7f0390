/*
 * Feeds container messages to the bag and checks the model's records, the events it raises and the
 * requests it sends back. A whole-bag message sets the starting state, and later messages add,
 * update or remove single entries, so most tests depend on the order in which they arrive.
 * Container 2 is the bag and container 1 holds the worn pieces. Expected totals follow from the
 * quantities given in each test.
 */
#include "BagScenario.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagEvent.h"
#include "game/bag/EquipEvent.h"
#include "game/base/NoticeEvent.h"

namespace game {
namespace {

using namespace proto;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Bag = BagScenario;
using BagAtLogin = Booted;

// Keeps the order of the records, so the expectations on these ids also fix the order of the list.
std::vector<uint32_t> idsOf(const std::vector<ItemRecord>& records) {
    std::vector<uint32_t> ids;
    for (const ItemRecord& record : records) ids.push_back(record.id);
    return ids;
}

ItemEntry bound(ItemEntry entry) {
    entry.bind = 1;
    return entry;
}

// The list groups requests by kind rather than by time: 1 and 2 come from P16000, then 1 to 7 from
// P16018. A later change of scene must not ask again, as the containers are kept up to date by
// messages.
TEST_F(BagAtLogin, OnlyTheFirstEntryIntoPlayAsksForTheContainers) {
    enterWorld();
    std::vector<int> asked;
    for (const P16000& request : peer().allSent<P16000>()) asked.push_back(request.storage);
    for (const P16018& request : peer().allSent<P16018>()) asked.push_back(request.type);
    EXPECT_THAT(asked, ElementsAre(1, 2, 1, 2, 3, 4, 5, 6, 7));

    receive(bagOf({}));
    peer().clearSent();
    changeScene(1002);
    EXPECT_FALSE(hasSent<P16000>());
}

// Entries are handled one after another, so when item 1 moves to cell 2, item 2 is still there.
// Clearing a cell without checking who holds it would then lose one of the two.
TEST_F(Bag, TwoItemsThatTradeCellsBothStay) {
    receive(bagOf({itemEntry(1, kSwordItem), itemEntry(2, kMaterialItem)}));
    U16002 swap{2, {itemEntry(1, kSwordItem), itemEntry(2, kMaterialItem)}};
    std::swap(swap.items[0].pos, swap.items[1].pos);
    receive(swap);
    EXPECT_EQ(model().getItems().at(2)->id, 1u);
    EXPECT_EQ(model().getItems().at(1)->id, 2u);
    EXPECT_THAT(model().getItems(BagContainer::Equip), ElementsAre(Pair(2, model().getItemById(1))));

    // Item 1 goes on to cell 9 while item 2 stays in cell 1, so cell 2 must be left empty.
    swap.items[0].pos = 9;
    receive(swap);
    EXPECT_FALSE(model().getItems().contains(2));
}

// Three stacks of the material give 5 + 7 + 11 = 23. Without the expired 7 there are 16 valid
// ones, and the 5 are the stack that carries no attributes.
TEST_F(Bag, CountsFollowEveryChange) {
    receive(bagOf({bound(itemEntry(1, kMaterialItem, 5)), itemEntry(2, kMaterialItem, 7, {expiresIn(-1)}),
                   itemEntry(3, kMaterialItem, 11, {attack(1)}), itemEntry(4, 20, 3)},
                  6));
    EXPECT_EQ(bag().getItemNum(kMaterialItem), 23);
    EXPECT_EQ(bag().getItemNum(kMaterialItem, 0), 5);
    EXPECT_EQ(model().getValidItemNum(kMaterialItem), 16);
    EXPECT_EQ(model().getForeverItemNum(kMaterialItem), 5);
    // Four of six cells are taken, which leaves two: that counts as full for 2 but not for 1.
    EXPECT_TRUE(bag().isFull(2));
    EXPECT_FALSE(bag().isFull(1));
    setAttr("assets_copper", 900);
    // For this id the count is the role's copper, not the stack of 3 that lies in the bag.
    EXPECT_EQ(bag().getItemNum(20), 900);

    // Stack 3 turns from 11 free pieces into 10 bound ones, so the bound count is 5 + 10 = 15 and
    // the free one stays at 7. Removing stack 1 then leaves 10 + 7 = 17.
    receive(U16002{2, {bound(itemEntry(3, kMaterialItem, 10))}});
    EXPECT_EQ(model().getItemNumList(kMaterialItem).bNum, 15);
    EXPECT_EQ(model().getItemNumList(kMaterialItem).fNum, 7);
    receive(U16004{2, {{1, kMaterialItem}}});
    EXPECT_EQ(bag().getItemNum(kMaterialItem), 17);
    EXPECT_EQ(bag().getItemId(kMaterialItem), 2u);
}

// The quantities heard from updates are differences: 5 to 2 gives -3, 2 to 2 gives nothing, 2 to 6
// gives 4. Gains also put a notice out, ahead of their event, while losses don't.
TEST_F(Bag, GainsAreAnnouncedAndUnknownItemsAreNot) {
    sys::Scope scope;
    std::vector<std::string> heard;
    const auto note = [&](const sys::Event<ItemInfo>& event, std::string what) {
        // The label is captured by value because the listener outlives this call of the lambda.
        scope.listen(event,
                     [&heard, what](const ItemInfo& item) { heard.push_back(what + std::to_string(item.quantity)); });
    };
    note(BagEvent::ADD_ITEM, "add ");
    note(BagEvent::UPDATE_ITEM, "update ");
    note(BagEvent::REMOVE_ITEM, "remove ");
    scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE, [&](const AtomNotice& notice) { heard.push_back(notice.msg); });

    // Unknown base ids are tried on each way in: a whole bag, an addition, an update, a worn piece
    // and an exterior piece. None may be stored or announced.
    receive(bagOf({itemEntry(8, kUnknownItem)}));
    receive(U16003{2, {itemEntry(1, kMaterialItem, 5), itemEntry(9, kUnknownItem)}});
    for (const int quantity : {2, 2, 6}) receive(U16002{2, {itemEntry(1, kMaterialItem, quantity)}});
    receive(U16002{2, {itemEntry(1, kUnknownItem), itemEntry(5, kMaterialItem)}});
    receive(U16003{1, {itemEntry(1, kUnknownItem)}});
    receive(U16019{1, {itemEntry(1, kUnknownItem)}});
    receive(U16004{2, {{9, kUnknownItem}, {1, kMaterialItem}}});

    EXPECT_THAT(heard, ElementsAre("{item,[3010003,0,5]}", "add 5", "update -3", "{item,[3010003,0,4]}", "update 4",
                                   "remove 0"));
    EXPECT_THAT(model().getItems(), IsEmpty());
    EXPECT_THAT(bag().getEquipList(), IsEmpty());
    EXPECT_THAT(model().getExteriorEquipedItem(1)->items, IsEmpty());
}

// Each expected pair holds the redraws first and the recounts second. A change to the sword
// redraws the bag but leaves the material's listener alone.
TEST_F(Bag, ARedrawFollowsEveryChangeAndAnItemsCountOnlyItsOwn) {
    sys::Scope scope;
    int redraws = 0, recounts = 0;
    const sys::CallbackId id(&redraws);
    listenToBag(scope, [&] { ++redraws; }, {.id = id});
    listenToBag(scope, [&] { ++redraws; }, {.id = id});  // the same identity: still one listener
    const auto counted = [] { return kMaterialItem; };
    listenToBagItem(scope, counted, [&] { ++recounts; });
    // Resets both counters before each message, so a pair belongs to that message alone.
    const auto after = [&](const auto& message) {
        redraws = recounts = 0;
        receive(message);
        return std::pair(redraws, recounts);
    };

    EXPECT_EQ(after(bagOf({itemEntry(1, kSwordItem)})), std::pair(1, 1)) << "a whole bag: any count may have changed";
    EXPECT_EQ(after(U16003{2, {itemEntry(2, kMaterialItem, 5)}}), std::pair(1, 1));
    EXPECT_EQ(after(U16002{2, {itemEntry(2, kMaterialItem, 3)}}), std::pair(1, 1));
    EXPECT_EQ(after(U16002{2, {itemEntry(1, kSwordItem, 2)}}), std::pair(1, 0));
    EXPECT_EQ(after(U16004{2, {{2, kMaterialItem}}}), std::pair(1, 1));
    EXPECT_EQ(after(U16004{2, {{1, kSwordItem}}}), std::pair(1, 0));
}

// The second entry with id 1 replaces the first, so the count is 6 and not 11. Item 2 claims the
// same cell with the largest quantity, and item 1 then becomes a different item, which must take
// it out of the material's lookup as well.
TEST_F(Bag, RepeatedIdsAndSharedCellsLeaveNothingDangling) {
    ItemEntry intruder = itemEntry(2, kSwordItem, uint53::kMax);
    intruder.pos = 1;
    receive(bagOf({itemEntry(1, kMaterialItem, 5), itemEntry(1, kMaterialItem, 6), intruder}));
    EXPECT_EQ(bag().getItemNum(kMaterialItem), 6);
    receive(U16002{2, {itemEntry(1, kFlyShoesItem, 6)}});
    EXPECT_EQ(bag().getItem(kMaterialItem), nullptr);
    receive(U16004{2, {{2, kSwordItem}, {1, kFlyShoesItem}}});
    // Each container is looked at by itself, since an entry forgotten in one of them would still
    // point to a removed record.
    for (const auto container : {BagContainer::All, BagContainer::Equip, BagContainer::Material, BagContainer::Other}) {
        EXPECT_THAT(model().getItems(container), IsEmpty());
    }
}

// A triple is type, number and value. The expectations show where each goes: 7 to the strength
// level, 3020101 to the second stone, 4 to the third jingLian place. The rune list keeps 70 under
// key 2 and has no entry for 71.
TEST_F(Bag, WornPiecesAreDecodedAndTakenOffById) {
    sys::Scope scope;
    int changes = 0;
    scope.listen(EquipEvent::EQUIP_CHANGE, [&] { ++changes; });
    receive(U16003{
        1,
        {itemEntry(2, 1002002, 1, {{4, 0, 7}, {6, 0, 3020101}, {10, 0, 4}, attack(9, 12), {15, 0, 70}, {16, 0, 71}})}});

    const EquipRecord& piece = *bag().getEquipByPos(2);
    EXPECT_EQ(piece.strength_lev, 7);
    EXPECT_EQ(piece.equip_lev, 2);
    EXPECT_EQ(piece.color, 3);
    EXPECT_THAT(piece.stone_pos, ElementsAre(0, 3020101, 0));
    EXPECT_THAT(piece.jingLian, ElementsAre(0, 0, 4));
    EXPECT_THAT(piece.fwList, ElementsAre(Pair(2, testing::Field(&EquipRecord::Rune::base_id, 70))));

    receive(U16004{1, {{2, 1002002}}});
    EXPECT_EQ(bag().getEquipByPos(2), nullptr);
    // One for putting the piece on, one for taking it off.
    EXPECT_EQ(changes, 2);
}

// The 70003 pieces take 3 from the first stack and 70000 from the second, and the third isn't
// needed. A quantity has 16 bits in a request, so 70000 goes out as 65535 and 4465. An item that
// isn't in the bag sends nothing.
TEST_F(Bag, UsesSpreadOverStacksAndOverRequests) {
    receive(
        bagOf({itemEntry(1, kMaterialItem, 3), itemEntry(2, kMaterialItem, 70'000), itemEntry(3, kMaterialItem, 5)}));
    bag().useBaseIdItem(kMaterialItem, 70'003);
    bag().useBaseIdItem(kFlyShoesItem, 1);
    bag().operateUseItem(4, kSaddleItem, 1);
    settle();
    EXPECT_THAT(uses(), ElementsAre(Pair(1, 3), Pair(2, 65'535), Pair(2, 4465)));
}

// A lifetime that ends at this very second already counts as over, so the first message brings no
// prompt.
TEST_F(Bag, OnlyWhatCanBeUsedNowIsWorthAPrompt) {
    receive(U16003{2, {itemEntry(1, kMaterialItem), itemEntry(2, kPurseItem, 1, {expiresIn(0)})}});
    EXPECT_FALSE(isShown("NoticeTipUI"));
    receive(U16003{2, {itemEntry(3, kPurseItem, 4)}});
    EXPECT_THAT(textOf("NoticeTipUI"), testing::HasSubstr("小袋铜钱"));

    EXPECT_TRUE(BagCtrl::checkCondition({}, itemEntry(1, kPurseItem, 1, {expiresIn(60)})));
    EXPECT_FALSE(BagCtrl::checkCondition({}, itemEntry(1, kPurseItem, 1, {expiresIn(0)})));
    EXPECT_FALSE(BagCtrl::checkCondition({{"grown_step", 1, 1}}, ItemInfo(kPurseItem)));
    // The grown_step condition fails on its own but no longer decides once "hook" stands before
    // it.
    EXPECT_TRUE(BagCtrl::checkCondition({{"hook"}, {"grown_step", 1, 1}}, ItemInfo(kPurseItem)));
}

// Stack 1 is still good on arrival and runs out during the four seconds, so it joins stack 2 as 2
// + 3 = 5 stones. The shoes with 99 seconds left are kept.
TEST_F(Bag, SortingDiscardsWhatHasExpiredAndThenSortsOnce) {
    receive(bagOf({itemEntry(1, kMaterialItem, 2, {expiresIn(2)}), itemEntry(2, kMaterialItem, 3, {expiresIn(-5)}),
                   itemEntry(3, kFlyShoesItem, 1, {expiresIn(-5)}), itemEntry(4, kFlyShoesItem, 9, {expiresIn(99)})}));
    advance(4);
    bag().sortItems();
    settle();
    EXPECT_THAT(textOf("DiscardPanelUI"), testing::HasSubstr("精炼石*5，飞行靴*1"));
    tap("confirmButton");
    EXPECT_EQ(countSent<P16010>(), 3);
    // Sorting has to wait for the server to confirm removals. Two confirmations follow, and still
    // just one sort request may go out.
    EXPECT_FALSE(hasSent<P16005>());

    receive(U16004{2, {{1, kMaterialItem}}});
    receive(U16004{2, {{2, kMaterialItem}}});
    EXPECT_EQ(countSent<P16005>(), 1);
}

// The comparison goes by total per item, not by id or cell: 3 + 1 purses equal the 4 of before and
// stay quiet, while 6 exceed them and prompt again.
TEST_F(Bag, AReloadOffersAgainOnlyWhatHasGrown) {
    constexpr int kGiftItem = 5000001;
    sys::Scope scope;
    int gifts = 0;
    scope.listen(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, [&](const Gift&) { ++gifts; });

    receive(bagOf({itemEntry(1, kPurseItem, 4), itemEntry(2, kGiftItem)}));
    EXPECT_EQ(gifts, 1);
    EXPECT_TRUE(isShown("NoticeTipUI"));
    // Without closing the first prompt, the check after the reload would find it still on screen.
    tap("NoticeTipUI/closeButton");

    // As after sorting: the same stacks under other ids and cells, one of them split in two.
    receive(bagOf({itemEntry(7, kGiftItem), itemEntry(8, kPurseItem, 3), itemEntry(9, kPurseItem, 1)}));
    EXPECT_EQ(gifts, 1);
    EXPECT_FALSE(isShown("NoticeTipUI"));

    receive(bagOf({itemEntry(7, kGiftItem), itemEntry(8, kPurseItem, 6)}));
    EXPECT_EQ(gifts, 1);
    EXPECT_THAT(textOf("NoticeTipUI"), testing::HasSubstr("小袋铜钱"));
}

// Worn pieces give 50 attack, so the 51s are held back and the equal 50s may go. The list is not
// in order of id, and the second kind asks for a wider choice that adds item 6.
TEST_F(Bag, SmeltingHoldsBackWhatCouldStillImproveTheRole) {
    setAttr("role_lev", kRunesOpen);
    wearRuneAndSaddle();
    receive(bagOf({itemEntry(1, kRuneItem, 1, {attack(51)}), bound(itemEntry(2, kRuneItem, 1, {attack(50)})),
                   itemEntry(3, kSaddleItem, 1, {attack(51)}), itemEntry(4, kSaddleItem, 1, {attack(50)}),
                   itemEntry(5, kSwordItem, 1, {{config::EXATTR_UPGRADE_LEV, 0, 5}}), itemEntry(6, 4030201),
                   itemEntry(7, 3030101), itemEntry(8, kMaterialItem)}));
    EXPECT_THAT(idsOf(model().getCanSmeltList(config::ITEMTYPE_EXTERIOR)), ElementsAre(4, 2, 5));
    EXPECT_THAT(idsOf(model().getCanSmeltList(config::ITEMTYPE_DRAWING)), ElementsAre(4, 2, 5, 6));

    // The update replaces the worn sword's attributes as a whole: it gains level 4 but loses its
    // rune. Item 7 is therefore released, while the rune with 50 attack is now an improvement and
    // drops out.
    receive(U16002{1, {itemEntry(1, kSwordItem, 1, {{config::EXATTR_UPGRADE_LEV, 0, 4}})}});
    EXPECT_THAT(idsOf(model().getCanSmeltList(config::ITEMTYPE_DRAWING)), ElementsAre(4, 7, 5, 6));
}

// Better means strictly better: the bag's rune with 51 beats 50 but not 51, and an item doesn't
// beat its own kind.
TEST_F(Bag, StagesRunesAndSetsAreCompared) {
    wearRuneAndSaddle();
    receive(bagOf({itemEntry(1, kRuneItem, 1, {attack(51)}), itemEntry(2, 4110101), itemEntry(3, 3020101)}));
    EXPECT_TRUE(model().IsHaveItem(402, 0)) << "no stage counts as 0";
    EXPECT_FALSE(model().IsHaveItem(601, 0));
    EXPECT_FALSE(model().IsHaveBetterItem(601, &config::ItemData.DATA1.at(3020101)));
    EXPECT_TRUE(model().IsHaveBetterFuWen(701, {{"dmg", 50}}));
    EXPECT_FALSE(model().IsHaveBetterFuWen(701, {{"dmg", 51}}));

    const ItemRecord saddle = BagCtrl::initItem(ItemInfo(kSaddleItem)).value();
    EXPECT_EQ(saddle.condition(), "坐骑一阶");
    EXPECT_EQ(model().checkExteriorSuit(saddle).value().count, 1);
    EXPECT_EQ(model().checkExteriorSuit(saddle).value().total, 4);
}

}  // namespace
}  // namespace game
