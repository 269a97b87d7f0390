// The guild box as the server last reported it. Nothing is reset when the player leaves the guild's map: a panel that
// opens later reads what was last told.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/cfg/GuildBoxData.h"

namespace proto {
struct U30401;
}

namespace game {

class GuildBoxModel {
public:
    /// The rows of one kind by box level; copies, so that they stay whole whatever happens to the table.
    using Rows = std::map<int, config::GuildBoxRow>;

    void setData(const proto::U30401& record);

    void setState(int state) { _state = state; }
    /// 0 to 7; none until the server has told.
    std::optional<int> getState() const { return _state; }
    void setBossHp(int hp) { _hp = hp; }
    /// In hundredths of a per cent.
    std::optional<int> getBossHp() const { return _hp; }
    void setMonNum(int count) { _monNum = count; }
    std::optional<int> getMonNum() const { return _monNum; }
    void setCallName(std::string name) { _call = std::move(name); }
    const std::string& getCallName() const { return _call; }
    void setCalledName(std::string name) { _called = std::move(name); }
    const std::string& getCalledName() const { return _called; }
    void setBoxLvl(int level) { _boxLvl = level; }
    int getBoxLvl() const { return _boxLvl; }
    void setBoxExp(int exp) { _boxExp = exp; }
    int getBoxExp() const { return _boxExp; }
    void setExp(int64_t exp) { _exp = exp; }
    std::optional<int64_t> getExp() const { return _exp; }
    void setEndTime(int64_t time) { _endTime = time; }
    /// Server time in seconds; 0 for none.
    int64_t getEndTime() const { return _endTime; }

    /// The rows of the normal box by level, built at the first call.
    const Rows& getNormalConfig();
    /// The rows of the higher box by level, built at the first call.
    const Rows& getHigherConfig();
    /// The current level's rows; null for a level without one.
    const config::GuildBoxRow* normalRow() { return rowAt(getNormalConfig(), _boxLvl); }
    const config::GuildBoxRow* higherRow() { return rowAt(getHigherConfig(), _boxLvl); }

    void clean();

private:
    static const config::GuildBoxRow* rowAt(const Rows& rows, int level);

    std::optional<int> _state;
    std::optional<int> _hp;
    std::optional<int> _monNum;
    std::string _call;
    std::string _called;
    int _boxLvl = 0;
    int _boxExp = 0;
    std::optional<int64_t> _exp;
    int64_t _endTime = 0;
    std::optional<Rows> _normalConfig;
    std::optional<Rows> _highConfig;
};

}  // namespace game
