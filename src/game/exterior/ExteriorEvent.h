// What happens on the advancement lines. Events that carry the open line's step data hand over the record itself.
#pragma once

#include <string>

#include "data/proto/proto_160.h"
#include "game/exterior/ExteriorData.h"
#include "sys/Event.h"

namespace game {

/// The feeding items that a line could take now, by how many of each the bag holds.
struct FeedingDots {
    std::optional<int64_t> cz;
    std::optional<int64_t> zz;

    bool any() const { return cz || zz; }
};

/// An advancement line's record, as its info message brings it.
struct GrownUpInfo {
    int type = 0;  ///< The line, 1 to 7.
    int step = 0;
    std::string name;
    int status = 0;
    int zz_num = 0;
    int cz_num = 0;
    int skin_id = 0;
};

}  // namespace game

namespace game::ExteriorEvent {

// From other features

/// The held tasks have arrived, and with them the lines whose opening waits for a task.
inline constexpr sys::Event<> INIT_DATA;
/// The character window has asked for the grown information of every open line.
inline constexpr sys::Event<> INIT_DATA_COM;

// From the controller

/// At each info message, before the line's record is stored; the achievements count the steps.
inline constexpr sys::Event<GrownUpInfo> GROWNUP_INFO;

/// A line's step rose.
inline constexpr sys::Event<proto::U11001> ADVANCED_UI;
/// The automatic advance stopped.
inline constexpr sys::Event<> RESET_AUTON_BUTTON;
/// A skill of the open line was raised.
inline constexpr sys::Event<ExteriorStepData> RESET_SKILL_UPGRADE_SUCCESS;
/// (line, dotted): the advance button.
inline constexpr sys::Event<int, bool> GROWN_BUTTON_RED_POINT;
/// (line, the skill groups, from 1, that can be raised; empty for none).
inline constexpr sys::Event<int, std::vector<int>> SKILL_RED_POINT;
/// (line, slot codes: k for an empty slot k that a bag piece fits, k + 10 for a better piece; empty for none).
inline constexpr sys::Event<int, std::vector<int>> EQUIP_RED_POINT;
/// (line, the feeding items that can be used).
inline constexpr sys::Event<int, FeedingDots> DAN_RED_POINT;
/// (line, any of the line's dots): the character window's tab of the line.
inline constexpr sys::Event<int, bool> EXTERIOR_RED_POINT;
inline constexpr sys::Event<int, bool> GOD_BOOK_RED_POINT;
inline constexpr sys::Event<int, bool> AMBER_RED_POINT;

// From the model

/// The open line's record was built anew without a step-up.
inline constexpr sys::Event<ExteriorStepData> INIT_UI;
inline constexpr sys::Event<GrownAttrs> SHOW_ATTR;
/// The new used count of the feeding item that was just used.
inline constexpr sys::Event<int> DAN_USED;
/// Whether the line's step lets qualification or growth items be used at all.
inline constexpr sys::Event<bool> SHOW_ZZ_BUTTON;
inline constexpr sys::Event<bool> SHOW_CZ_BUTTON;
/// The line stands at its top step.
inline constexpr sys::Event<> HIDE_EXTERIOR_BUTTON;
/// The first blessing record of a freshly built record, and later ones.
inline constexpr sys::Event<ExteriorStepData> INIT_BLESSING_UI;
inline constexpr sys::Event<ExteriorStepData> SHOW_BLESSING_UI;
/// The first blessing record after a step-up: the record holds the new step and the old values.
inline constexpr sys::Event<ExteriorStepData> ADVANCED_SUCCESS;
inline constexpr sys::Event<std::map<int, ItemRecord>> SHOW_EQUIP;
inline constexpr sys::Event<SkinPreview> SHOW_SKIN;
inline constexpr sys::Event<std::vector<ExteriorSkillEntry>> SKILL_UI_UPDATE;

}  // namespace game::ExteriorEvent
