/*
 * Plays the jobs app's start and finish animations and holds back input while they run. DirManager
 * keeps one coroutine handle for each kind, and clearing it at the end is what makes IsRunning
 * false. The start fades the blur out after its animation; the finish fades it in first and out
 * only on request. Each animation object plays its own clip and waits for it.
 */
#include "jobs/dir/dir_manager.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "jobs/live_instance.h"
#include "jobs/scene_jobs.h"

COMPONENT(DirEventOccurrence)

void DirEventOccurrence::Awake() {
  UIBase::Awake();
  SetText(textEventOccurrence,
          TAVRO::Localize::LocalizeManager::Get("JOBS_MODAL_EVENT_OCCURRENCE"));
}

// Plays the notice's default clip to its end; it makes no sound.
Step DirEventOccurrence::Play() {
  // The wait holds its own reference to the animation, so it does not read this object's fields
  // again.
  const Ref<Animation> anim = animOccurrence;
  if (!anim) co_return;
  anim->Play();
  co_await While([anim] { return anim && anim->isPlaying(); });
}

namespace TAVRO::SceneJOBS::UI::Dir {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(DirStart)
COMPONENT(DirFinish)
COMPONENT(DirManager)

Step DirStart::Play() {
  const Ref<Animation> anim = animStart;
  if (anim) anim->Play();
  // The sound plays even without an animation; the wait then ends at once.
  SePlayer::PlaySE(SeId::menu046);
  co_await While([anim] { return anim && anim->isPlaying(); });
}

Step DirFinish::Play() {
  const Ref<Animation> anim = animFinish;
  if (anim) anim->Play();
  SePlayer::PlaySE(SeId::menu047);
  co_await While([anim] { return anim && anim->isPlaying(); });
}

Ref<DirManager> DirManager::Instance() { return LiveInstance<DirManager>::Get(); }

void DirManager::Initialize() {
  // Instance() can find this manager only after Initialize has claimed the slot. If another live
  // manager holds it, the claim changes nothing.
  LiveInstance<DirManager>::Claim(this);
  SetActive(dirStart, false);
  SetActive(dirFinish, false);
}

void DirManager::OnDestroy() {
  LiveInstance<DirManager>::Release(this);
  UIBase::OnDestroy();
}

void DirManager::OpenDirStart(Action<> end_action) {
  // A run stopped during its animation never calls its end_action; only the new request's action
  // runs.
  dirStartProc.Stop();
  dirStartProc = StartCoroutine(DirStartProc(std::move(end_action)));
}

Step DirManager::DirStartProc(Action<> end_action) {
  EventSystemInstance::SetEnabled(false);
  if (dirStart) {
    dirStart->gameObject()->SetActive(true);
    co_await dirStart->Play();
  }
  // Input comes back at the end of the blur's fade, or at once when it cannot fade.
  const Action<> done{kNoOwner, [end_action] {
                        // Input is on before end_action runs, so the action may switch it off
                        // again for its own use. The callback captures no part of the manager,
                        // which need not exist when the fade ends.
                        EventSystemInstance::SetEnabled(true);
                        end_action();
                      }};
  if (const auto scene = SceneJOBS::Instance()) {
    scene->PlayFadeOutBlurCamera3D(done);
  } else {
    done();
  }
  SetActive(dirStart, false);
  // Cleared without waiting for the blur's fade, so IsRunning can be false while input is still
  // off.
  dirStartProc = nullptr;
}

void DirManager::OpenDirFinish(Action<> end_action, bool is_blur_out,
                               bool is_play_event_occurrence) {
  dirFinishProc.Stop();
  dirFinishProc =
      StartCoroutine(DirFinishProc(std::move(end_action), is_blur_out, is_play_event_occurrence));
}

Step DirManager::DirFinishProc(Action<> end_action, bool is_blur_out,
                               bool is_play_event_occurrence) {
  EventSystemInstance::SetEnabled(false);
  // Not awaited: the blur fades in while the finish animation plays.
  if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeInBlurCamera3D(nullptr);
  if (dirFinish) {
    dirFinish->gameObject()->SetActive(true);
    co_await dirFinish->Play();
  }
  if (is_play_event_occurrence) co_await OpenDirEvent();
  // Runs after the story notice but while the finish object is still shown and input is still off.
  // Unlike at the start, input is switched on after this action, whatever the action did to it.
  end_action();
  if (const auto scene = SceneJOBS::Instance(); scene && is_blur_out)
    scene->PlayFadeOutBlurCamera3D(nullptr);
  SetActive(dirFinish, false);
  dirFinishProc = nullptr;
  EventSystemInstance::SetEnabled(true);
}

Step DirManager::OpenDirEvent() {
  if (!dirEvent) co_return;
  dirEvent->gameObject()->SetActive(true);
  co_await dirEvent->Play();
}

}  // namespace TAVRO::SceneJOBS::UI::Dir
