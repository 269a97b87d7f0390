/*
 * Shows the numbers that rise from a figure when it is hit or healed, and queued special words one
 * at a time. Hits enter at playBloodBySkill and heals at cureHp; both end in playBlood, which
 * chooses the lettering, splits the value and sends each text along a BloodPath. Special words go
 * through loop, which takes them from the queue at a fixed spacing. Both ways need the blood layer
 * and the sheet that init requests, and show nothing before these are there.
 */
#include "game/fight/blood/BloodCtrl.h"

#include "data/cfg/SkillData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/effect/EffectConst.h"
#include "game/fight/blood/BloodFlags.h"
#include "game/fight/blood/BloodPath.h"
#include "game/fight/blood/BloodStage.h"
#include "game/fight/blood/BloodText.h"
#include "sys/CSpriteManager.h"
#include "util/MathUtil.h"
#include "util/RetainedObjects.h"

namespace game {

namespace {

const sys::ModuleRegistration<BloodCtrl> kBloodCtrlModule("blood");

constexpr int kFramesBetweenWords = 9;
constexpr double kWordFadeSeconds = 0.5;

struct Lettering {
    int wordType = 0;
    int digitSet = 0;
};

// Empty for NONE and for a number outside the enum, which can occur because playBloodBySkill casts
// the kind from the table. playBlood then shows nothing.
std::optional<Lettering> letteringOf(const Blood& blood) {
    switch (blood.kind) {
        case BloodKind::SKILL: return Lettering{blood.hitType, 3};
        case BloodKind::LOSS: return Lettering{blood.hitType, 4};
        case BloodKind::HEAL: return Lettering{blood.hitType, 5};
        case BloodKind::EXPERIENCE: return Lettering{kExperienceWord, kExperienceDigits};
        case BloodKind::PET: return Lettering{6, 9};
        case BloodKind::PET_CRITICAL: return Lettering{7, 9};
        case BloodKind::SHIELD: return Lettering{9, 9};
        case BloodKind::NONE: break;
    }
    return std::nullopt;
}

bool canShow() {
    return bloodLayer() && sys::CSpriteManager::instance->hasLoaded(BloodText::getSheetPath());
}

// Uses the layer without a check, so canShow must have answered true first.
BloodText& addText(Lettering lettering, int64_t value, bool isUI) {
    auto& text = bloodLayer()->add<BloodText>(isUI);
    text.setText(lettering.wordType, lettering.digitSet, value);
    return text;
}

void showSpWord(const BloodCtrl::SpecialWord& word) {
    using namespace engine::action;
    if (word.num < 0 || !canShow()) return;
    BloodText& text = addText({word.wType, word.nType}, word.num, true);
    text.setPosition(word.sPos);
    // The text removes itself as the last step, after the move and the fade; nothing here keeps
    // hold of it.
    text.runAction(sequence(moveTo(word.actTime, word.ePos), fadeOut(kWordFadeSeconds), removeSelf()));
}

}  // namespace

void BloodCtrl::init() {
    scope().loadAsset(BloodText::getSheetPath());
    scope().runEveryFrame(*this);
}

void BloodCtrl::playBloodBySkill(int64_t skillId, SceneFigure& target, const SceneFigure& attacker, int64_t value,
                                 int hitType, std::optional<BloodKind> kind) {
    const config::SkillInjury* injury = config::SkillData.injured.find(skillId);
    if (!injury || bloodFlags.ignoreBlood) return;

    // The direction is taken at the moment of the hit, so a delayed number still flies away from
    // where the attacker stood. Its starting point is read later, in playBlood.
    const engine::Vec2 from = attacker.getPixelPos();
    const engine::Vec2 to = target.getPixelPos();
    const Blood blood{.kind = kind.value_or(static_cast<BloodKind>(injury->btype)),
                      .value = value,
                      .hitType = hitType,
                      .count = injury->bnum,
                      .stepFrames = injury->btime,
                      .leftward = to.x < from.x,
                      .angle = engine::toDegrees(util::MathUtil::getAngleByPos(from, to))};
    if (injury->bdelay <= 0) return playBlood(target, blood);
    // The target may be gone when the delay ends, so the handle is tested first. The Blood is
    // captured by value because the local one no longer exists by then.
    addFrame(injury->bdelay, [blood, obj = engine::Handle<SceneFigure>(target)] {
        if (obj) playBlood(*obj, blood);
    });
}

void BloodCtrl::playBlood(const SceneFigure& obj, const Blood& blood) {
    const std::optional<Lettering> lettering = letteringOf(blood);
    if (!lettering || blood.value <= 0 || bloodFlags.ignoreBlood || !obj.isInScene() || !canShow()) return;
    // Must stand before the loop, which divides by the count.
    if (blood.count <= 0) return engine::logWarning("damage cannot be split into {} numbers", blood.count);

    const BloodPath path = BloodPath::from(obj.getPixelPos(), blood);
    for (int i = 0; i < blood.count; ++i) {
        // Whole-number division: 100 in 3 parts shows 33 three times.
        BloodText& text = addText(*lettering, blood.value / blood.count, false);
        util::RetainedObjects::record(text, [&] { return fmt::format("text{}", blood.value / blood.count); });
        // The first number starts at once and each further one a step later: with 3 frames a step,
        // the third starts after 6.
        path.send(text, i * framesToSeconds(blood.stepFrames));
    }
}

void BloodCtrl::cureHp(const SceneFigure& obj, int64_t hp, int64_t oldHp) {
    if (hp <= oldHp || hp <= 0) return;
    // A negative old value counts as 0, so a rise from -50 to 100 shows 100 and not 150.
    playBlood(obj, {.kind = BloodKind::HEAL, .value = hp - std::max<int64_t>(oldHp, 0), .hitType = HitType::HEAL});
}

void BloodCtrl::loop(float, double) {
    // The frame count stands still while the queue is empty. If the last word left it at 1, the
    // next word to arrive waits through eight calls and appears on the ninth.
    if (_spWordList.empty()) return;
    const bool isDue = _times == 0;
    _times = (_times + 1) % kFramesBetweenWords;
    if (!isDue) return;
    // Copied, because pop_front destroys the entry. The word leaves the queue even if showSpWord
    // cannot show it.
    const SpecialWord word = _spWordList.front();
    _spWordList.pop_front();
    showSpWord(word);
}

}  // namespace game
