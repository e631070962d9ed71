#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/ui_base.h"
#include "dance_battle/gameover/battle_gameover_ui.h"
#include "net/records/common_rows.h"

namespace TAVRO::SceneQuest::UI {

/// The server's tips on growing stronger, opened from a requirement dialog's help button. Each
/// tip may lead to the card app, the gacha or the shop; leaving for one closes both dialogs first.
class NextOpenTipsModalUI : public UIBase {
 public:
  static constexpr std::string_view kTemplatePath = "Quest/Modal_NextOpenTips";

  void Init(const Array<Shared<Network::Response::TipRow>>& tips);
  void ButtonsEnabled(bool enable);
  Step CloseModal();
  Step ToSceneContacts();
  Step ToSceneGacha();
  Step ToSceneShop();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddTip(const Network::Response::TipRow& tip);
  void closeAction();
  void Clear();
  /// Closes both dialogs, then runs `open`.
  Step Leave(Action<> open);

  OptionalRef<Canvas> canvas;
  OptionalRef<Button> blackBase;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> titleText;
  OptionalRef<Text> closeButtonText;
  Ref<Transform> rootObj;
  OptionalRef<Button> closeButton;
  /// The row of one tip, hidden; each tip gets a copy.
  Ref<SceneBattle::UI::BattleGameoverTipsUI> tipsUI;
  FIELDS(NextOpenTipsModalUI, canvas, blackBase, blur, animInOut, titleText, closeButtonText,
         rootObj, closeButton, tipsUI)

  std::vector<Ref<SceneBattle::UI::BattleGameoverTipsUI>> tipsUIs;
};

}  // namespace TAVRO::SceneQuest::UI
