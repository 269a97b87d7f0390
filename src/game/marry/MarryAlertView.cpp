/*
 * Every choice goes through `pick`: opening fills in the texts and picks option 1, and a tapped
 * box picks its own number. `pick` stores the number, sets both boxes and redraws the body, and
 * confirming hands that stored number on. Cancelling only closes, so the callback hears nothing.
 */
#include "game/marry/MarryAlertView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/CheckBox.h"
#include "game/common/CommonTexts.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

// Stands in for a title or label that the caller left out; a text that was given is kept as it is.
std::string orHint(const std::optional<std::string>& text) {
    return text.value_or(config::lang[CommonTexts::kTipsTitle]);
}

}  // namespace

void MarryAlertView::init() {
    _uiPath = "src/data/ui/marry/MarryAlertUI";
    setLayer(sys::Layer::NOTICE);
    on("onCheckClick", &MarryAlertView::onCheckClick);
    on("confirmButtonOnClick", &MarryAlertView::confirmButtonOnClick);
    on("cancelButtonOnClick", &MarryAlertView::close);
    on("closeButtonOnClick", &MarryAlertView::close);
    // Touches outside the dialog go nowhere.
    ignore("blockTouch");
}

void MarryAlertView::openViewCallBack() {
    setText("title_txt", orHint(_param.title));
    setText("check_txt_1", orHint(_param.check1));
    setText("check_txt_2", orHint(_param.check2));
    // Centred on the label's place both ways, the lines wrapping at its width.
    engine::Text& place = text("desc_txt");
    _desc = util::Tools::ConvertTextToRichText(place, "", /*keepAnchor=*/false).richText;
    if (_desc) _desc->setWrapWidth(place.getContentSize().width);
    pick(1);
}

void MarryAlertView::onCheckClick(engine::Widget& sender) {
    // A tag other than 2 counts as the first option, so the pick stays 1 or 2.
    pick(sender.getTag() == 2 ? 2 : 1);
}

void MarryAlertView::pick(int option) {
    _picked = option;
    get<engine::CheckBox>("CheckBox_1").setSelected(option == 1);
    get<engine::CheckBox>("CheckBox_2").setSelected(option == 2);
    const std::optional<std::string>& own = option == 1 ? _param.desc_1 : _param.desc_2;
    if (!_desc) return;
    _desc->reset(own.value_or(_param.desc));
    // The wrapped block stands centred on the label's place.
    const engine::Text& place = text("desc_txt");
    // Measured after `reset`, because the half-way anchor centres the block by the size of the new
    // text.
    const engine::Size shown = _desc->getVirtualRendererSize();
    _desc->setAnchorPoint({0.5f, 0.5f});
    _desc->setContentSize(shown);
    _desc->setPosition(place.getPosition());
}

void MarryAlertView::confirmButtonOnClick() {
    // The callback may be empty; confirming then just closes.
    if (_param.callback) _param.callback(_picked);
    close();
}

}  // namespace game
