#pragma once

#include "core/app/app_scene_base.h"
#include "engine/base/global.h"
#include "engine/render/camera.h"

namespace TAVRO::SceneWanderling {

class WanderlingUI;
class WanderlingConfirmModal;
class WanderlingHeaderViewController;

/// The event re-run app: past events listed by year as tabs, each with a panel of its re-run
/// detail, from which the player starts the event again for a while, pays with a ticket, paid
/// currency or a free start, and goes to the running event's top.
class SceneWanderling : public SceneHome::AppSceneBase {
 public:
  /// What another feature asks of the app's next opening. Each field is used once and cleared.
  struct Option {
    /// The year the list is filtered by; 0 for none.
    int selectYear = 0;
    /// The re-run event whose tab is selected; 0 for none.
    int selectEventId = 0;
    /// Opens on the top of `selectEventId` (a story or the quest map led back here).
    bool openEventTop = false;
  };

  /// Written by whoever opens the app; it lives as long as the process.
  static Option& option() { return engine::Global<Statics>().option; }
  /// Left by the event top when it goes from this app to the quest map, read back by Restore.
  static Shared<Option>& eventTopGoQuestOption() {
    return engine::Global<Statics>().eventTopGoQuestOption;
  }
  /// The year filter the list applied last; 0 for all years.
  static int& year() { return engine::Global<Statics>().year; }

  std::string LocalizeLabel() const override { return "HOME_APP_WANDERLING"; }
  SceneId SceneID() const override { return SceneId::SceneWanderling; }
  std::string BgmPath() const override;
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override;
  Step Prepare() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> state) override;

  /// Opens the event's top over the app; closing it refreshes the shown detail.
  Step GoEvent(int eventID);
  void ReturnHome();
  void ReturnApp() { SetReturnPrevApp(); }

 private:
  struct Statics {
    Option option;
    Shared<Option> eventTopGoQuestOption;
    int year = 0;
  };

  void SetHeader();
  void InitList();
  /// Marks the re-runs that have become playable as told, in one request.
  void MarkNewRevivals();

  Ref<WanderlingUI> wanderlingUI;
  Ref<WanderlingConfirmModal> wanderlingConfirmModal;
  Ref<WanderlingHeaderViewController> headerViewController;
  OptionalRef<Camera> camera;
  FIELDS(SceneWanderling, wanderlingUI, wanderlingConfirmModal, headerViewController, camera)
};

/// What the app keeps while it is covered: the shown event and the year filter.
class RestoreSceneStateWanderling : public SceneHome::RestoreSceneStateBase {
 public:
  Shared<SceneWanderling::Option> option;
};

}  // namespace TAVRO::SceneWanderling
