#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/passive_skill_controller.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

/// The entrance of one passive skill bar: in, a moment to be read, out. Once in, it sends the
/// skill's effect on its way.
class BattlePassiveSkillBarAnimation : public UIBase {
 public:
  static constexpr std::string_view kBarIn = "PassiveSkill_Bar_In";
  /// The way out of a bar that makes room before its moment is over.
  static constexpr std::string_view kBarOut = "PassiveSkill_Bar_Out";

  void Init(Action<> buffAction) { action = std::move(buffAction); }
  void SetBarAnim() { anim->Play(kBarIn); }
  bool isPlaying() const { return anim && anim->isPlaying(); }
  /// The moment the effect leaves the bar.
  void BuffEffect() { action(); }
  /// Cuts the moment to be read short, so that the bar goes out once it is in and has sent its
  /// effect. False when it is leaving already.
  bool Hurry();

  // The entry's own moments: it is in, and it starts to leave.
  void Arrived();
  void Leaving() { leaving = true; }

 private:
  Ref<Animation> anim;
  FIELDS(BattlePassiveSkillBarAnimation, anim)

  Action<> action;
  bool arrived = false;
  bool leaving = false;
};

/// One bar of a side's passive skill row: the skill's icon and effect name, whether a character
/// or a memory card fired it, and the card.
class BattlePassiveSkillIconUI : public UIBase {
 public:
  void Init(Shared<BuffSendData> sendData, Action<Shared<BuffSendData>> buffAction);
  void InitSetMemory(const Shared<Data::MemoryCardData>& memoryCard);
  bool isPlaying() const { return anim && anim->isPlaying(); }
  void BuffAction();
  /// The built-in picture of a rival's card without art of its own, by its sin.
  static std::string SilhouettePath(int attribute);
  /// Makes room in the row: the bar leaves as soon as it has come in. False when it is already
  /// leaving early.
  bool Hurry();

  int iconNo = 0;
  const Ref<RawImage>& CardImage() const { return cardImage; }

 private:
  void ShowIcon(PassiveSkillController::IconNo icon);
  /// Whether the skill reads as good or bad news.
  void ShowMarks(PassiveSkillController::IconNo icon);
  void ShowCard(const std::string& code, int imageNo);
  /// A rival's card without art of its own: the silhouette in the colour of its sin.
  void ShowRivalSilhouette(int attribute);
  /// The sin that boosts a memory card in this battle, when the battle boosts by sin.
  void ShowBoost(const Shared<Data::MemoryCardData>& memoryCard);

  Ref<Image> iconImage;
  Ref<RawImage> cardImage;
  Ref<GameObject> cardImageDefault;
  Ref<Text> icontext;
  Ref<Text> typeText;
  Ref<BattlePassiveSkillBarAnimation> anim;
  std::vector<Ref<GameObject>> buff;
  std::vector<Ref<GameObject>> debuff;
  OptionalRef<GameObject> boostObj;
  /// One a sin, by the sin's number; the first place is unused.
  std::vector<OptionalRef<GameObject>> boostSinObjs;
  FIELDS(BattlePassiveSkillIconUI, iconImage, cardImage, cardImageDefault, icontext, typeText, anim,
         buff, debuff, boostObj, boostSinObjs, iconNo)

  Action<Shared<BuffSendData>> action;
  Shared<BuffSendData> buffSendData;
};

/// A side's passive skill row: each firing slides a bar in, the memory cards' at the start one
/// after another. The row shows no more bars than its box holds: a bar that finds it full waits,
/// and the oldest bar that is not already leaving early makes way for it. Without that limit a
/// burst of firings stacked its bars below the box, over the dancers and off the bottom of the
/// screen, where the last ones were never seen.
class BattlePassiveSkillUI : public UIBase {
 public:
  using BuffSendData = ::TAVRO::SceneBattle::BuffSendData;

  static constexpr float waitTime = 0.03f;
  static constexpr float resistWaitTime = 0.5f;

  void SetTimeFunc(Func<float> func, Func<bool> isTimerMove);
  void Init(Action<Shared<BuffSendData>> effectAction) { action = std::move(effectAction); }
  void CreateIcon(Shared<BuffSendData> sendData);
  Step CreateMemorySet(bool isPlayer);
  /// The bars made so far, for the row's tests.
  int barsMade = 0;
  /// How many bars the row's box holds, one under another: at least one.
  int BarsThatFit() const;

 private:
  Step CreateIconProc(Shared<BuffSendData> sendData);
  Ref<BattlePassiveSkillIconUI> MakeBar();
  float Remaining() const { return getTimeFunc(); }
  /// The bars in the row, the oldest first; those destroyed are dropped.
  const std::vector<Ref<BattlePassiveSkillIconUI>>& Shown();
  bool HasRoom() { return static_cast<int>(Shown().size()) < BarsThatFit(); }
  /// Whether the row has room for one more bar; when it has none, asks its oldest bar that is not
  /// already leaving early to go.
  bool AskForRoom();

  Ref<Transform> rootObj;
  Ref<GameObject> bar;
  FIELDS(BattlePassiveSkillUI, rootObj, bar)

  Action<Shared<BuffSendData>> action;
  Func<float> getTimeFunc;
  Func<bool> getIsTimerMove;
  /// Remaining battle seconds when the last bar was made.
  float lastTime = 70;
  std::vector<Ref<BattlePassiveSkillIconUI>> shown;
};

}  // namespace TAVRO::SceneBattle::UI
