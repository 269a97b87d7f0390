#include "game/scene/livething/CommonName.h"

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "util/ColorTools.h"

namespace game {
namespace {

constexpr float kLineHeight = 25;
/// The widest that a line of the plate may be; a longer name, guild or title is cut short.
constexpr float kPlateLineWidth = 240;
constexpr engine::Color kGuildColor{151, 255, 105};
constexpr engine::TextStyle kStyle{.fontSize = 18, .outline = engine::TextOutline{{41, 41, 41}, 1}};

}  // namespace

CommonName::CommonName() {
    for (sys::Pooled<engine::Text>* line : {&_name, &_guild, &_marry}) {
        (*line)->setStyle(kStyle);
        (*line)->setFieldWidth(kPlateLineWidth);
        (*line)->setVisible(false);
        line->addTo(*_layer);
    }
    _guild->setTextColor(kGuildColor);
    _tequan->loadCSprite("res/newui/common.csprite", "tequan.png");
    _tequan->setVisible(false);
    _tequan.addTo(*_layer);
}

void CommonName::setData(const ObjVo& vo, std::optional<std::string_view> name) {
    setName(name.value_or(vo.name));
    setGuildName(vo.guild_name, vo.guild_job);
    setMarryName(&vo);
    setTequanIcon(vo.tequan);
}

void CommonName::setName(std::string_view name) {
    _name->setString(name);
    _name->setVisible(true);
    layout();
}

void CommonName::setGuildName(std::string_view guildName, int64_t job) {
    _guild->setVisible(!guildName.empty());
    if (!guildName.empty() && (guildName != _shownGuild.first || job != _shownGuild.second)) {
        _shownGuild = {std::string(guildName), job};
        const config::GuildJobRow* row = config::GuildData.DATA4.find(job);
        _guild->setString(row ? fmt::format("{}    {}", guildName, row->name) : _shownGuild.first);
    }
    layout();
}

void CommonName::setMarryName(const ObjVo* vo) {
    const bool isMarried = vo && vo->marry_type != 0;
    _marry->setVisible(isMarried);
    layout();
    if (!isMarried) return;

    const bool isFirstKind = vo->marry_type == 1;
    const int text = SceneTexts::kMarriageTitles[(vo->role_sex == 0 ? 0 : 2) + (isFirstKind ? 0 : 1)];
    if (vo->marry_name == _shownMarriage.first && text == _shownMarriage.second) return;
    _shownMarriage = {vo->marry_name, text};
    _marry->setString(config::lang.format(text, vo->marry_name));
    _marry->setTextColor(
        util::ColorTools::getC4bColor(isFirstKind ? util::ColorData::PURPLE_COLOR : util::ColorData::GOLOD_COLOR));
}

void CommonName::setTequanIcon(int64_t tequan) {
    _tequan->setVisible(tequan == 1);
}

void CommonName::setNameColor(engine::Color color) {
    _name->setTextColor(color);
}

float CommonName::getContentHei() const {
    return kLineHeight * static_cast<float>(_name->isVisible() + _guild->isVisible() + _marry->isVisible());
}

void CommonName::layout() {
    _tequan->setPositionX(-_name->getContentSize().width / 2 - _tequan->getContentSize().width);
    float y = 0;
    for (engine::Text* line : {&*_name, &*_guild, &*_marry}) {
        if (!line->isVisible()) continue;
        line->setPositionY(y);
        y += kLineHeight;
    }
}

}  // namespace game
