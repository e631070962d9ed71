/*
 * Waits for a clip frame by frame, testing the animation each time because it may be destroyed
 * meanwhile.
 */
#include "quest/ui/clip_playback.h"

namespace TAVRO::SceneQuest::UI {

Step PlayClipToEnd(Ref<Animation> anim, std::string animName) {
  if (!anim) co_return;
  anim->SetEnabled(true);
  anim->Play(animName);
  co_await While([&] { return anim && anim->IsPlaying(animName); });
  if (anim) anim->SetEnabled(false);
}

}  // namespace TAVRO::SceneQuest::UI
