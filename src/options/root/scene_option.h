#pragma once

#include "core/app/app_scene_base.h"
#include "options/root/option_root.h"

namespace TAVRO::SceneOption {

/// The settings app of the phone: the option root's views over the home.
class SceneOption : public SceneHome::AppSceneBase {
 public:
  /// An icon became available while the player was away from the app.
  static inline bool IsReleaseIcon = false;
  /// Open on the change of icon, or of frame, at the next preparation. The frame's stays set
  /// until the change view is open, which starts on the frame tab while it is.
  static inline bool IsIconChange = false;
  static inline bool IsFrameChange = false;

  static void OpenIconChange();
  static void OpenFrameChange();
  /// Whether the last list of icons has the collection as owned.
  static bool IsHaveCollection(int collectionId);

  std::string LocalizeLabel() const override { return "OPTION_TOP_TITLE"; }
  SceneId SceneID() const override { return SceneId::SceneOption; }
  std::string BgmPath() const override;
  Step Prepare() override;
  Step InterrputBeforePrepare() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;

 protected:
  void Awake() override;

 private:
  /// The profile, then the change view over it, as another app asked.
  Step OpenChangeView();
  /// Closes each way-to-get dialog whose icon the player now owns, asking the server once.
  /// Returns whether it asked.
  StepOf<bool> CloseObtainedHowToGets();

  OptionalRef<Option::OptionRoot> root;
  FIELDS(SceneOption, root)
};

}  // namespace TAVRO::SceneOption
