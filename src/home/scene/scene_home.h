#pragma once

#include <vector>

#include "core/scene/scene_base.h"
#include "data/tutorial/tutorial_step.h"
#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "net/api/present.h"
#include "net/records/sale.h"
#include "net/request/base.h"

class CameraBlurEffect;
namespace engine {
class Volume;
}

namespace TAVRO::SceneHome {

namespace Sequence {
class SequenceManager;
}

/// The root of the home scene. It starts the home's states and makes the server calls that the
/// home needs on every entry: the home data, the gacha and widget lists, and the badge sources.
/// Its statics outlive the scene; the calls run on the scene manager's object.
class SceneHome : public OrbisUtil::Scene::SceneBase {
 public:
  /// Loads the home. `bLockAnim` shows the lock screen first; `open_event_id` is an event whose
  /// top view opens after the start (0 for none).
  static void PlayHomeScene(bool bLockAnim, bool bAddive, bool bActive, int open_event_id);

  /// The live home scene, or none.
  static Ref<SceneHome> Instance();
  static bool IsPlayLockAnim();
  static bool IsOpenFromTitle();
  static int OpenEventTopID();
  static void ResetEventTopID();
  /// The anniversary whose dialog opens as the home is entered, set before it loads; 0 for none.
  /// The home system takes it over at its first build.
  static int AnniversaryId();
  static void SetAnniversaryId(int eventId);
  /// The home has finished its start-up presentations, so a changed set of icons may be shown.
  static void SetEnableIconCheck(bool enable);
  static bool EnableIconCheck();
  /// The home is being left: a background refresh skips what only a live home needs.
  static void LeaveScene();

  /// Ends once the home data is in (from the title) and the login bonus list has been asked for.
  static Step CallApiByStartHome(bool bLoginBonus);
  /// Called as the game restarts; does nothing (see its body).
  static void StopCallApiBadgeUpdates();

  /// One queued badge call: a request, or else a step; then what is done with its answer.
  struct BadgeApi {
    Ref<Network::Api::Base> api;
    Step (*routine)() = nullptr;
    Action<> onFinished;
  };
  /// One refresh of the home data, for the features that change it.
  static Step CallGetHomeDataApi();
  /// Asks for the login bonus list and keeps the reply for the lock screen.
  static Step CallLoginBonus();
  /// The time-limited sales of the newest home data.
  static const Array<Shared<Network::Response::Sale::List>>& CurrentSaleList();
  /// Hands out the kept login bonus reply once; empty afterwards.
  static Shared<Network::Api::InfoGetLoginBonusList::ResponseData> ResponseLoginBonus();

  /// The event icons are those of before, and the weekly quest, once released, has its icon.
  static bool IsSameIcon(const std::vector<int>& prevIcons, const std::vector<int>& icons);

  /// Run the live home's blur clip; end at once without a home.
  static Step PlayCameraBlurIn();
  static Step PlayCameraBlurOut();
  /// The home screen's blur, switched at once.
  void SetCameraBlur(bool bActive);
  /// The blur that dialogs put over the home is showing.
  bool EnableBlur() const;

  /// The live home's cameras, back to front; none without a home.
  static OptionalRef<Camera> CameraBG();
  static OptionalRef<Camera> CameraChara();
  /// The phone's screen: what it draws, and everything below it, is blurred by the blur steps.
  static OptionalRef<Camera> Camera2d();
  /// What stays sharp over that blur: the icons, the dock, the header and dialogs.
  static OptionalRef<Camera> CameraModal();

  /// The home-tutorial step to resume, from the prologue's step.
  static Tutorial::TutorialStep GetTutorialStateByHome();
  /// The home runs inside the first-run tutorial; with `contains_intro` also while the home
  /// lesson has not begun.
  static bool IsHomeTutorial(bool contains_intro);
  /// A promotion talk waits to be seen, once the tutorial's quest part is cleared.
  static bool isPlayPromotion();
  /// The player's birthday event waits, and ten days have passed since it was last shown.
  static bool IsPlayUserBirthDayEvent();

  /// Starts the incoming-call loop unless it runs.
  void StartCallPhoneLoop();
  void StopCallPhoneLoop();

  Ref<Sequence::SequenceManager> SequenceManager() const { return seqMng; }
  /// The explanation shown before the tracking question, where a platform asks it.
  Ref<GameObject> ModalAttTemplate() const { return modalAttTemplate; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static Step CallHomeAPI(bool bTitle);
  static constexpr int kBadgeWorkers = 5;
  /// Queues the badge calls (two more from the title) and starts their workers on the scene
  /// manager's object. Workers still running from an earlier start help drain the new stack.
  static void StartBadgeUpdates(bool from_title_flg);
  static Step CallBadgeNumInfosApi(bool from_title_flg);
  static Step BadgeApiLoop();
  static Step WaitHomeSystemAndUpdateSuggestion();
  /// The blur comes in and stays, or goes out and is switched off; without the clips nothing
  /// changes.
  Step BlurProc(bool blurIn);
  /// Turns released phone calls into calls on the home, one at a time, while the home is shown.
  Step CallPhoneLoop();

  OptionalRef<GameObject> modalAttTemplate;
  OptionalRef<Camera> camera2d;
  OptionalRef<Animation> camera2dBlurAnim;
  OptionalRef<CameraBlurEffect> camera2dBlur;
  OptionalRef<Camera> cameraChara;
  OptionalRef<Camera> cameraBG;
  OptionalRef<Camera> cameraModal;
  OptionalRef<Sequence::SequenceManager> seqMng;
  Coroutine coCallPhoneLoop;
  OptionalRef<engine::Volume> blurVolume;
  OptionalRef<Animation> animationCameraBlur;
  FIELDS(SceneHome, modalAttTemplate, camera2d, camera2dBlurAnim, camera2dBlur, cameraChara,
         cameraBG, cameraModal, seqMng, blurVolume, animationCameraBlur)
};

}  // namespace TAVRO::SceneHome
