/*
 * Makes an OpenGL ES context current through EGL without any surface, so drawing has to go into
 * framebuffer objects.
 */
#include "engine/render/gl/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext() {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  // The context stays null if an earlier step failed, so this one test covers them all.
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error(
        "Cannot draw without a window. Install the packages libegl-mesa0 and libgl1-mesa-dri.");
  }
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context that is still current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace engine
