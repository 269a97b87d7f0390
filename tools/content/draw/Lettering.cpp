/*
 * Measures text and turns it into things an SVG can embed: outlines for ordinary text, a PNG in
 * base64 for emoji. Both go through Layout, which holds one lock shared by the whole process for
 * as long as it lives. A thread must therefore never create a second Layout, or call textWidth or
 * textPath, while it still has one, or it would wait for itself.
 */
#include "content/draw/Lettering.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "content/draw/Cairo.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace content {
namespace {

// Text is laid out once at a large size and scaled, so that it is never fitted to a pixel grid.
constexpr double kLayoutSize = 128;
// The pixel size here must equal kLayoutSize, by which the measured widths are divided.
constexpr const char* kTextFont = "LXGW WenKai Bold 128px";
constexpr const char* kTypeface = "LXGW WenKai:bold";
constexpr const char* kEmojiFont = "Noto Color Emoji 109px";  // The size of the font's own pictures.
constexpr int kEmojiSide = 136;

/// A laid-out text. All share one set of loaded fonts, which only one thread may use at a time.
class Layout {
public:
    Layout(const std::string& text, const char* font) {
        // Created by the first layout and never freed. The lock is already held here, because
        // members are initialised before the constructor's body runs.
        static PangoFontMap* const fonts = pango_cairo_font_map_new();
        _layout.reset(pango_layout_new(Owned<PangoContext>(pango_font_map_create_context(fonts)).get()));
        const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
            pango_font_description_from_string(font), pango_font_description_free);
        pango_layout_set_font_description(get(), description.get());
        pango_layout_set_alignment(get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(get(), text.c_str(), -1);
        // Stops with an error where Pango would otherwise draw placeholder boxes.
        if (pango_layout_get_unknown_glyphs_count(get()) > 0) engine::fail("no font can draw \"{}\"", text);
    }

    PangoLayout* get() const { return _layout.get(); }
    engine::Size size() const {
        int width = 0, height = 0;
        pango_layout_get_pixel_size(get(), &width, &height);
        return {width, height};
    }

private:
    static inline std::mutex _mutex;
    // Declared before the layout and so destroyed after it: the layout is released while the lock
    // is still held.
    std::lock_guard<std::mutex> _lock{_mutex};
    Owned<PangoLayout> _layout;
};

}  // namespace

std::filesystem::path findTypeface() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kTypeface)), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, wanted.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    // FcFontList returns only fonts that match and offers no substitute, so an empty set means
    // that the typeface is absent.
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        engine::fail("the font \"{}\" is not installed (package fonts-lxgw-wenkai)", kTypeface);
    }
    // The string belongs to the font set, so it is copied into the path before the set is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

double textWidth(const std::string& text, double size) {
    // A layout 640 pixels wide at size 13 gives 640 * 13 / 128 = 65.
    return Layout(text, kTextFont).size().width * size / kLayoutSize;
}

std::string textPath(const std::string& text, double size, engine::Vec2 center, double maxWidth) {
    const Layout layout(text, kTextFont);
    // On a surface with edges, Cairo would leave out the glyphs that lie far beyond them.
    const Owned<cairo_surface_t> endless(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t> context(cairo_create(endless.get()));
    pango_cairo_layout_path(context.get(), layout.get());
    const Owned<cairo_path_t> path(cairo_copy_path(context.get()));

    const engine::Vec2 middle = layout.size().center();
    // The smaller scale wins: size 32 asks for 0.25, but a layout 1000 wide with a maxWidth of 200
    // allows only 0.2. The lower bound of 1 avoids dividing by zero for empty text.
    const double scale = std::min(size / kLayoutSize, maxWidth / std::max(layout.size().width, 1.f));
    std::string data;
    // The length counts the header itself plus its points, so adding it leads to the next header.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto& header = path->data[i].header;
        // Cairo numbers its path elements move, line, curve and close from 0 to 3, which is the
        // order of these letters. A curve brings three points and a close none.
        data += "MLCZ"[header.type];
        for (const auto& step : std::span(path->data + i + 1, header.length - 1)) {
            fmt::format_to(std::back_inserter(data), "{:.2f} {:.2f} ", center.x + (step.point.x - middle.x) * scale,
                           center.y + (step.point.y - middle.y) * scale);
        }
    }
    return data;
}

bool isEmoji(std::string_view text) {
    if (text.empty()) return false;
    const char32_t first = engine::popCodePoint(text);
    // Only the first code point decides. Chinese characters such as U+4E00 fall between the two
    // ranges, and digits lie below both.
    return (first >= U'\u2300' && first <= U'\u2BFF') || (first >= U'\U0001F000' && first <= U'\U0001FAFF');
}

std::string emojiAddress(const std::string& emoji) {
    Canvas canvas(kEmojiSide, kEmojiSide);
    {
        // The inner block ends the layout, and with it the lock, before the slower encoding.
        const Layout layout(emoji, kEmojiFont);
        const auto context = contextOn(canvas);
        // The layout is drawn with its top-left corner at the current point: one 128 pixels wide
        // starts at (136 - 128) / 2 = 4.
        cairo_move_to(context.get(), (kEmojiSide - layout.size().width) / 2, (kEmojiSide - layout.size().height) / 2);
        pango_cairo_show_layout(context.get(), layout.get());
    }
    const std::string png = canvas.encode(PictureFormat::Png);
    const Owned<gchar> base64(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return fmt::format("data:image/png;base64,{}", base64.get());
}

}  // namespace content
