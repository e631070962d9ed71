#pragma once

#include "core/app/app_scene_base.h"
#include "options/root/option_root.h"

namespace TAVRO::SceneOption {

/// The settings app of the phone: the option root's views over the home.
class SceneOption : public SceneHome::AppSceneBase {
 public:
  /// An icon became available while the player was away from the app.
  static inline bool IsReleaseIcon = false;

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
  OptionalRef<Option::OptionRoot> root;
  FIELDS(SceneOption, root)
};

}  // namespace TAVRO::SceneOption
