// Ownership of the objects of Cairo and GLib, for the few files that draw through them.
#pragma once

#include <memory>

#include <cairo.h>
#include <glib-object.h>

#include "content/draw/Canvas.h"

namespace content {

struct Release {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
    void operator()(GError* error) const { g_error_free(error); }
    void operator()(gchar* text) const { g_free(text); }
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// A context that draws straight into the canvas's pixels.
Owned<cairo_t> contextOn(Canvas& canvas);

}  // namespace content
