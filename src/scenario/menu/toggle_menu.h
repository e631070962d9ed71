#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/toggle.h"

namespace TAVRO::Adv::Menu {

/// The fold-out menu of a running scenario: backlog, volume, skip, hide window and share. Each
/// layout (story, chat, call) shows its own set of buttons and folds with its own clips.
class ToggleMenu : public UIBase {
 public:
  Action<> OnLog;
  Action<> OnVolume;
  Action<> OnSkip;
  Action<> OnUiDisplay;
  Action<> OnShare;

  /// The story layout, folded shut.
  void Init();
  /// The chat layout: no backlog and no skip.
  void InitSns();
  /// The call layout: no hiding of the window.
  void InitPhone();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnToggleChanged(bool on);
  void OnFinishAnimation();
  /// The back key folds an open menu.
  void closeAction();
  Step wateAnime();
  void Bind(const OptionalRef<Button>& button, Action<> ToggleMenu::*callback);
  void SelectClips(std::string nameIn, std::string nameOut);

  OptionalRef<Toggle> toggle;
  OptionalRef<Button> buttonLog;
  OptionalRef<Button> buttonVolume;
  OptionalRef<Button> buttonSkip;
  OptionalRef<Button> buttonUiDisplay;
  OptionalRef<Button> buttonShare;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  bool bound = false;
  FIELDS(ToggleMenu, toggle, buttonLog, buttonVolume, buttonSkip, buttonUiDisplay, buttonShare,
         animInOut)
};

}  // namespace TAVRO::Adv::Menu
