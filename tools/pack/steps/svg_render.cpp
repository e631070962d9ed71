/*
 * Turns SVG text into PNG bytes entirely in memory: librsvg parses the text and draws it onto a
 * cairo image surface, which is then encoded. A failure to parse, size, draw or encode leaves as a
 * std::runtime_error. The cached variant hands the same work to the pack as a callable, together
 * with the SVG text it depends on.
 */
#include "tools/pack/steps/svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace pack {
namespace {

[[noreturn]] void ThrowRenderError(GError* error) {
  // The message is copied first, because clearing the error frees it.
  const std::string message = error ? error->message : "cannot be rendered";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

std::string EncodeSurface(cairo_surface_t* surface) {
  std::string png;
  // Cairo hands over the PNG in pieces, so each call appends to the string behind `target`.
  // Capturing nothing lets the lambda convert to the plain function pointer that cairo takes.
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

}  // namespace

std::string RenderSvg(const std::string& svg) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) ThrowRenderError(error);

  RsvgRectangle area{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &area.width, &area.height)) {
    throw std::runtime_error("the svg element needs a width and a height");
  }
  // Rounding up keeps a fractional edge: a drawing of 10.2 by 20 gets a surface of 11 by 20
  // pixels, while `area` still holds the exact size.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::ceil(area.width),
                                 std::ceil(area.height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                  cairo_destroy);
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &area, &error)) {
    ThrowRenderError(error);
  }
  return EncodeSurface(surface.get());
}

Artifact RenderedSvg(Pack& pack, const std::string& svg) {
  // The text is captured by value, so the callable owns what it renders.
  return pack.Cached("tools/pack/steps/svg_render.cpp", svg, [svg] { return RenderSvg(svg); });
}

}  // namespace pack
