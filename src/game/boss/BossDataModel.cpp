/*
 * Holds the rank-boss attention list in memory and mirrors it to the user default. Construction
 * loads the stored text, and adding or removing a boss writes the whole list back at once. Boss
 * ids are kept as decimal text, so boss 3 is the key "3" in memory and in storage alike.
 */
#include "game/boss/BossDataModel.h"

#include "data/fields/Value.h"
#include "engine/io/UserDefault.h"
#include "util/tools/Serialize.h"

namespace game {

BossDataModel::BossDataModel() {
    getRankBossCareCache();
}

void BossDataModel::addRankBossCare(int bossId) {
    _rankBossCareList.insert_or_assign(std::to_string(bossId), true);
    setRankBossCareCache();
}

void BossDataModel::removeRankBossCare(int bossId) {
    _rankBossCareList.erase(std::to_string(bossId));
    setRankBossCareCache();
}

std::optional<bool> BossDataModel::getRankBossCareStatus(int bossId) const {
    // Presence of the key decides; the stored bool is not looked at.
    if (!_rankBossCareList.contains(std::to_string(bossId))) return std::nullopt;
    return true;
}

void BossDataModel::getRankBossCareCache() {
    if (!engine::UserDefault::instance) return _rankBossCareList.clear();
    _rankBossCareList = unserializeCare(engine::UserDefault::instance->getStringForKey(kCareKey));
}

void BossDataModel::setRankBossCareCache() const {
    // Without a user default the change lives in memory only.
    if (engine::UserDefault::instance)
        engine::UserDefault::instance->setStringForKey(kCareKey, serializeCare(_rankBossCareList));
}

std::string BossDataModel::serializeCare(const std::map<std::string, bool>& care) {
    Value::Entries entries;
    for (const auto& [key, value] : care) entries.push_back({Value(key), Value(value)});
    return util::Tools::strSerialize(Value::map(std::move(entries))).value_or("{}");
}

std::map<std::string, bool> BossDataModel::unserializeCare(const std::string& text) {
    std::map<std::string, bool> care;
    if (text.empty()) return care;
    const Value table = util::Tools::strUnserialize(Value(text));
    if (!table.isMap()) return care;
    for (const Value::Entry& entry : table.entries()) {
        // Entries of another shape or with false are skipped: {["3"]=true,["4"]=false,} gives a
        // list with "3" alone.
        if (entry.key.isText() && entry.value.isBool() && entry.value.asBool()) care[entry.key.asText()] = true;
    }
    return care;
}

void BossDataModel::setJindiBossInfo(const proto::U31603& record) {
    // Before a list has come there is nothing to update, and the record is dropped.
    if (!_jindiBossList) return;
    for (proto::RealmBossEntry& entry : *_jindiBossList) {
        if (entry.floor == record.floor && entry.id == record.id) entry.end_time = record.end_time;
    }
}

}  // namespace game
