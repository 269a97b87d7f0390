#include "game/guild/box/GuildBoxModel.h"

#include "data/proto/proto_304.h"

namespace game {
namespace {

/// A later row of one level stands for an earlier one.
GuildBoxModel::Rows rowsOfType(int type) {
    GuildBoxModel::Rows rows;
    for (const config::GuildBoxRow& row : config::GuildBoxData.guildbox) {
        if (row.type == type) rows[row.lev] = row;
    }
    return rows;
}

}  // namespace

void GuildBoxModel::setData(const proto::U30401& record) {
    _state = record.state;
    _hp = record.hp;
    _monNum = record.mon_num;
    _call = record.call;
    _called = record.called;
    _boxLvl = record.lv;
    _endTime = record.time;
}

const GuildBoxModel::Rows& GuildBoxModel::getNormalConfig() {
    if (!_normalConfig) _normalConfig = rowsOfType(config::GuildBoxRow::kBox);
    return *_normalConfig;
}

const GuildBoxModel::Rows& GuildBoxModel::getHigherConfig() {
    if (!_highConfig) _highConfig = rowsOfType(config::GuildBoxRow::kHigherBox);
    return *_highConfig;
}

const config::GuildBoxRow* GuildBoxModel::rowAt(const Rows& rows, int level) {
    const auto row = rows.find(level);
    return row == rows.end() ? nullptr : &row->second;
}

void GuildBoxModel::clean() {
    *this = GuildBoxModel{};
}

}  // namespace game
