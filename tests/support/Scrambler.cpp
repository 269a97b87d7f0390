#include "support/Scrambler.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/SkillData.h"
#include "data/cfg/TaskData.h"
#include "data/wire/Frames.h"
#include "support/TestClient.h"

namespace support {
namespace {

/// Leaves a frame room for the fields that are filled after its budget runs out: those are small and few.
constexpr size_t kRoomPerMessage = proto::kMaxFrameLength / 2;
constexpr size_t kLongestText = UINT16_MAX;
constexpr size_t kIdBytes = 8;

}  // namespace

void Scrambler::fill(data::Ref message) {
    _room = kRoomPerMessage;
    fillValue(message, {}, 0);
}

void Scrambler::fillValue(data::Ref value, std::string_view name, int depth) {
    // Each value takes at least its width; a text or a list also its count.
    _room -= std::min(_room, kIdBytes);
    switch (value.kind()) {
        case data::Kind::Integer: return value.setInteger(numberFor(name, value.type()));
        case data::Kind::Id: value.as<Int64>() = id(); break;
        case data::Kind::Text: value.as<std::string>() = text(); break;
        case data::Kind::List:
            for (int count = lengthOfList(depth); count > 0 && _room > 0; --count)
                fillValue(value.append(), name, depth + 1);
            break;
        default:
            for (const data::Field& field : value.type().fields) fillValue(value.field(field), field.name, depth);
    }
}

int64_t Scrambler::numberFor(std::string_view name, const data::Type& type) {
    const auto number = [&]() -> int64_t {
        if (oneIn(10)) return pick<int64_t>({type.min, type.max, -1, 0, 1, INT32_MAX, int64_t{INT32_MAX} + 1});
        if (name.size() <= 2 && (name.ends_with('x') || name.ends_with('y'))) return between(3000, 4200);
        if (name == "base_id")
            return oneIn(2) ? pick({1, 2, 3, 4, 10101, 10107, 10109}) : keyOf(config::ItemData.DATA1);
        if (name == "skill_id") return keyOf(config::SkillData.skill);
        if (name == "id" && oneIn(2)) return oneIn(2) ? keyOf(config::TaskData.DATA1) : keyOf(config::SkillData.skill);
        if (name == "map_base_id") return pick({1001, 1114, 1119, 1120, 1200, 1250, 1101, 1116});
        // Dungeons of every kind and none, floors about and past the tables' ends, and times about now.
        if (name == "id" && oneIn(3)) return pick({1, 3, 4, 5, 8, 20, 200, 301, 306, 400, 501, 99999});
        if (name == "cell" || name == "cell_his") return pick({0, 1, 2, 29, 30, 31, 39, 40, 41, 65535});
        if (name == "end_ts" || name == "time") return TestClient::kServerOpenTime + between(-30, 30);
        if (name == "key") {
            return oneIn(2) ? pick({1, 3, 57, 58, 62, 64, 68, 72, 79, 80, 90, 94, 103, 145, 146}) : between(0, 150);
        }
        if (name == "speed" || name == "hp") return pick({0, 250, 250});
        if (name == "skin_steed" || name == "val") return pick({0, 1, 2, 16, 2001, 2020, 3500, 5001});
        return oneIn(8) ? between(0, 20) : between(0, 5);
    };
    return std::clamp(number(), type.min, type.max);
}

Int64 Scrambler::id() {
    if (oneIn(6)) return TestClient::kRoleId;
    if (oneIn(20)) return pick<Int64>({{}, {.high = UINT32_MAX, .low = UINT32_MAX}, {.high = 0, .low = UINT32_MAX}});
    return {.high = proto::fit(oneIn(2)), .low = proto::fit(between(0, 3))};
}

std::string Scrambler::text() {
    std::string made = [&] {
        if (oneIn(200)) return std::string(kLongestText, oneIn(2) ? 'x' : '\n');
        // A text that is not UTF-8 drops its whole message at the codec, so only one choice in eight is one.
        if (oneIn(8)) return "<b>%s{名}" + pick<std::string>({"\xff", "\xC0\xAF", "\xED\xA0\x80", "\xE9\x9D", "\x80"});
        return pick<std::string>({"", "", "青丘", "{role,1,2,~s}{item,99999999999}", "<font size='1e9'>字",
                                  "%d%d%n%s%s", std::string(600, 'x')});
    }();
    if (made.size() > _room) made.clear();
    _room -= made.size();
    return made;
}

int Scrambler::lengthOfList(int depth) {
    // Long lists only near the top, so that one message stays within a frame.
    if (depth == 0 && oneIn(40)) return between(100, 2000);
    return between(0, 3);
}

}  // namespace support
