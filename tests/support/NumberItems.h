// List items that show a number, for the tests and benchmarks of the lists.
#pragma once

#include "game/base/ItemTemplate.h"

namespace support {

/// Give this to `addContent` before making an item.
inline constexpr std::string_view kNumberItemFile = "src/data/ui/test/NumberItem.json";
inline constexpr std::string_view kNumberItemLayout = R"({"name": "Layer", "kind": "panel", "size": [100, 50]})";

class NumberCell : public game::ItemOf<int> {
public:
    void init() override { _uiPath = "src/data/ui/test/NumberItem"; }
};

class NumberRow : public game::TemplateWith<int> {
public:
    void init() override { _uiPath = "src/data/ui/test/NumberItem"; }
    void reset(int number) { _param = number; }
};

/// `count` numbers, counting up from `first`.
inline std::vector<int> numbers(int count, int first = 1) {
    std::vector<int> result;
    for (int i = 0; i < count; ++i) result.push_back(first + i);
    return result;
}

}  // namespace support
