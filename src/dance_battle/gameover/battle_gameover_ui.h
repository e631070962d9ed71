#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/scene/scene_id.h"
#include "core/ui/ui_base.h"
#include "net/records/battle.h"

namespace TAVRO::SceneBattle::UI {

/// One tip of a lost battle, with a button to where it leads; the quest map's locked-part dialog
/// shows the same rows.
class BattleGameoverTipsUI : public UIBase {
 public:
  /// Without an action the button is hidden.
  void Init(std::string tips, std::string btnText, Action<> action);
  /// A disabled button stays in sight but does not react.
  void ButtonEnabled(bool enable);

 private:
  Ref<Text> tipsText;
  Ref<Text> BtnText;
  Ref<Button> btn;
  FIELDS(BattleGameoverTipsUI, tipsText, BtnText, btn)
};

/// The screen after a lost battle: give up, a retry when the team is not weaker than the rival's,
/// and the server's tips, each with a button to the cards, the gacha or a retry.
class BattleGameoverUI : public UIBase {
 public:
  using Tips = Array<Shared<Network::Response::BattleResult::Tips>>;

  void Init(const Tips& tips);
  /// Slides the screen in.
  void SlideIn();
  /// The screen slides in or out.
  bool IsPlayingAnim() const;
  void ButtonsEnabled(bool enable);
  void Giveup();
  void RePlay();
  void Clear();

  bool isEnd = false;
  /// The app chosen from a tip; SceneId::Max for none.
  SceneId NextSceneId = SceneId::Max;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ToApp(SceneId app);
  void SlideOut();
  void BackGiveup();

  Ref<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<Text> titleText;
  Ref<Text> giveupBtnText;
  Ref<Text> playBtnText;
  Ref<Button> giveupBtn;
  Ref<Button> playBtn;
  Ref<Transform> rootObj;
  Ref<BattleGameoverTipsUI> tipsUI;
  FIELDS(BattleGameoverUI, animInOut, titleText, giveupBtnText, playBtnText, giveupBtn, playBtn,
         rootObj, tipsUI)

  std::vector<Ref<BattleGameoverTipsUI>> tipsUIs;
  /// The latest slide; a newer one abandons the one before.
  Ref<OrbisUtil::Animation::ClipOperation> slide;
};

}  // namespace TAVRO::SceneBattle::UI
