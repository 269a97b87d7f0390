// The configuration editor: walks a loaded table by sub-table, row and field, and changes a field's value in memory
// until the program ends. A value is stored only when it has the field's shape throughout, so that no reader of the
// table meets a half-changed row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fields/Ref.h"
#include "game/base/BaseView.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace config {
class Table;
}

namespace game {

class GMConfigEditorView final : public BaseView {
public:
    static constexpr float kButtonWidth = 146;
    static constexpr float kButtonHeight = 66;
    static constexpr float kRowStep = 60;

    void init() override;

    /// What `saveConfig` would store in `field` from `typed`; none when it cannot, by the kind of the field's value.
    static std::optional<Value> readTyped(data::ConstRef field, std::string_view typed);

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void fillList(std::string_view listName, const std::vector<std::string>& keys,
                  void (GMConfigEditorView::*choose)(std::string));
    void clearList(std::string_view listName);
    void chooseTable(std::string name);
    void chooseSubTable(std::string key);
    void chooseRow(std::string key);
    void chooseField(std::string name);
    void showRow();
    void showValue(data::ConstRef value);
    void showInputValue();
    void saveConfig();
    void closeFrame();

    std::optional<data::ConstRef> subTable() const;
    std::optional<data::ConstRef> row() const;

    std::vector<std::string> _configListData;
    config::Table* _curConfig = nullptr;
    std::string _curTableName;
    std::optional<std::string> _curConfigTable;
    std::optional<std::string> _curConfigKey;
    std::optional<std::string> _curValueName;
};

}  // namespace game
