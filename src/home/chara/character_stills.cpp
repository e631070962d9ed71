// The moving still's two loops: its animations in turn, and its lips following the voice.
#include "content/sound/sound_manager.h"
#include "engine/step/time.h"
#include "home/chara/character_manager.h"
#include "home/ui/home_ui.h"

namespace TAVRO::SceneHome::Character {
namespace {

using Util::Still::StillSkeleton;
using Util::Still::StillUtil;

bool IsAction(StillUtil::AnimationKind kind) {
  return kind == StillUtil::AnimationKind::A || kind == StillUtil::AnimationKind::B;
}

void ClearLips(const Ref<StillSkeleton>& chara) {
  StillUtil::SetEmptyAnimation(chara, ToInt(StillUtil::SpineTrack::Lip), 0);
}

}  // namespace

Step CharacterManager::MovieStillAnim(Ref<StillSkeleton> chara, std::vector<AnimationKind> animes) {
  if (animes.empty()) co_return;
  if (animes.size() == 1 && animes.front() == AnimationKind::Wait) {
    StillUtil::SetAnimation(chara, AnimationKind::Wait, true);
    co_return;
  }
  while (true) {
    AnimationKind previous = animes.front();
    for (const AnimationKind kind : animes) {
      if (!chara) co_return;
      const OptionalRef<Util::Still::TrackEntry> track =
          StillUtil::SetAnimation(chara, kind, false);
      if (!track) co_return;
      track->mixDuration = 0;
      currentMovieStillAnimation = kind;
      // A line said over one pose does not carry over into the next.
      if (kind != previous) {
        UI::HomeUI::CloseMessages();
        previous = kind;
      }
      co_await While([&] { return chara && track && !track->IsComplete(); });
    }
  }
}

Step CharacterManager::StillLip() {
  const Ref<StillSkeleton> chara = moveStillObj->StillChara();
  bool lipOn = false;
  while (chara && chara->gameObject()->activeInHierarchy()) {
    if (!Sound::Manager::CurrentVoiceSource()) {
      ClearLips(chara);
      lipOn = false;
    } else if (lipOn && IsAction(currentMovieStillAnimation)) {
      // An action moves the mouth itself; the lips rest until the voice ends.
      ClearLips(chara);
      lipOn = false;
      co_await While([] { return Sound::Manager::isPlayVoice(); });
    } else if (Sound::Manager::isPlayVoice() && !lipOn) {
      StillUtil::SetAnimation(chara, AnimationKind::Lip, true);
      lipOn = true;
    } else if (lipOn && !Sound::Manager::isPlayVoice()) {
      ClearLips(chara);
      lipOn = false;
    }
    co_await NextFrame();
  }
}

}  // namespace TAVRO::SceneHome::Character
