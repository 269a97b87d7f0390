#include "support/Scrambler.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/SkillData.h"
#include "data/cfg/TaskData.h"
#include "support/TestClient.h"

namespace support {

void Scrambler::fill(data::Ref value, std::string_view name) {
    switch (value.kind()) {
        case data::Kind::Integer:
            return value.setInteger(std::clamp(numberFor(name), value.type().min, value.type().max));
        case data::Kind::Id:
            value.as<Int64>() =
                oneIn(6) ? TestClient::kRoleId : Int64{.high = oneIn(2), .low = proto::fit(between(0, 3))};
            break;
        case data::Kind::Text: value.as<std::string>() = text(); break;
        case data::Kind::List:
            for (int count = between(0, 3); count > 0; --count) fill(value.append());
            break;
        default:
            for (const data::Field& field : value.type().fields) fill(value.field(field), field.name);
    }
}

int64_t Scrambler::numberFor(std::string_view name) {
    if (oneIn(10)) return pick<int64_t>({INT32_MIN, -1, 0, 255, INT32_MAX, int64_t{INT32_MAX} + 1, uint53::kMax});
    if (name.size() <= 2 && (name.ends_with('x') || name.ends_with('y'))) return between(3000, 4200);
    if (name == "base_id") return oneIn(2) ? pick({1, 2, 3, 4, 10101, 10107, 10109}) : keyOf(config::ItemData.DATA1);
    if (name == "skill_id") return keyOf(config::SkillData.skill);
    if (name == "id" && oneIn(2)) return oneIn(2) ? keyOf(config::TaskData.DATA1) : keyOf(config::SkillData.skill);
    if (name == "map_base_id") return pick({1001, 1114, 1119, 1120, 1200, 1250});
    if (name == "key") {
        return oneIn(2) ? pick({1, 3, 57, 58, 62, 64, 68, 72, 79, 80, 90, 94, 103, 145, 146}) : between(0, 150);
    }
    if (name == "speed" || name == "hp") return pick({0, 250, 250});
    if (name == "skin_steed" || name == "val") return pick({0, 1, 2, 16, 2001, 2020, 3500, 5001});
    return oneIn(8) ? between(0, 20) : between(0, 5);
}

std::string Scrambler::text() {
    return pick<std::string>({"", "", "青丘", "<b>%s{名}\xff", "{role,1,2,~s}{item,99999999999}", "<font size='1e9'>字",
                              std::string(600, 'x')});
}

}  // namespace support
