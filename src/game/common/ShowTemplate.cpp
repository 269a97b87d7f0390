/*
 * Draws a figure from animated parts that share one node. A look, a list of ids or a monster key
 * is turned into models, and `showPart` keeps each model in its slot and plays it. The node is
 * hidden when new data comes and shown again when a part reports that it has loaded. A kind of
 * part can be hidden meanwhile; its models stay in their slots, so showing the kind again needs no
 * new data.
 */
#include "game/common/ShowTemplate.h"

#include <algorithm>
#include <utility>

#include "data/cfg/EffectData.h"
#include "data/cfg/FaqiData.h"
#include "data/cfg/ModelData.h"
#include "data/cfg/UiModelData.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/effect/AnimBase.h"
#include "game/scene/livething/vo/Attributes.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

namespace PathDefine = sys::PathDefine;

constexpr int kWomanBody = 102;
constexpr int kManBody = 101;
constexpr engine::Vec2 kWingPosition{0, 100};

// A fashion skin wins over the default body; a look with no sex, or with one other than 0 and 1,
// gives 0, which `showParts` skips.
int bodyOf(const Look& look) {
    if (look.skin_fashion != 0) return look.skin_fashion;
    if (look.role_sex == 0) return kWomanBody;
    return look.role_sex == 1 ? kManBody : 0;
}

}  // namespace

Look Look::of(const Attributes& role) {
    return {role.role_sex, role.skin_wing, role.skin_fashion, role.skin_steed, role.skin_weapon, role.faqi_id};
}

Look Look::of(const config::Attrs& attrs) {
    const auto read = [&](std::string_view label) {
        const int64_t value = attrs.valueOf(label);
        // A value that does not fit counts as absent: 3000000000 becomes 0 instead of wrapping to
        // a negative id.
        return std::in_range<int>(value) ? static_cast<int>(value) : 0;
    };
    // An absent sex stays empty rather than 0, since 0 picks the woman's body and any value makes
    // the figure a person.
    return {.role_sex = attrs.contains("role_sex") ? std::optional(read("role_sex")) : std::nullopt,
            .skin_wing = read("skin_wing"),
            .skin_fashion = read("skin_fashion"),
            .skin_steed = read("skin_steed"),
            .skin_weapon = read("skin_weapon"),
            .faqi_id = read("faqi_id")};
}

/// What a part plays, and how it stands when the figure is no person.
struct ShowTemplate::Model {
    std::string sheet;
    FrameRange frames;
    engine::Vec2 offset;
    engine::Vec2 scale{1, 1};
};

ShowTemplate::ShowTemplate(engine::Node& parent, int zOrder)
    : _node(parent.addChild(engine::make<engine::Node>(), zOrder)) {}

ShowTemplate::~ShowTemplate() = default;

void ShowTemplate::setData(const Look& look, Mode mode) {
    const config::FaqiRow* artefact = config::FaqiData.DATA2.find(look.faqi_id);
    _isPerson = look.role_sex.has_value();
    // The place in this list is the slot: wing 1, body 2, steed 3, weapon 4, artefact 5.
    showParts({look.skin_wing, bodyOf(look), look.skin_steed, look.skin_weapon, artefact ? artefact->skin_id : 0},
              mode);
}

void ShowTemplate::setData(std::initializer_list<int> ids, Mode mode) {
    _isPerson = false;
    showParts(ids, mode);
}

void ShowTemplate::setMonsterData(std::string_view modelKey) {
    _hasData = true;
    _isPerson = false;
    setVisible(false);
    const config::ModelRow* row = config::ModelData.model.find(modelKey);
    // The id is the part of the key before the first underscore, so "205_stand" gives 205; a key
    // without one is read whole.
    const auto id = engine::parseNumber<int>(modelKey.substr(0, modelKey.find('_')));
    if (!row || !id) return engine::logWarning("ShowTemplate: no model {}", modelKey);
    showPart(1, *id,
             {.sheet = PathDefine::getMonsterPath(*id),
              .frames = {.first = row->startFrame, .last = row->endFrame, .delay = row->delay},
              .offset = {row->offx, row->offy},
              .scale = {config::scaleFactor(row->scalex), config::scaleFactor(row->scaley)}});
}

std::optional<ShowTemplate::Model> ShowTemplate::findModel(int id, Mode mode) {
    if (mode == Mode::Effect) {
        const config::EffectRow* row = config::EffectData.effect.find(id);
        if (!row) return {};
        return Model{.sheet = PathDefine::getEffPathById(id).value(),
                     .frames = {.first = row->sframe, .last = row->eframe, .delay = row->delay}};
    }
    const config::UiModelRow* row = config::UiModelData.model.find(fmt::format("{}_stand", id));
    const auto sheet = mode == Mode::Child ? PathDefine::getChildUIPath(id) : PathDefine::getUiAnimPath(id);
    if (!row || !sheet) return {};
    return Model{.sheet = *sheet,
                 .frames = {.first = row->startFrame, .last = row->endFrame, .delay = row->delay},
                 .offset = {row->offx, row->offy},
                 .scale = {row->scale, row->scale}};
}

void ShowTemplate::showParts(std::initializer_list<int> ids, Mode mode) {
    _hasData = true;
    setVisible(false);
    int slot = 0;
    for (const int id : ids) {
        // Counted before the skip, so the later parts keep their slots: without a wing the body is
        // still slot 2.
        ++slot;
        if (id == 0) continue;
        if (const auto model = findModel(id, mode)) {
            showPart(slot, id, *model);
        } else {
            engine::logWarning("ShowTemplate: no model {}", id);
        }
    }
}

void ShowTemplate::showPart(int slot, int id, const Model& model) {
    Part& part = _animList[slot];
    part.id = id;
    // A copy first: `model` may be the part's own, shown again.
    part.model = std::make_shared<const Model>(model);
    // From here on `kept` is read, since the assignment above may have freed what `model` refers
    // to.
    const Model& kept = *part.model;
    if (_hiddenKinds.contains(kindOf(id))) {
        part.anim.reset();
        return;
    }
    if (!part.anim) {
        part.anim = engine::make<AnimBase>(/*isUI=*/true, /*noCache=*/true);
        part.anim->addTo(*_node, slot);
        part.anim->setLoadComCallBack([this] { onAnimRePlay(); });
        place(part.anim->getAnim(), id, kept);
    }
    part.anim->playEff(kept.sheet, 0, kept.frames);
}

// A person's parts ignore the model's own offset and scale: the wing gets a fixed place, an
// artefact takes place and scale from its row, and the rest stay as they were made.
void ShowTemplate::place(engine::Node& sprite, int id, const Model& model) const {
    if (!_isPerson) {
        sprite.setPosition(model.offset);
        sprite.setScale(model.scale);
    } else if (PathDefine::getUiPathStr(id) == "wing") {
        sprite.setPosition(kWingPosition);
    } else if (const config::FaqiRow* artefact = config::FaqiData.findBySkin(id)) {
        sprite.setPosition({artefact->offx, artefact->offy});
        sprite.setScale(config::scaleFactor(artefact->scale));
    }
}

void ShowTemplate::onAnimRePlay() {
    if (!_node) return;
    // All parts replay whenever one has loaded, so that those loaded at different times run in
    // step.
    for (const auto& [slot, part] : _animList) {
        if (part.anim) part.anim->rePlay();
    }
    setVisible(true);
}

ptrdiff_t ShowTemplate::kindOf(int id) {
    return id / PathDefine::kIdsPerUiKind;
}

void ShowTemplate::setKindVisible(std::string_view word, bool visible) {
    if (!_hasData) return;
    const auto kinds = PathDefine::getuiPathList();
    const ptrdiff_t kind = std::ranges::find(kinds, word) - kinds.begin();
    // Both calls tell whether the set changed, so repeating a request neither restarts nor drops a
    // part.
    const bool changed = visible ? _hiddenKinds.erase(kind) > 0 : _hiddenKinds.insert(kind).second;
    if (!changed) return;
    for (auto& [slot, part] : _animList) {
        if (kindOf(part.id) != kind) continue;
        if (!visible) {
            part.anim.reset();
        } else if (part.model) {
            showPart(slot, part.id, *part.model);
        }
    }
}

void ShowTemplate::dispose() {
    _animList.clear();
}

void ShowTemplate::drop(engine::Owned<ShowTemplate>& figure) {
    if (!figure) return;
    // The handle is copied first, because the figure that holds it is gone before the node is
    // removed.
    const engine::Handle<engine::Node> node = figure->_node;
    figure.reset();
    if (node) node->removeFromParent();
}

}  // namespace game
