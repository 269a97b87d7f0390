// The line under a growth line's blessing bar while the blessing runs out at a set time: the time left in the line's
// one placeholder ("祝福值将在2时3分5秒后清空"), and once it has passed, that the step's blessing lasts until its
// expiry. The advancement screen and the exit warning count it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

std::string blessingExpiryLine(std::string_view format, int64_t left);

}  // namespace game
