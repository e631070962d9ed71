/*
 * Slides and visibility are separate here: In and Out only start a clip, skipped without an
 * animation, while Enable, Disable and Init switch the object itself.
 */
#include "glintly/window_base.h"

namespace TAVRO::Glintly {

void WindowBase::In(bool front) { PlayClip(front ? kFrontIn : kBackIn); }

void WindowBase::Out(bool front) { PlayClip(front ? kFrontOut : kBackOut); }

void WindowBase::Disable() { gameObject()->SetActive(false); }

void WindowBase::Enable() { gameObject()->SetActive(true); }

void WindowBase::Init(const Param& /*param*/) { gameObject()->SetActive(true); }

void WindowBase::PlayClip(const char* clip) {
  if (m_animation) m_animation->Play(clip);
}

}  // namespace TAVRO::Glintly
