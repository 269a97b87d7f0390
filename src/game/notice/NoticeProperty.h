// Announces each rise of the attributes that the table marks for it: currencies and points.
#pragma once

#include "sys/Module.h"

namespace game {

class NoticeProperty final : public sys::Module {
    void init() override;
};

}  // namespace game
