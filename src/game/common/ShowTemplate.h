// A figure in a window: a role with what it wears and rides, or any single model. Its owner makes one for each figure
// on a node of its layout, and lets go of it before it makes the next.
//
//     _styleBin = engine::make<ShowTemplate>(node("roleNode"));
//     _styleBin->setData(Look::of(*MainRoleVo::instance));   // or {.skin_steed = 2001}, or a list of ids: {9001}
//     _styleBin->setmountVisible(false);
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/scene/Node.h"

namespace config {
struct Attrs;
}

namespace game {

class AnimBase;
struct Attributes;

/// Model ids; 0 for a part that is not there.
struct Look {
    std::optional<int> role_sex;  ///< With one, the figure is a person, and has a body even without a fashion.
    int skin_wing = 0;
    int skin_fashion = 0;
    int skin_steed = 0;
    int skin_weapon = 0;
    int faqi_id = 0;  ///< An artefact's id, not its model's.

    static Look of(const Attributes& role);
    /// From what `Tools::translateAttrList` gives.
    static Look of(const config::Attrs& attrs);
};

class ShowTemplate final : public engine::Object {
public:
    /// What the ids stand for.
    enum class Mode { Window, Effect, Child };

    explicit ShowTemplate(engine::Node& parent, int zOrder = 1);
    ~ShowTemplate() override;

    // The figure is hidden until one of its parts has loaded. Another call changes only the slots that it fills.

    void setData(const Look& look, Mode mode = Mode::Window);
    /// From back to front.
    void setData(std::initializer_list<int> ids, Mode mode = Mode::Window);
    /// A monster as the scene shows it, by its key in the model table: "9101_stand_2".
    void setMonsterData(std::string_view modelKey);

    /// For the parts whose ids are of the first kind that `PathDefine::getuiPathList` calls by this word; nothing
    /// before the first `setData`. A hidden part holds no sheet, also one that a later call fills.
    void setKindVisible(std::string_view word, bool visible);
    void setmountVisible(bool visible) { setKindVisible("mount", visible); }
    void setwingVisible(bool visible) { setKindVisible("wing", visible); }

    /// The node that holds the parts.
    engine::Node& getAnim() const { return *_node; }
    void setVisible(bool visible) { _node->setVisible(visible); }

    /// Releases the parts, and leaves the empty node. Letting go of the figure does the same.
    void dispose();
    /// Lets go of the figure and takes its node away too, for an owner that puts another in its place.
    static void drop(engine::Owned<ShowTemplate>& figure);

private:
    struct Model;
    struct Part {
        int id = 0;
        engine::Owned<AnimBase> anim;  ///< None while its kind is hidden.
        std::shared_ptr<const Model> model;
    };

    void onRetire() override { dispose(); }

    static std::optional<Model> findModel(int id, Mode mode);
    void showParts(std::initializer_list<int> ids, Mode mode);
    void showPart(int slot, int id, const Model& model);
    void place(engine::Node& sprite, int id, const Model& model) const;
    void onAnimRePlay();
    static ptrdiff_t kindOf(int id);

    engine::Handle<engine::Node> _node;
    std::map<int, Part> _animList;  ///< By slot, from 1, which is also the drawing order.
    std::set<ptrdiff_t> _hiddenKinds;
    bool _hasData = false;  ///< Whether `setData` has been called.
    bool _isPerson = false;
};

}  // namespace game
