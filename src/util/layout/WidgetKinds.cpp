/*
 * Holds the table of widget kinds, each with a function that creates the widget and an ordered
 * list of settings. A setting works in two stages: its read step turns JSON into a Setter once,
 * and that Setter can then be applied to any number of new widgets. Frame settings resolve their
 * names through FrameSource while being read, which also records the sheets needed. The lists are
 * built up from nodeSettings, with the more general settings first, and the order within a list is
 * the order of application.
 */
#include "util/layout/WidgetKinds.h"

#include <algorithm>
#include <map>

#include "data/cfg/Lang.h"
#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/Sheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "util/layout/LayoutHelper.h"

namespace util {
namespace {

using namespace engine;
using Settings = std::vector<WidgetSetting>;

// Also tells a sheet from an ordinary folder when FrameSource::frame takes a path apart.
constexpr std::string_view kSheetExtension = ".csprite";

// Readers of values

constexpr auto flag = [](const Json& value) { return value.asBool(); };
constexpr auto whole = [](const Json& value) { return value.asInt(); };
constexpr auto number = [](const Json& value) { return value.asFloat(); };
// The plain auto return type yields a value, so a setter holds its own string and not a reference
// into the JSON.
constexpr auto string = [](const Json& value) { return value.asString(); };

/// [x, y], or one number for both.
Vec2 pair(const Json& value) {
    // 2 gives (2, 2), and [1, 2] gives (1, 2).
    return value.isNumber() ? Vec2(number(value), number(value)) : Vec2(number(value.at(0)), number(value.at(1)));
}

// Goes through pair, so a single number gives a square: 80 is 80 by 80.
Size size(const Json& value) {
    return {pair(value).x, pair(value).y};
}

Color color(const Json& value) {
    if (const auto parsed = Color::parse(value.asString())) return *parsed;
    fail("{} is no colour", value.dump());
}

Insets insets(const Json& value) {
    return {number(value.at(0)), number(value.at(1)), number(value.at(2)), number(value.at(3))};
}

/// A colour, or [colour, size].
TextOutline outline(const Json& value) {
    // With a colour alone, the outline's size is whatever TextOutline has by default.
    return value.isArray() ? TextOutline{color(value.at(0)), number(value.at(1))} : TextOutline{color(value)};
}

/// Reads one of `names` as the enumerator at the same place.
template <class Enum>
auto oneOf(std::vector<std::string_view> names) {
    // The index of the name is cast to the enumerator, so the names must stand in the order of the
    // enum, which must count up from 0 without gaps. In {"left", "center", "right"}, "right"
    // becomes the enumerator with value 2. Adding or reordering enumerators means changing the
    // list too.
    return [names = std::move(names)](const Json& value) {
        const auto found = std::ranges::find(names, value.asString());
        // This runs while the layout is read, so a misspelt name fails before the setting reaches
        // a widget.
        if (found == names.end()) fail("{} is none of {}", value.dump(), fmt::join(names, ", "));
        return static_cast<Enum>(found - names.begin());
    };
}

/// A literal, or an id that is looked up at each build.
std::string_view wording(const Json& value) {
    // The result is only a view, so callers pass it on at once and do not store it.
    return value.isString() ? value.asString() : config::lang[value.asInt()];
}

// Makers of settings

/// Reads the value once with `read`, and hands it to `apply` with each new `W`.
template <class W, class Read, class Apply>
WidgetSetting setting(std::string_view key, Read read, Apply apply) {
    // For "opacity": 128, whole reads 128 here, and each call of the returned Setter invokes
    // Node::setOpacity with it. The frame source goes unused. As std::invoke makes the call, apply
    // may be a member function or a lambda taking the widget first.
    return {key, [=](const Json& json, const FrameSource&) -> Setter {
                // Both captures are by value, because the Setter outlives this call. That holds
                // for std::identity too: the reference it returns becomes a Json held by the
                // Setter.
                return [apply, value = read(json)](Node& node) { std::invoke(apply, checkedCast<W>(node), value); };
            }};
}

template <class W, class Load>
WidgetSetting frameSetting(std::string_view key, Load load) {
    // The frame is resolved at reading and not in the Setter, so its sheet is already in the
    // source's textures before the setting touches a widget. The Setter keeps the sheet and frame
    // names and does not refer back to the source.
    return {key, [=](const Json& json, const FrameSource& source) -> Setter {
                return [load, frame = source.frame(json)](Node& node) {
                    std::invoke(load, checkedCast<W>(node), frame.sheet, frame.name);
                };
            }};
}

WidgetSetting textSetting(std::string_view key) {
    // Keeps the JSON value itself and calls wording inside the Setter. Were wording passed as the
    // reader, an id would be looked up just once, and later builds would repeat that text.
    return setting<Node>(key, std::identity(),
                         [](Node& node, const Json& value) { LayoutHelper::setText(node, wording(value)); });
}

template <class... More>
Settings joined(Settings first, const More&... more) {
    (first.insert(first.end(), more.begin(), more.end()), ...);
    // The lists are appended in the order given, so the settings of first are applied before those
    // of more.
    return first;
}

// The settings of each kind

Settings nodeSettings() {
    // The base of every kind: node and sprite take it directly, the others through widgetSettings.
    return {
        setting<Node>("tag", whole, &Node::setTag),
        setting<Node>("z", whole, &Node::setLocalZOrder),
        setting<Node>("color", color, &Node::setColor),
        setting<Node>("opacity", whole, &Node::setOpacity),
        setting<Node>("visible", flag, &Node::setVisible),
        setting<Node>("scale", pair, [](Node& node, Vec2 scale) { node.setScale(scale); }),
        setting<Node>("rotation", number, &Node::setRotation),
        setting<Node>("skew", pair, &Node::setSkew),
        setting<Node>("flipX", flag, &Node::setFlippedX),
        setting<Node>("flipY", flag, &Node::setFlippedY),
    };
}

Settings widgetSettings() {
    // The setters cast to Widget, so this list suits only kinds whose class derives from it.
    return joined(nodeSettings(), Settings{
                                      setting<Widget>("touchable", flag, &Widget::setTouchEnabled),
                                      setting<Widget>("swallow", flag, &Widget::setSwallowTouches),
                                      setting<Widget>("enabled", flag, &Widget::setEnabled),
                                      setting<Widget>("bright", flag, &Widget::setBright),
                                      setting<Widget>("grey", flag, &Widget::setGrey),
                                      setting<Widget>("ownSize", flag, &Widget::ignoreContentAdaptWithSize),
                                  });
}

/// A frame that was drawn with borders is nine-sliced unless the layout says otherwise.
template <class W, class Load>
Settings pictureSettings(Load load) {
    // The order matters, as each entry can override the one before. The frame's own borders decide
    // first, "insets" then replaces them and turns slicing on, and "scale9" has the last word, so
    // a false there wins over both.
    return {
        frameSetting<W>("frame",
                        [load](W& widget, std::string_view sheet, std::string_view frame) {
                            // The picture has to be loaded first, since the next line reads the
                            // borders of the frame that it now shows.
                            std::invoke(load, widget, sheet, frame);
                            widget.setScale9Enabled(widget.getPicture().getFrame().insets != Insets{});
                        }),
        setting<W>("insets", insets,
                   [](W& widget, Insets borders) {
                       widget.setCapInsets(borders);
                       // Giving borders implies slicing, even for a frame that was drawn without
                       // them.
                       widget.setScale9Enabled(true);
                   }),
        setting<W>("scale9", flag, &W::setScale9Enabled),
    };
}

/// `letteringOf` finds the text of a `W`.
template <class W, class Find>
Settings fontSettings(Find letteringOf) {
    // The lambdas keep a copy of letteringOf and call it anew for each widget, so the finder must
    // be copyable and must return a reference to the text that the widget really uses.
    return {
        setting<W>("font", string, [=](W& widget, const std::string& path) { letteringOf(widget).setFontName(path); }),
        setting<W>("fontSize", number, [=](W& widget, float value) { letteringOf(widget).setFontSize(value); }),
        setting<W>("outline", outline,
                   [=](W& widget, TextOutline value) { letteringOf(widget).enableOutline(value.color, value.size); }),
        setting<W>("shadow", color,
                   [=](W& widget, Color value) {
                       // A layout chooses just the colour; the pair {1, -1} is the same for each
                       // shadow set here.
                       letteringOf(widget).enableShadow({value, {1, -1}});
                   }),
        setting<W>("glow", color, [=](W& widget, Color value) { letteringOf(widget).enableGlow(value); }),
        setting<W>("bold", flag,
                   [=](W& widget, bool bold) {
                       // Reads the whole style, changes one field and writes it back, so that the
                       // other fields of the style stay as they were.
                       TextStyle style = letteringOf(widget).getStyle();
                       style.bold = bold;
                       letteringOf(widget).setStyle(style);
                   }),
    };
}

Settings letteringSettings() {
    // A Lettering is its own text, so the finder returns its argument. The explicit reference
    // return type keeps the setters working on the widget itself.
    return joined(widgetSettings(), fontSettings<Lettering>([](Lettering& self) -> Lettering& { return self; }),
                  Settings{
                      setting<Lettering>("textColor", color, &Lettering::setTextColor),
                      setting<Lettering>("align", oneOf<TextHAlignment>({"left", "center", "right"}),
                                         &Lettering::setTextHorizontalAlignment),
                      setting<Lettering>("valign", oneOf<TextVAlignment>({"top", "center", "bottom"}),
                                         &Lettering::setTextVerticalAlignment),
                      setting<Lettering>("lineSpacing", number, &Lettering::setLineSpacing),
                      textSetting("text"),
                  });
}

Settings inputSettings() {
    return joined(
        letteringSettings(),
        Settings{
            setting<TextField>("placeholder", std::identity(),
                               [](TextField& field, const Json& value) { field.setPlaceHolder(wording(value)); }),
            setting<TextField>("placeholderColor", color, &TextField::setPlaceHolderColor),
            setting<TextField>("maxLength", whole, &TextField::setMaxLength),
            setting<TextField>("multiline", flag, &TextField::setMultiline),
            setting<TextField>("password", string,
                               [](TextField& field, const std::string& mask) {
                                   // The value is the mask and not a flag: giving any string, even
                                   // an empty one, turns password entry on.
                                   field.setPasswordEnabled(true);
                                   field.setPasswordStyleText(mask);
                               }),
        });
}

Settings digitsSettings() {
    // Takes the raw array and picks it apart each time it is applied. Only the first character of
    // the fourth entry counts, and an empty string there throws. Without a fifth entry an empty
    // view is passed.
    const auto charMap = [](TextAtlas& digits, const Json& map) {
        // A fifth entry names the characters of the picture's last cells.
        digits.setCharMap({map.at(0).asString(),
                           {number(map.at(1)), number(map.at(2))},
                           map.at(3).asString().at(0),
                           map.asArray().size() > 4 ? std::string_view(map.at(4).asString()) : std::string_view{}});
    };
    // The map comes before the text, so the text is set on a widget that already has its
    // characters.
    return joined(widgetSettings(),
                  Settings{setting<TextAtlas>("charMap", std::identity(), charMap), textSetting("text")});
}

Settings buttonSettings() {
    // Must return a reference, so that the font settings change the button's own title.
    const auto title = [](Button& button) -> Lettering& { return button.getTitleRenderer(); };
    // Only "frame" goes through pictureSettings and so decides about nine-slicing. The pressed and
    // disabled frames are merely loaded, and come too late in the list to affect that choice.
    return joined(widgetSettings(), pictureSettings<Button>(&Button::loadCSpriteNormal), fontSettings<Button>(title),
                  Settings{
                      frameSetting<Button>("pressedFrame", &Button::loadCSpritePressed),
                      frameSetting<Button>("disabledFrame", &Button::loadCSpriteDisabled),
                      setting<Button>("textColor", color, &Button::setTitleColor),
                      setting<Button>("pressedTextColor", color, &Button::setPressedTitleColor),
                      setting<Button>("disabledTextColor", color, &Button::setDisabledTitleColor),
                      setting<Button>("titleOffset", pair, &Button::setTitleOffset),
                      setting<Button>("zoom", number, &Button::setZoomScale),
                      textSetting("title"),
                  });
}

Settings checkBoxSettings() {
    // Its "frame" is a plain frameSetting, so a checkbox takes no "insets" or "scale9", and
    // borders in the frame do not switch slicing on by themselves.
    return joined(widgetSettings(),
                  Settings{
                      frameSetting<CheckBox>("frame", &CheckBox::loadCSpriteBackGround),
                      frameSetting<CheckBox>("pressedFrame", &CheckBox::loadCSpriteBackGroundSelected),
                      frameSetting<CheckBox>("disabledFrame", &CheckBox::loadCSpriteBackGroundDisabled),
                      frameSetting<CheckBox>("tickFrame", &CheckBox::loadCSpriteFrontCross),
                      frameSetting<CheckBox>("disabledTickFrame", &CheckBox::loadCSpriteFrontCrossDisabled),
                      setting<CheckBox>("selected", flag, &CheckBox::setSelected),
                  });
}

Settings barSettings() {
    // The names for "from" must follow the order of LoadingBar::Direction, in which bottom comes
    // before top.
    return joined(widgetSettings(), pictureSettings<LoadingBar>(&LoadingBar::loadCSprite),
                  Settings{
                      setting<LoadingBar>("from", oneOf<LoadingBar::Direction>({"left", "right", "bottom", "top"}),
                                          &LoadingBar::setDirection),
                      setting<LoadingBar>("percent", number, &LoadingBar::setPercent),
                  });
}

Settings sliderSettings() {
    // Mind the names: "frame" is the picture of the progress bar, and "trackFrame" that of the bar
    // itself. The borders and slicing of pictureSettings go with "frame".
    return joined(widgetSettings(), pictureSettings<Slider>(&Slider::loadProgressBarCSprite),
                  Settings{
                      frameSetting<Slider>("trackFrame", &Slider::loadBarCSprite),
                      frameSetting<Slider>("ballFrame", &Slider::loadSlidBallCSpriteNormal),
                      setting<Slider>("percent", number, &Slider::setPercent),
                      setting<Slider>("ballOnly", flag, &Slider::setBallOnly),
                  });
}

Settings panelSettings() {
    // Packs the three arguments into one tuple, because a setting carries a single value. With two
    // entries the vector is (0, -1); a third is read by pair, so a lone 1 there means (1, 1).
    const auto gradient = [](const Json& value) {
        return std::tuple(color(value.at(0)), color(value.at(1)),
                          value.asArray().size() > 2 ? pair(value.at(2)) : Vec2(0, -1));
    };
    return joined(widgetSettings(), pictureSettings<Panel>(&Panel::loadBackGroundCSprite),
                  Settings{
                      setting<Panel>("background", color, &Panel::setBackGroundColor),
                      setting<Panel>("gradient", gradient,
                                     [](Panel& panel, const std::tuple<Color, Color, Vec2>& value) {
                                         panel.setBackGroundGradient(std::get<0>(value), std::get<1>(value),
                                                                     std::get<2>(value));
                                     }),
                      setting<Panel>("clip", flag, &Panel::setClippingEnabled),
                  });
}

Settings scrollSettings() {
    // Reuses the panel's settings, whose setters cast to Panel, so ScrollView has to remain a kind
    // of Panel.
    return joined(
        panelSettings(),
        Settings{
            setting<ScrollView>("direction", oneOf<ScrollDirection>({"none", "vertical", "horizontal", "both"}),
                                &ScrollView::setDirection),
            setting<ScrollView>("bounce", flag, &ScrollView::setBounceEnabled),
            setting<ScrollView>("scrollBar", flag, &ScrollView::setScrollBarEnabled),
            setting<ScrollView>("innerSize", size, &ScrollView::setInnerContainerSize),
        });
}

Settings listSettings() {
    // Serves "pages" as well as "list", so PageView must pass the cast to ListView, and a setting
    // added here reaches both.
    return joined(
        scrollSettings(),
        Settings{
            setting<ListView>("gravity", oneOf<ListView::Gravity>({"start", "center", "end"}), &ListView::setGravity),
            setting<ListView>("itemMargin", number, &ListView::setItemsMargin),
        });
}

template <class W>
WidgetKind kindOf(Settings settings) {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer in
    // WidgetKind.
    return {[]() -> Owned<Node> { return make<W>(); }, std::move(settings)};
}

}  // namespace

// Can add to textures although it is const, because that member is a reference. The list belongs
// to someone else and must outlive this source.
std::string FrameSource::useSheet(std::string_view name) const {
    std::string path =
        name.starts_with("res/") ? std::string(name) : fmt::format("res/newui/{}{}", name, kSheetExtension);
    // Each path is noted once, in the order of first use.
    if (std::ranges::count(textures, path) == 0) textures.push_back(path);
    return path;
}

FrameSource::Frame FrameSource::frame(const Json& value) const {
    const std::string& path = value.asString();
    const size_t slash = path.rfind('/');
    // No slash: the whole value is a frame name in the default sheet.
    if (slash == std::string::npos) return {useSheet(defaultSheet), path};

    const std::string folder = path.substr(0, slash);
    // For "res/effect/a.png" the folder "res/effect" is no sheet, so the file itself is taken as
    // one, with the default frame. For "res/effect/a.csprite/1.png" the folder ends with the
    // extension, so the last return splits it into that sheet and "1.png".
    const bool isWholeFile = path.starts_with("res/") && !folder.ends_with(kSheetExtension);
    if (isWholeFile) return {useSheet(path), std::string(Sheet::kDefaultFrame)};
    // "mail/x.png" also ends here: useSheet expands "mail", and "x.png" is the frame. As the split
    // is at the last slash, "a/b/x.png" names the sheet "a/b".
    return {useSheet(folder), path.substr(slash + 1)};
}

const WidgetKind& widgetKind(std::string_view name) {
    // Built on the first call and not changed afterwards, so the references handed out stay valid
    // and can be kept. The keys are views of string literals, which live as long as the program.
    static const std::map<std::string_view, WidgetKind> kinds{
        {"node", kindOf<Node>(nodeSettings())},
        {"sprite",
         kindOf<Sprite>(joined(nodeSettings(), Settings{frameSetting<Sprite>("frame", &Sprite::loadCSprite)}))},
        {"panel", kindOf<Panel>(panelSettings())},
        {"image", kindOf<ImageView>(joined(widgetSettings(), pictureSettings<ImageView>(&ImageView::loadCSprite)))},
        {"text", kindOf<Text>(joined(letteringSettings(), Settings{setting<Text>("fit", number, &Text::setFieldWidth),
                                                                   setting<Text>("lines", whole, &Text::setLineCap)}))},
        {"input", kindOf<TextField>(inputSettings())},
        {"digits", kindOf<TextAtlas>(digitsSettings())},
        {"button", kindOf<Button>(buttonSettings())},
        {"checkbox", kindOf<CheckBox>(checkBoxSettings())},
        {"bar", kindOf<LoadingBar>(barSettings())},
        {"slider", kindOf<Slider>(sliderSettings())},
        {"scroll", kindOf<ScrollView>(scrollSettings())},
        {"list", kindOf<ListView>(listSettings())},
        {"pages", kindOf<PageView>(listSettings())},
    };
    const auto found = kinds.find(name);
    // There is no fallback kind, so a misspelt name stops here and does not become a plain node.
    if (found == kinds.end()) fail("there is no kind \"{}\"", name);
    return found->second;
}

}  // namespace util
