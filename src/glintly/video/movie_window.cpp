/*
 * Shows one video in a window: Init starts it at once, and Out also stops it.
 */
#include "glintly/video/movie_window.h"

namespace TAVRO::Glintly {

COMPONENT(::TAVRO::Glintly::MovieWindow)

void MovieWindow::Init(const Param& param) {
  WindowBase::Init(param);
  m_body->Init(param.m_movieId, true);
}

void MovieWindow::Out(bool front) {
  WindowBase::Out(front);
  m_body->StopMovie();
}

}  // namespace TAVRO::Glintly
