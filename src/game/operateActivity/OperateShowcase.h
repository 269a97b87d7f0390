// What an event page shows beside its contents: the event's advertisement picture or, where the event's display
// configuration asks for one, a live showcase. `res_id` names the picture, the sheet
// "res/newui/activityAdImage/<name>.csprite" with its frame "default"; a page of the full form reads `res_id` and
// `res_id2` as literals, and when both are lists it shows a showcase instead:
//
//     res_id  {kind, id, third}    res_id2 {dx, dy, scale}
//     kind 1  beauty `id`'s skeleton (its `LevStepData.DATA7` row), looping, at (x, y) in the container
//     kind 2  the window figure of model `id`, the container moved to (x, y); the children's art where the page
//             allows it and `third` is `OUTLOOK::CHILD`
//     kind 3  the interface effect `id` at (x, y) in the container
//     kind 4  a window figure as kind 2: model `id` for a man, `third` for a woman
//
// (x, y) is the container's place in the layout moved by (dx, dy). The scale is in per cent, 0 reading as 100, and
// the container takes it whatever the kind, so a skeleton is scaled twice, by its own scale and by the container's,
// and configurations are written for that.
//
//     _showcase.attach(*this);                    // each layout once, before it fills: notes the container's place
//     _showcase.fill(cfg.res_id, cfg.res_id2);    // or showAd(cfg.res_id) for the pages that show only the picture
//
// An event page has one, which `OperatePage::fillShowcase` and `showAd` fill.
//
// The widgets are `adImg` (an image), and for the full form `panelModel` holding `effect_container`. The sheet is
// given back as the page closes, which takes the showcase with its widgets.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "game/tools/Showcase.h"
#include "util/tools/CoverPicture.h"

namespace game {

class LayoutOwner;

/// A showcase as the display configuration describes it, placed.
struct OperateShowcaseRecord {
    std::optional<int> kind;
    std::optional<int> id;
    float x = 0;
    float y = 0;
    int scale = 100;  ///< Per cent; 0 reads as 100.
    bool childArt = false;
    int third = 0;  ///< Kind 4: the woman's model.
};

struct ShowcaseFillOptions {
    /// The page honours a third value of `OUTLOOK::CHILD` in a figure's configuration.
    bool childArt = false;
};

class OperateShowcase {
public:
    static constexpr std::string_view kAdFolder = "res/newui/activityAdImage/";

    enum Kind { kSpine = 1, kModel = 2, kEffect = 3, kRoleModel = 4 };

    using Record = OperateShowcaseRecord;
    using FillOptions = ShowcaseFillOptions;

    OperateShowcase() = default;
    OperateShowcase(const OperateShowcase&) = delete;
    OperateShowcase& operator=(const OperateShowcase&) = delete;

    /// Finds the widgets of the page's layout and notes the container's place, before the first fill of each layout
    /// (the page's helpers do so); the layout that it holds already changes nothing.
    void attach(const LayoutOwner& page);
    /// The advertisement named `name`, which must be a plain picture name; any other shows the placeholder.
    void showAd(std::string_view name);
    /// The full form: a showcase when both texts hold lists, else the advertisement named by `resId` as it stands.
    /// Every fill draws anew, so that a showcase starts its animation again.
    void fill(std::string_view resId, std::string_view resId2, FillOptions options = {});

    /// Shows one showcase in place of the last; one without a kind or an id changes nothing.
    void updateModel(const Record& record);
    void addSpine(int id, float x, float y, int scale);
    void addModel(int id, float x, float y, int scale, bool childArt = false);
    void addRoleModel(const Record& record);
    /// Takes away what shows, every child of the container with it.
    void disposeModel();
    /// Gives back the advertisement's sheet and takes away the showcase; the page's closing calls it.
    void clear();

    /// The sheet of the picture held; empty for none.
    const std::string& adPath() const { return _ad.path(); }
    /// The id that shows in the container; 0 for none.
    int shownId() const { return _showcase.shownId(); }

    /// The record that the two texts describe, or none when they are not both lists. Its place is relative to
    /// `home`, the container's place in the layout.
    static std::optional<Record> recordOf(std::string_view resId, std::string_view resId2, engine::Vec2 home,
                                          FillOptions options = {});

private:
    void show(int kind, std::initializer_list<int> ids, float x, float y, int scale,
              ShowTemplate::Mode art = ShowTemplate::Mode::Window);

    engine::Handle<engine::ImageView> _adImg;
    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Node> _container;
    engine::Vec2 _home;  ///< The container's place in the layout.
    util::CoverPicture _ad;
    Showcase _showcase;
};

}  // namespace game
