/*
 * Opens the skill panel on hand-built line data and checks which of its two groups shows:
 * normalNode compares a level with the next, adNode describes a single one. The level decides: a
 * skill between 0 and its maximum is compared, while an inactive or topped one gets the single
 * box. Bag messages and the upgrade success event then change the panel while it stays open.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_110.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonCtrl.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorSkillView.h"
#include "game/skill/SkillCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;
using testing::HasSubstr;
using testing::Not;

constexpr int kSkill = 3011;
constexpr int kTop = 12;
constexpr int kBook = 4110102;
constexpr int kActivation = 3;

// Builds the same skill at any level. Only an active one has a cost, two books; at level 0 the
// loss stays unset.
ExteriorSkillEntry entryAt(int lev) {
    ExteriorSkillEntry entry{
        .id = kSkill, .lev = lev, .maxLev = kTop, .name = "龙马精神", .activateStage = kActivation};
    if (lev > 0) entry.loss = config::ItemAmount{kBook, 1, 2};
    return entry;
}

// The index counts from 1, so 2 selects skill[1], the entry at the asked level. The entry before
// it is the same skill at level 1, so a panel that picked the wrong one would show the wrong
// level.
ExteriorStepData lineWith(int lev) {
    ExteriorStepData data{.type = 1, .step = 5};
    data.skill = {entryAt(1), entryAt(lev)};
    data.skillIndex = 2;
    return data;
}

class SkillPanel : public support::InGame {
protected:
    void hold(int64_t books) { receive(bagOf({itemEntry(3, kBook, books)})); }
    void open(int lev) {
        CommonCtrl::instance->addView<ExteriorSkillView>().open(lineWith(lev));
        settle();
    }
    /// The rich texts that stand in a group of the panel.
    int richTextsIn(std::string_view group) {
        int count = 0;
        // Looks at direct children only and skips hidden ones. Texts left visible by an earlier
        // drawing are counted, which is what the test of repeated replies relies on.
        for (const auto& child : find<engine::Node>(group).getChildren()) {
            if (child->isVisible() && dynamic_cast<const util::RichTextEx*>(child.get())) ++count;
        }
        return count;
    }
    static std::string desc(int level) { return SkillCtrl::getSkillDesc(kSkill, level, true); }
};

TEST_F(SkillPanel, AnActiveSkillComparesTwoLevelsAndCostsItsBook) {
    hold(2);
    open(2);
    EXPECT_TRUE(isShown("ExteriorSkillUI/normalNode"));
    EXPECT_FALSE(isShown("ExteriorSkillUI/adNode"));
    // Both the current level 2 and the next level 3 are described.
    EXPECT_THAT(screenText(), HasSubstr(desc(2)));
    EXPECT_THAT(screenText(), HasSubstr(desc(3)));
    EXPECT_EQ(textOf("itemNumber"), "(2/2)");
    EXPECT_EQ(find<engine::Text>("itemNumber").getTextColor(), util::ColorTools::ConvertHexToRGB("#97FF69"));
    EXPECT_TRUE(find<engine::Button>("upgradeButton").isEnabled());
    shot("active");

    ExteriorCtrl::instance->openView(1);
    tap("upgradeButton");
    const auto upgrade = sent<proto::P11007>();
    EXPECT_EQ(upgrade.show_type, 1);
    EXPECT_EQ(upgrade.skill_id, static_cast<uint32_t>(kSkill));

    // The panel follows the bag without being opened again: with 1 of 2 books the count changes
    // colour and the button is disabled.
    hold(1);
    EXPECT_EQ(textOf("itemNumber"), "(1/2)");
    EXPECT_EQ(find<engine::Text>("itemNumber").getTextColor(), util::ColorTools::ConvertHexToRGB("#FF3600"));
    EXPECT_FALSE(find<engine::Button>("upgradeButton").isEnabled());
}

TEST_F(SkillPanel, AnInactiveSkillTellsItsStepAndOffersNoUpgrade) {
    open(0);
    EXPECT_FALSE(isShown("ExteriorSkillUI/normalNode"));
    EXPECT_FALSE(isShown("upgradeButton"));
    EXPECT_TRUE(isShown("Text_49"));
    // The text names the activation step, 3, from the entry. The description is that of level 1,
    // the first level to be gained, although the entry itself is at level 0.
    EXPECT_THAT(textOf("Text_49"), HasSubstr(std::to_string(kActivation)));
    EXPECT_FALSE(isShown("Text_48"));
    EXPECT_THAT(screenText(), HasSubstr(desc(1)));
    EXPECT_THAT(screenText(), HasSubstr("Lv.1"));
    shot("inactive");
}

TEST_F(SkillPanel, AReplyThatTopsTheSkillLeavesOnlyTheSingleBox) {
    hold(2);
    open(kTop - 1);
    ExteriorStepData raised = lineWith(kTop);
    sys::fire(ExteriorEvent::RESET_SKILL_UPGRADE_SUCCESS, raised);
    // The same reply is fired twice on purpose. Each drawing puts a title and a description in the
    // group, so one that did not clear the earlier pair would leave four texts.
    sys::fire(ExteriorEvent::RESET_SKILL_UPGRADE_SUCCESS, raised);
    EXPECT_FALSE(isShown("ExteriorSkillUI/normalNode"));
    EXPECT_TRUE(isShown("Text_48"));
    EXPECT_FALSE(isShown("Text_49"));
    EXPECT_EQ(richTextsIn("ExteriorSkillUI/adNode"), 2) << "one title and one description, however often it is drawn";
    EXPECT_THAT(screenText(), Not(HasSubstr(desc(kTop - 1))));
    EXPECT_THAT(screenText(), HasSubstr(desc(kTop)));
    shot("top");
}

TEST_F(SkillPanel, ALevelWithoutADescriptionShowsNone) {
    ExteriorStepData data = lineWith(kTop);
    data.skill[1].maxLev = kTop + 1;  // a level past the skill table
    CommonCtrl::instance->addView<ExteriorSkillView>().open(data);
    settle();
    // With a maximum of 13, level 12 is no longer the top, so the comparison shows. The next level
    // keeps its title, Lv.13, even though the skill table has no text for it.
    EXPECT_TRUE(isShown("ExteriorSkillUI/normalNode"));
    EXPECT_THAT(screenText(), HasSubstr(desc(kTop)));
    EXPECT_THAT(screenText(), HasSubstr(fmt::format("Lv.{}", kTop + 1)));
}

}  // namespace
}  // namespace game
