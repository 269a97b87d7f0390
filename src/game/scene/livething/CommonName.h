// The name plate over a figure: its name with the privilege icon, above that its guild, and on top its marriage title.
#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "sys/Pooled.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct ObjVo;

class CommonName {
public:
    CommonName();

    void setParent(engine::Node& node, int zOrder) { _layer.addTo(node, zOrder); }
    /// For its place and visibility.
    engine::Node& getLayer() const { return *_layer; }

    /// `name` stands in for the record's.
    void setData(const ObjVo& vo, std::optional<std::string_view> name = {});
    void setName(std::string_view name);
    /// An empty name takes the line away.
    void setGuildName(std::string_view guildName, int64_t job);
    /// Null takes the line away, as the record of an unmarried figure does.
    void setMarryName(const ObjVo* vo);
    /// Shown for 1.
    void setTequanIcon(int64_t tequan);
    void setNameColor(engine::Color color);

    /// The height of the lines that are shown.
    float getContentHei() const;
    const engine::Text& getNameText() const { return *_name; }

private:
    void layout();

    sys::Pooled<engine::Node> _layer;
    sys::Pooled<engine::Text> _name;
    sys::Pooled<engine::Text> _guild;
    sys::Pooled<engine::Text> _marry;
    sys::Pooled<engine::Sprite> _tequan;
    /// What the guild and marriage lines were made from. Figures refill their plates often, and seldom with news.
    std::pair<std::string, int64_t> _shownGuild;
    std::pair<std::string, int> _shownMarriage;
};

}  // namespace game
