/*
 * Turns the server's grown, blessing and worn-equipment messages into one record of the open line,
 * with attributes keyed by number, and fires events for the screen. setType picks the line,
 * initData rebuilds the record from the configuration row of the reported step, and
 * initBlessingData and initEquipData fill in what that message does not carry. Power is computed
 * from the stored attribute sums, so these must be refreshed before it. Beside the record, a map
 * keeps the last report of each line, open or not, and getAllPower works from that.
 */
#include "game/exterior/ExteriorModel.h"

#include <cmath>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/SkillData.h"
#include "data/cfg/TequanData.h"
#include "engine/base/Log.h"
#include "game/amber/AmberCtrl.h"
#include "game/bag/BagCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/fight/FightCtrl.h"
#include "game/godbook/GodBookCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr int kMountLine = 1;
constexpr double kPerMille = 1000;
/// The one attribute that the growth items' share leaves out.
constexpr std::string_view kUnsharedLabel = "dmg_enhance";

// The tables name attributes by label, the messages by number. A label that the mapping lacks
// yields none, and the callers skip it.
std::optional<int> numberOf(std::string_view label) {
    const auto* number = config::AttrData.mapping.find(label);
    if (!number) return std::nullopt;
    return static_cast<int>(number->number);
}

/// floor(value × factor / 10); 0 for an attribute that the table lacks.
int64_t exteriorModelPowerOf(int number, double value) {
    constexpr double kFactorUnit = 10;
    // The factor counts in tenths: a value of 25 with a factor of 3 gives 7.5, floored to 7.
    const config::AttrRow* attribute = config::AttrData.DATA1.find(number);
    return attribute ? static_cast<int64_t>(std::floor(value * attribute->fc / kFactorUnit)) : 0;
}

// Each attribute is floored on its own before the sum, so two attributes worth 7.5 each give 14,
// not 15.
int64_t exteriorModelPowerOf(const GrownAttrs& attrs) {
    int64_t power = 0;
    for (const auto& [number, value] : attrs) power += exteriorModelPowerOf(number, value);
    return power;
}

int64_t exteriorModelPowerOf(const std::vector<proto::BlessingAttr>& attrs) {
    int64_t power = 0;
    for (const proto::BlessingAttr& attr : attrs) power += exteriorModelPowerOf(attr.key, attr.val);
    return power;
}

/// What the privilege card adds to the mount line's step attributes.
double privilegeFactor(int line) {
    // Before the role object exists the card counts as absent.
    const bool hasCard = MainRoleVo::instance && MainRoleVo::instance->tequan == 1;
    if (line != kMountLine || !hasCard) return 1;
    // The addition is in thousandths: 200 gives a factor of 1.2.
    return 1 + config::TequanData.tequan.grow_add.value / kPerMille;
}

// Adds to what the map already holds and does not round, so several sources can be stacked one
// after another.
void addLabelled(GrownAttrs& attrs, const config::Attrs& values, double times) {
    for (const auto& [label, value] : values) {
        if (const auto number = numberOf(label)) attrs[*number] += static_cast<double>(value) * times;
    }
}

/// The qualification and growth items used so far.
void addFeeding(GrownAttrs& attrs, const config::GrownLineRow& line, const config::GrownStep* step, int zzNum,
                int czNum) {
    if (zzNum > 0) {
        if (const auto* item = config::ItemData.DATA1.find(line.zz_id)) addLabelled(attrs, item->attr, zzNum);
    }
    if (czNum <= 0) return;
    if (const auto* item = config::ItemData.DATA1.find(line.cz_id)) addLabelled(attrs, item->attr, czNum);
    // The item's own attributes count even without a step row; only the share of the step's
    // attributes needs one.
    if (!step) return;
    const double rate = line.cz_rate / kPerMille;
    for (const auto& [label, value] : step->attr) {
        const auto number = numberOf(label);
        if (label == kUnsharedLabel || !number) continue;
        // The floor is taken once for all items together: a step value of 150 with 3 items at a
        // rate of 5 gives 150 × 3 × 0.005 = 2.25, so 2, where flooring per item would give 0.
        attrs[*number] += std::floor(static_cast<double>(value) * czNum * rate);
    }
}

void addWorn(GrownAttrs& attrs, const std::vector<proto::ItemAttr>& exattr) {
    for (const proto::ItemAttr& attr : exattr) {
        // Entries of any other type stay out of the sum.
        if (attr.type == config::EXATTR_EQUIP_ATTR) attrs[static_cast<int>(attr.target)] += attr.value;
    }
}

// The step's bare table values, without card, feeding, equipment or other bonuses.
GrownAttrs ownAttrs(const config::GrownStep* row) {
    GrownAttrs attrs;
    if (row) addLabelled(attrs, row->attr, 1);
    return attrs;
}

SkinPreviewEntry previewOf(const config::GrownStep& row, int step) {
    return {.name = row.name, .color = row.color, .stage = step, .skin = row.skin};
}

}  // namespace

GrownInfo GrownInfo::from(const proto::U11001& msg) {
    return {.type = msg.type,
            .step = msg.step,
            .name = msg.name,
            .status = msg.status,
            .zz_num = msg.zz_num,
            .cz_num = msg.cz_num,
            .skin_id = msg.skin_id};
}

// Grown information of every line

void ExteriorModel::initGrownInfo(const proto::U11001& msg) {
    // Replaces the whole entry, including the blessing kept in tmpData, so a line's blessing
    // message has to be taken in after its grown information.
    _grownInfo[msg.type] = GrownInfo::from(msg);
}

void ExteriorModel::initBlessingInfo(const proto::U11021& msg) {
    if (const auto known = _grownInfo.find(msg.type); known != _grownInfo.end()) known->second.tmpData = msg;
}

// The pointer leads into the map: the line's next report overwrites the entry in place, and clean
// destroys it.
const GrownInfo* ExteriorModel::getGrownInfo(int line) const {
    const auto known = _grownInfo.find(line);
    return known == _grownInfo.end() ? nullptr : &known->second;
}

// The open line's record

void ExteriorModel::setType(int line) {
    // Opening the same line again keeps its record, so that initData can still compare against it
    // and notice a step-up.
    if (_data.type != line) _data = {};
    _data.type = line;
}

// _config outlives the record, so the unset step is what makes this none after close or after a
// switch to another line.
const config::GrownStep* ExteriorModel::currentRow() const {
    return _config && _data.step ? _config->step(*_data.step) : nullptr;
}

const config::GrownStep* ExteriorModel::nextRow() const {
    return _config && _data.step ? _config->step(*_data.step + 1) : nullptr;
}

void ExteriorModel::initData(const proto::U11001& msg) {
    // With no line chosen, type 0, a message of any line is accepted.
    if (_data.type != 0 && _data.type != msg.type) return;
    const auto line = findGrownLine(msg.type);
    const config::GrownStep* row = line ? line->step(msg.step) : nullptr;
    // Checked before anything is changed: an unknown line or step leaves the present record as it
    // was.
    if (!row) return engine::logWarning("进阶线{}没有第{}阶", msg.type, msg.step);

    _isUpdate = false;
    _isUseDan.reset();
    std::optional<GrownAttrs> oldAttr;
    int64_t oldPower = 0;
    // The comparisons need the old record, so they must stay ahead of the assignment to _data
    // below.
    if (_data.isBuilt()) {
        const bool czRose = msg.cz_num > _data.cz_num;
        // If both counts rose, the cz count wins and is the only one reported.
        if (czRose || msg.zz_num > _data.zz_num) _isUseDan = czRose ? msg.cz_num : msg.zz_num;
        if (msg.step > *_data.step) {
            _isUpdate = true;
            oldAttr = _data.attr;
            oldPower = _data.power;
        }
    }
    // Must be set before the record is filled: getSkill, nextRow and the attribute sums all read
    // it.
    _config = line;
    _hasBuilt = true;

    // The worn pieces are carried over because this message does not bring them. The blessing
    // fields are not, so the next blessing message counts as the first one again.
    ExteriorStepData data{.type = msg.type,
                          .step = msg.step,
                          .nextStep = msg.step + 1,
                          .model_path = line->row->model_path,
                          .name = row->name,
                          .color = row->color,
                          .skin = row->skin,
                          .curSkin = msg.skin_id,
                          .zz_num = msg.zz_num,
                          .cz_num = msg.cz_num,
                          .max_zz_num = row->zz_num,
                          .max_cz_num = row->cz_num,
                          .loss = firstCost(row->loss),
                          .gain = row->gain,
                          .equip = std::move(_data.equip)};
    _data = std::move(data);
    // The order matters from here on: getPower reads the skills and attributes just stored in
    // _data, and getNextPower reads nextAttr.
    _data.skill = getSkill();
    _data.attr = generateAttr(row->attr);
    // At the top step there is no next row; nextAttr stays unset and the next power becomes 0.
    if (const config::GrownStep* next = nextRow()) {
        _data.nextName = next->name;
        _data.nextColor = next->color;
        _data.nextSkin = next->skin;
        _data.nextAttr = generateNextAttr(next->attr);
    }
    // The gain for reaching a step stands on the row before it: arriving at step 4 shows the gain
    // of step 3.
    if (const config::GrownStep* previous = line->step(msg.step - 1)) _data.successGain = previous->gain;
    _curSkin = msg.skin_id;
    _data.power = getPower();
    _data.nextPower = getNextPower();

    // After a step-up INIT_UI is held back; initBlessingData announces the success once the
    // blessing has arrived. The old values wait in the record until then.
    if (_isUpdate) {
        _data.oldAttr = std::move(oldAttr);
        _data.oldPower = oldPower;
    } else {
        sys::fire(ExteriorEvent::INIT_UI, _data);
    }
    if (_isUseDan) {
        sys::fire(ExteriorEvent::SHOW_ATTR, _data.attr);
        sys::fire(ExteriorEvent::DAN_USED, *_isUseDan);
    }
    sys::fire(ExteriorEvent::SHOW_ZZ_BUTTON, _data.max_zz_num > 0);
    sys::fire(ExteriorEvent::SHOW_CZ_BUTTON, _data.max_cz_num > 0);
    if (!_data.loss) sys::fire(ExteriorEvent::HIDE_EXTERIOR_BUTTON);
}

void ExteriorModel::initBlessingData(const proto::U11021& msg) {
    if (!_hasBuilt) return;
    if (_data.type != 0 && _data.type != msg.type) return;
    // Has to be read before lucky is written below, since an unset lucky is what marks the first
    // blessing after a build.
    const bool isFirst = !_data.lucky;
    _data.tmpAttr = msg.attrs;
    _data.e_sec = msg.e_sec;
    _data.lucky = msg.lucky;
    const config::GrownBlessing* blessing = _config && _data.step ? _config->blessing(*_data.step) : nullptr;
    _data.sec = blessing ? blessing->sec : 0;
    _data.maxLucky = blessing ? blessing->luck : 0;
    // The temporary attributes enter the power alone and not _data.attr, so no attribute refresh
    // is needed here.
    _data.power = getPower();
    _data.nextPower = getNextPower();

    sys::fire(isFirst ? ExteriorEvent::INIT_BLESSING_UI : ExteriorEvent::SHOW_BLESSING_UI, _data);
    // The flag is cleared while it is tested, so one step-up is announced once, and only after the
    // blessing event has gone out.
    if (std::exchange(_isUpdate, false)) sys::fire(ExteriorEvent::ADVANCED_SUCCESS, _data);
}

void ExteriorModel::initEquipData(const proto::U16019& msg) {
    std::map<int, ItemRecord> equip;
    for (const proto::ItemEntry& entry : msg.items) {
        std::optional<ItemRecord> piece = BagCtrl::initItem(entry);
        // An entry that yields no record is left out; of two entries at the same position the
        // later one stays.
        if (!piece) continue;
        piece->equip = true;
        equip.insert_or_assign(entry.pos, std::move(*piece));
    }
    _data.equip = std::move(equip);
    sys::fire(ExteriorEvent::SHOW_EQUIP, *_data.equip);
    // Before the line is built the list is only stored and shown; initData carries it over and
    // counts it in then.
    if (!currentRow()) return;
    refreshAttr();
    _data.power = getPower();
    if (_data.nextAttr) _data.nextPower = getNextPower();
    sys::fire(ExteriorEvent::SHOW_ATTR, _data.attr);
}

// Uses the current row without a test, so a caller must first make sure that currentRow gives one.
void ExteriorModel::refreshAttr() {
    _data.attr = generateAttr(currentRow()->attr);
    if (const config::GrownStep* next = nextRow()) _data.nextAttr = generateNextAttr(next->attr);
}

// Attributes and power

void ExteriorModel::addBonuses(GrownAttrs& attrs) const {
    if (!_config) return;
    const int line = _config->number;
    const GrownInfo* info = getGrownInfo(line);
    if (info && GodBookCtrl::instance && GodBookCtrl::instance->isAct(line)) {
        const config::GodBookLevel* book = GodBookCtrl::instance->getCurData(line);
        // The book's share is taken from the step in the line's last report, in thousandths: an
        // attr of 50 adds 5% of each of that step's table values.
        const config::GrownStep* reported = _config->step(info->step);
        if (book && reported) addLabelled(attrs, reported->attr, book->attr / kPerMille);
    }
    addFeeding(attrs, *_config->row, currentRow(), _data.zz_num, _data.cz_num);
    if (_data.equip) {
        for (const auto& [slot, piece] : *_data.equip) addWorn(attrs, piece.exattr);
    }
    if (AmberCtrl::instance && AmberCtrl::instance->isOpen(line)) {
        if (const config::AmberLevel* amber = AmberCtrl::instance->getCurData(line)) addLabelled(attrs, amber->attr, 1);
    }
}

GrownAttrs ExteriorModel::generateAttr(const config::Attrs& stepAttr) const {
    const double factor = privilegeFactor(_data.type);
    GrownAttrs attrs;
    for (const auto& [label, value] : stepAttr) {
        // Floored with the card's factor: 101 at 1.2 gives 121. The bonuses are added afterwards,
        // so the card does not scale them.
        if (const auto number = numberOf(label)) attrs[*number] = std::floor(static_cast<double>(value) * factor);
    }
    addBonuses(attrs);
    return attrs;
}

// The card's factor is left out here because getNextPower applies it. The feeding share still
// comes from the current step's row, not from the next one's.
GrownAttrs ExteriorModel::generateNextAttr(const config::Attrs& stepAttr) const {
    GrownAttrs attrs;
    addLabelled(attrs, stepAttr, 1);
    addBonuses(attrs);
    return attrs;
}

int64_t ExteriorModel::getPower(bool noTemp) const {
    if (!_data.isBuilt()) return 0;
    int64_t power = exteriorModelPowerOf(_data.attr);
    if (!noTemp) power += exteriorModelPowerOf(_data.tmpAttr);
    // Only the first skill adds power, through the passive row keyed by id and level: skill 7 at
    // level 2 looks up "7_2". Without such a row it adds nothing.
    if (!_data.skill.empty()) {
        const ExteriorSkillEntry& first = _data.skill.front();
        const auto* passive = config::SkillData.skillpassive.find(fmt::format("{}_{}", first.id, first.lev));
        if (passive) power += passive->fc;
    }
    return power;
}

int64_t ExteriorModel::getNextPower() const {
    if (!_data.nextAttr) return 0;
    const double factor = privilegeFactor(_data.type);
    int64_t power = 0;
    for (const auto& [number, value] : *_data.nextAttr)
        power += exteriorModelPowerOf(number, std::floor(value * factor));
    return power;
}

// Works from the stored messages alone, so it leaves out the skill, god-book and amber shares that
// getPower has for the open line; the two results need not match.
int64_t ExteriorModel::getAllPower(int line) const {
    const GrownInfo* info = getGrownInfo(line);
    const proto::U16019* worn = BagCtrl::instance->model().getExteriorEquipedItem(line);
    const auto grown = findGrownLine(line);
    if (!info || !worn || !grown) return 0;

    const config::GrownStep* row = grown->step(info->step);
    const double factor = privilegeFactor(line);
    GrownAttrs attrs;
    if (row) {
        for (const auto& [label, value] : row->attr) {
            if (const auto number = numberOf(label)) attrs[*number] = std::floor(static_cast<double>(value) * factor);
        }
    }
    addFeeding(attrs, *grown->row, row, info->zz_num, info->cz_num);
    for (const proto::ItemEntry& piece : worn->items) addWorn(attrs, piece.exattr);
    int64_t power = exteriorModelPowerOf(attrs);
    if (info->tmpData) power += exteriorModelPowerOf(info->tmpData->attrs);
    return power;
}

// Skins and skills

void ExteriorModel::getSkin(int delta) {
    if (!_config) return;
    // Without a step that has the previewed skin, the move starts from step 1.
    int index = 1;
    for (const auto& [step, row] : *_config->parts.steps) {
        if (row.skin != _curSkin) continue;
        index = step;
        break;
    }
    index += delta;
    const config::GrownStep* shown = _config->step(index);
    // Past either end nothing is fired and the preview stays where it was.
    if (!shown) return;

    SkinPreview preview{.shown = previewOf(*shown, index)};
    if (const config::GrownStep* previous = _config->step(index - 1))
        preview.previous = previewOf(*previous, index - 1);
    const config::GrownStep* next = _config->step(index + 1);
    // A next skin is offered up to one step beyond the line's own: at step 3 the view of step 3
    // offers 4, but the view of 4 offers nothing more.
    if (next && _data.step && *_data.step >= index) preview.next = previewOf(*next, index + 1);
    _curSkin = shown->skin;
    sys::fire(ExteriorEvent::SHOW_SKIN, preview);
}

void ExteriorModel::setSkin(const proto::U11006& msg) {
    if (msg.show_type != _data.type) return;
    // The preview jumps to the newly worn skin, and a move by 0 redraws it there.
    _curSkin = _data.curSkin = msg.skin_id;
    getSkin(0);
}

std::vector<ExteriorSkillEntry> ExteriorModel::getSkill() const {
    std::vector<ExteriorSkillEntry> skills;
    if (!_config) return skills;
    const auto& known = FightCtrl::instance->getSkillList();
    for (const std::vector<config::GrownSkillLevel>& group : _config->skills()) {
        if (group.empty()) continue;
        ExteriorSkillEntry entry{.id = group.front().id, .maxLev = static_cast<int>(group.size())};
        if (const auto held = std::ranges::find(known, entry.id, &FightCtrl::Skill::id); held != known.end()) {
            entry.lev = held->lev;
        }
        if (const auto* skill = config::SkillData.skill.find(entry.id)) entry.name = skill->name;
        entry.activateStage = _config->activateStage(entry.id);
        // Levels count from 1 and the group from 0, so level 2 reads index 1. The range test keeps
        // the subscript in bounds; outside it no conditions or cost are filled in.
        if (entry.lev > 0 && entry.lev <= entry.maxLev) {
            const config::GrownSkillLevel& level = group[static_cast<size_t>(entry.lev) - 1];
            entry.conds = level.conds;
            entry.loss = firstCost(level.loss);
        }
        skills.push_back(std::move(entry));
    }
    return skills;
}

std::optional<int> ExteriorModel::getSkillActivateStage(int id) const {
    return _config ? _config->activateStage(id) : std::nullopt;
}

void ExteriorModel::updateSkill() {
    if (!currentRow()) return;
    _data.skill = getSkill();
    refreshAttr();
    sys::fire(ExteriorEvent::SKILL_UI_UPDATE, _data.skill);
    sys::fire(ExteriorEvent::SHOW_ATTR, _data.attr);
}

// Questions of the screen

bool ExteriorModel::checkGrow() const {
    // The top step fails here, having no cost or no next row.
    if (!_data.loss || !nextRow()) return false;
    return BagCtrl::instance->getItemNum(_data.loss->base_id) >= _data.loss->num;
}

std::optional<QuickPurchaseRequest> ExteriorModel::getGrowItemInfo() const {
    if (!_data.loss) return std::nullopt;
    // The number is the full cost, not the shortfall: a cost of 10 with 4 in the bag gives num 10
    // and hasNum 4.
    return QuickPurchaseRequest{.itemId = _data.loss->base_id,
                                .num = _data.loss->num,
                                .hasNum = BagCtrl::instance->getItemNum(_data.loss->base_id)};
}

// 0 until a line has been built. After close it still answers for the line built last, because
// _config stays.
int ExteriorModel::getZZId() const {
    return _config ? _config->row->zz_id : 0;
}

int ExteriorModel::getCZId() const {
    return _config ? _config->row->cz_id : 0;
}

std::optional<int> ExteriorModel::getZZUseStage() const {
    return _config ? _config->firstZZStep() : std::nullopt;
}

std::optional<int> ExteriorModel::getCZUseStage() const {
    return _config ? _config->firstCZStep() : std::nullopt;
}

std::optional<double> ExteriorModel::getValueByAttr(std::string_view label) const {
    const auto number = numberOf(label);
    // An unknown label becomes the end iterator too, so the one test below covers both ways of
    // having no value.
    const auto value = number ? _data.attr.find(*number) : _data.attr.end();
    if (value == _data.attr.end()) return std::nullopt;
    return value->second;
}

AdvanceSuccessData ExteriorModel::generateUpgradeData(const proto::U11001& msg, int64_t oldPower) const {
    AdvanceSuccessData success{.type = msg.type, .step = msg.step, .curSkin = msg.skin_id, .oldPower = oldPower};
    // Reads the stored report, not the message, so initGrownInfo must have taken this message in
    // first; the caller has to obtain oldPower before that.
    success.power = getAllPower(msg.type);
    const auto line = findGrownLine(msg.type);
    if (!line) return success;
    success.model_path = line->row->model_path;
    if (const config::GrownStep* row = line->step(msg.step)) {
        success.name = row->name;
        success.color = row->color;
        success.attr = ownAttrs(row);
    }
    if (const config::GrownStep* previous = line->step(msg.step - 1)) {
        success.oldAttr = ownAttrs(previous);
        success.successGain = previous->gain;
    }
    return success;
}

void ExteriorModel::updateFurnace() {
    if (!currentRow()) return;
    refreshAttr();
    sys::fire(ExteriorEvent::SHOW_ATTR, _data.attr);
}

void ExteriorModel::close() {
    // The type falls back to 0 with the rest, while _config, the previewed skin and the flags
    // remain.
    _data = {};
}

// Unlike close, this also drops every line's grown information, and with it what getGrownInfo has
// pointed to.
void ExteriorModel::clean() {
    *this = {};
}

}  // namespace game
