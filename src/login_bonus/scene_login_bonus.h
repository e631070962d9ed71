#pragma once

#include "core/app/app_scene_base.h"
#include "net/records/login_bonus.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::LoginBonus {
class LoginBonusManager;
namespace UI {
class LoginBonusHeaderViewController;
}
}  // namespace TAVRO::LoginBonus

namespace TAVRO::SceneLoginBonus {

namespace Sequence {
class SequenceManager;
}

/// The day's login bonuses, one full-screen presentation after another over the home, each
/// claiming its reward; then back to the home.
class SceneLoginBonus : public SceneHome::AppSceneBase {
 public:
  /// What the home hands to the scene that it opens.
  struct SceneOption {
    Shared<Network::Response::LoginBonus> loginBonusData;
    SceneId nextScene = SceneId::SceneHomeNew;
    /// While set, the home's own canvases stay hidden under the presentation.
    bool isInActiveHomeUI = false;
    void Init() { *this = SceneOption{}; }
  };
  static SceneOption& option();

  std::string LocalizeLabel() const override { return ""; }
  SceneId SceneID() const override { return SceneId::SceneLogin; }
  std::string BgmPath() const override;

  Step Prepare() override;
  Step Release() override;
  Step WillUnload() override;

  void BackHome() { SetReturnHome(); }
  Ref<LoginBonus::LoginBonusManager> Manager() const { return manager; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  using RenderType = SceneHome::UI::PhoneUIManager::RenderType;

  Ref<LoginBonus::LoginBonusManager> manager;
  Ref<LoginBonus::UI::LoginBonusHeaderViewController> header;
  OptionalRef<Sequence::SequenceManager> sequenceManager;
  RenderType prevPhoneRenderType = RenderType::Invalid;
  FIELDS(SceneLoginBonus, manager, header, sequenceManager)
};

}  // namespace TAVRO::SceneLoginBonus
