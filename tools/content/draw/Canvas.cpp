/*
 * Keeps pixels premultiplied, in the layout that Cairo draws into, and converts them at the
 * borders: decode multiplies the colour by alpha, while at and encode divide it out again. Drawing
 * goes through a Cairo surface laid over the pixel vector without a copy, so the vector must not
 * be resized or moved while a context on it is in use. Cropping and measuring ink read the pixels
 * directly.
 */
#include "content/draw/Canvas.h"

#include <algorithm>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include "content/draw/Cairo.h"
#include "engine/base/Error.h"
#include "engine/render/Png.h"

namespace content {
namespace {

constexpr int kChannels = 4;
constexpr const char* kJpegQuality = "90";

[[noreturn]] void failWith(GError* raw) {
    // Takes ownership first, because engine::fail leaves by an exception and the error is then
    // freed during unwinding. A null error gets the general message.
    const Owned<GError> error(raw);
    engine::fail("{}", error ? error->message : "the picture is unreadable");
}

const guint8* asBytes(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

Owned<cairo_surface_t> surfaceOf(const Canvas& canvas) {
    // Cairo has one kind of surface for reading and for writing.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(canvas.row(0).data()));
    // Rows follow each other without padding, so the stride is just the width times four bytes.
    // The surface borrows the pixels and does not free them.
    return Owned<cairo_surface_t>(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, canvas.width(),
                                                                      canvas.height(), canvas.width() * kChannels));
}

engine::Color unpremultiply(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // No colour can be recovered here, and the division below would be by zero.
    if (alpha == 0) return {0, 0, 0, 0};
    if (alpha == 255) return engine::Color::rgb(pixel);
    // Rounds down: a channel of 64 at alpha 128 gives 64 * 255 / 128 = 127.
    const auto channel = [&](int shift) { return static_cast<uint8_t>((pixel >> shift & 255) * 255 / alpha); };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Owned<cairo_t> contextOn(Canvas& canvas) {
    // The context holds its own reference to the surface, so the temporary owner may let go here.
    // The canvas must outlive the context.
    return Owned<cairo_t>(cairo_create(surfaceOf(canvas).get()));
}

Canvas::Canvas(int width, int height) : _width(width), _height(height) {
    constexpr int kMaxSide = 32767;  // Cairo's limit.
    // Negative sides must be caught before offsetOf turns them into huge unsigned numbers.
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
        engine::fail("a picture cannot be {} x {} pixels", width, height);
    }
    // The offset of the row after the last is the total number of pixels. New elements are zero,
    // which is transparent.
    _pixels.resize(offsetOf(height));
}

Canvas Canvas::decode(std::string_view bytes) {
    // The stream borrows the bytes, which is enough because decoding ends within this function.
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr));
    GError* error = nullptr;
    const Owned<GdkPixbuf> picture(gdk_pixbuf_new_from_stream(stream.get(), nullptr, &error));
    if (!picture) failWith(error);

    Canvas canvas(gdk_pixbuf_get_width(picture.get()), gdk_pixbuf_get_height(picture.get()));
    const int channels = gdk_pixbuf_get_n_channels(picture.get());
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows of a pixbuf may end in padding, so each start is computed from the row stride.
        const guint8* source = gdk_pixbuf_read_pixels(picture.get()) + y * gdk_pixbuf_get_rowstride(picture.get());
        for (uint32_t& pixel : canvas.row(y)) {
            const uint32_t alpha = channels == kChannels ? source[3] : 255;
            // Rounds up: 200 at alpha 128 becomes 101. The result never exceeds alpha, as
            // premultiplied pixels require: 255 at alpha 128 gives exactly 128.
            const auto scaled = [&](int channel) { return (source[channel] * alpha + 254) / 255; };
            pixel = alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
            source += channels;
        }
    }
    return canvas;
}

engine::Color Canvas::at(int x, int y) const {
    return unpremultiply(_pixels.at(offsetOf(y) + static_cast<size_t>(x)));
}

void Canvas::drawSvg(std::string_view document) {
    GError* error = nullptr;
    const Owned<RsvgHandle> svg(rsvg_handle_new_from_data(asBytes(document), document.size(), &error));
    const RsvgRectangle viewport{0, 0, static_cast<double>(_width), static_cast<double>(_height)};
    if (!svg || !rsvg_handle_render_document(svg.get(), contextOn(*this).get(), &viewport, &error)) failWith(error);
}

void Canvas::draw(const Canvas& source, const engine::Affine& placement, float opacity) {
    const auto context = contextOn(*this);
    const cairo_matrix_t matrix{placement.a, placement.b, placement.c, placement.d, placement.tx, placement.ty};
    // Must come before the source is set, since Cairo ties a source to the transformation in force
    // at that moment.
    cairo_transform(context.get(), &matrix);
    cairo_set_source_surface(context.get(), surfaceOf(source).get(), 0, 0);
    cairo_paint_with_alpha(context.get(), opacity);
}

Canvas Canvas::crop(PixelRect area) const {
    Canvas part(area.width, area.height);
    // An empty canvas has no edge pixel to repeat, and the clamps below would get an upper bound
    // of -1. The part stays transparent.
    if (_pixels.empty()) return part;
    for (int y = 0; y < area.height; ++y) {
        const auto source = row(std::clamp(area.y + y, 0, _height - 1));
        int x = area.x;
        // On a canvas 10 pixels wide, an area with x = -2 and width 4 reads columns 0, 0, 0 and 1.
        for (uint32_t& pixel : part.row(y)) pixel = source[std::clamp(x++, 0, _width - 1)];
    }
    return part;
}

PixelRect Canvas::inkBounds() const {
    // Left and top start at the far edges so that the first ink pixel replaces them. Right and
    // bottom are exclusive: a single pixel at (3, 5) gives 3, 4, 5, 6 and so a size of 1 x 1.
    int left = _width, right = 0, top = _height, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const auto pixels = row(y);
        for (int x = 0; x < _width; ++x) {
            if (pixels[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

std::string Canvas::encode(PictureFormat format) const {
    engine::Image straight{_width, _height, std::vector<engine::Color>(_pixels.size())};
    // Both encoders below get colours that are not multiplied by alpha.
    std::ranges::transform(_pixels, straight.pixels.begin(), unpremultiply);
    if (format == PictureFormat::Png) return engine::encodePng(straight);

    static_assert(sizeof(engine::Color) == kChannels);
    // The pixbuf borrows the pixels of `straight`, which is declared earlier and therefore
    // outlives it.
    const Owned<GdkPixbuf> picture(gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(straight.pixels.data()),
                                                            GDK_COLORSPACE_RGB, true, 8, _width, _height,
                                                            _width * kChannels, nullptr, nullptr));
    gchar* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(picture.get(), &bytes, &size, "jpeg", &error, "quality", kJpegQuality, nullptr)) {
        failWith(error);
    }
    // The string copies the buffer before the temporary owner frees it at the end of the
    // statement. The size is passed because the data may contain zero bytes.
    return {Owned<gchar>(bytes).get(), size};
}

}  // namespace content
