#pragma once

#include <array>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::SceneBattle::UI {

/// One passive effect in force: its icon, its name and what it does.
class BattlePauseBuffUI : public UIBase {
 public:
  void Init(int categoryNo, int skillNo);

 private:
  Ref<Text> nameText;
  Ref<Text> infoText;
  Ref<Image> buffImage;
  FIELDS(BattlePauseBuffUI, nameText, infoText, buffImage)
};

/// The heading of one dancer's effects: the character's icon.
class BattlePauseTitleCharaUI : public UIBase {
 public:
  void Init(int imageId);

 private:
  OptionalRef<Text> titleText;
  Ref<RawImage> image;
  FIELDS(BattlePauseTitleCharaUI, titleText, image)
};

/// The dialog of a paused battle: the effects in force on each side, the team-wide ones first and
/// then each dancer's, a way to each team's skill list, and retire and resume.
class BattlePauseModalUI : public UIBase {
 public:
  /// Fills the lists as they stand now; `resetAction` retires, `playAction` resumes (also the
  /// back key).
  void View(Action<> resetAction, Action<> playAction);
  /// Slides out, runs `onFinish` and destroys the dialog.
  Step Finish(Action<> onFinish = nullptr);
  void CreateMySkillInfo();
  void CreateEnemySkillInfo();
  void CreateBuff(const std::vector<std::array<int, 2>>& skillIconIDs, const Ref<Transform>& root);

 protected:
  void OnDisable() override;

 private:
  void ViewSide(int side);
  void OpenSkillInfo(bool isPlayer);

  Ref<Text> titleText;
  Ref<Text> buffTitleText;
  std::vector<Ref<Text>> listTitleText;
  std::vector<Ref<Text>> teamTitleText;
  std::vector<Ref<GameObject>> teamTitleObj;
  std::vector<Ref<Text>> noBuffText;
  std::vector<Ref<Transform>> rootObj;
  std::vector<Ref<Button>> skillBtn;
  Ref<Button> resetBtn;
  Ref<Text> resetBtnText;
  OptionalRef<GameObject> resetDisable;
  OptionalRef<GameObject> resetDisableBase;
  Ref<Button> playBtn;
  Ref<Text> playBtnText;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  std::vector<Ref<BattlePauseTitleCharaUI>> charaTitle;
  Ref<BattlePauseBuffUI> buff;
  Ref<GameObject> skillInfo;
  FIELDS(BattlePauseModalUI, titleText, buffTitleText, listTitleText, teamTitleText, teamTitleObj,
         noBuffText, rootObj, skillBtn, resetBtn, resetBtnText, resetDisable, resetDisableBase,
         playBtn, playBtnText, anim, charaTitle, buff, skillInfo)

  Action<> closeAction;
};

}  // namespace TAVRO::SceneBattle::UI
