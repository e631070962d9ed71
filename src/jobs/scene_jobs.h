#pragma once

#include <vector>

#include "core/app/app_scene_base.h"
#include "core/ui/blur/camera_blur_effect.h"

namespace TAVRO::SceneJOBS {

namespace UI {
class JobsUI;
class MapViewManager;
class HeaderViewManager;
}  // namespace UI

/// The part-time jobs app: a map of shops, each a job to which the player sends characters for
/// a time; once it is over he collects soft currency, items, bond points and sometimes a story.
/// Work slots limit how many work at once. The scene fetches the list, applies the opening rules,
/// sets up the header, the dialogs and the map, and shows a result still pending.
class SceneJOBS : public SceneHome::AppSceneBase {
 public:
  /// The live scene, or none.
  static Ref<SceneJOBS> Instance();
  /// Set by the missions app when it opens this one for a job mission; cleared on release.
  static bool& IsFromMission();

  std::string LocalizeLabel() const override { return "HOME_APP_PARTTIME"; }
  SceneId SceneID() const override { return SceneId::SceneJOBS; }
  std::string BgmPath() const override { return "bgm004"; }
  Step Prepare() override;
  Step Intro() override;
  Step Release() override;
  Step InterrputBeforePrepare() override;
  Step Resume() override;

  /// "info/getJobList", once per run of the game: later changes come with the other two replies.
  static Step CallGetJobListApi(bool bAsync);
  /// "info/setJob" with the ids above 0, in order; nothing for none. True when the server took it.
  static StepOf<bool> CallJobSetApi(std::vector<int> characters, int job_id, bool is_draw_loading);
  /// "info/receiveJob": its result becomes the pending one.
  static Step CallJobResultApi(int job_id, bool is_draw_loading);

  /// Shows the pending result; `end_action` runs after it and the unlocks of the jobs it opened.
  void PlayResult(Action<> end_action);
  Step UnLockJobs(std::vector<int> unlock_jobs, Action<> end_action);

  // The blur fades. A fade that cannot run (its animation missing or playing, its blur missing or,
  // for a fade in, on already) still runs its action at once, as callers give input back in it.
  void PlayFadeInBlurCamera2D(Action<> action);
  void PlayFadeOutBlurCamera2D(Action<> action);
  void PlayFadeInBlurCamera3D(Action<> action);
  void PlayFadeOutBlurCamera3D(Action<> action);

  /// The VIP dialog; when the player goes on to the shop from it, it opens again on his return.
  bool OpenVipModal();
  void ReturnPrevApp() { SetReturnPrevApp(); }
  void ReturnHome() { SetReturnHome(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step InitializeProc();
  static void ApplyLocalOpenings();
  Step PlayResultProc(Action<> end_action);
  void AfterResult(Action<> end_action);
  void PlayFade(const Ref<CameraBlurEffect>& blur, BlurClips clips, bool in, Action<> action);

  OptionalRef<CameraBlurEffect> blurCamera2D;
  OptionalRef<CameraBlurEffect> blurCamera3D;
  OptionalRef<UI::JobsUI> jobsUI;
  OptionalRef<UI::MapViewManager> mapViewManager;
  OptionalRef<UI::HeaderViewManager> header;
  FIELDS(SceneJOBS, blurCamera2D, blurCamera3D, jobsUI, mapViewManager, header)

  bool isOpenVipModalFirst = false;
};

}  // namespace TAVRO::SceneJOBS
