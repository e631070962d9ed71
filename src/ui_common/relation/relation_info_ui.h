#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "data/characters/character_manager.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::Relation {

/// One reported bond gain.
struct RelationInfoData {
  int charaId = 0;
  int getRelationValue = 0;
  float prevRelationValue = 0;  // The points inside the level before the gain.
  int prevRelationLevel = 0;
};

/// The card shown after a gain that reached a new bond level.
class RelationLevelUpUI : public UIBase {
 public:
  Step Initialize(Shared<Data::CharaData> charaData, int prevLevel, int nextLevel);
  /// Shows or hides every visible part; the placeholder only while the picture is missing.
  void SetActiveView(bool active);
  void UpdateText(std::string charaName, int prevLevel, int nextLevel);
  void UpdateLevel(int level);
  Step In();

 private:
  OptionalRef<GameObject> iconBackGround;
  OptionalRef<GameObject> iconCharaDefault;
  OptionalRef<RawImage> iconChara_M;
  OptionalRef<Text> charaNameText;
  OptionalRef<GameObject> rootLevelText;
  OptionalRef<Text> prevLevelText;
  OptionalRef<Text> nextLevelText;
  OptionalRef<Text> levelUpText;
  OptionalRef<GameObject> particle;
  OptionalRef<Animation> anim;
  bool isLoadedCharaIcon = false;
  FIELDS(RelationLevelUpUI, iconBackGround, iconCharaDefault, iconChara_M, charaNameText,
         rootLevelText, prevLevelText, nextLevelText, levelUpText, particle, anim)
};

/// The popup of bond gains: the character's icon, level and a gauge that fills by the points
/// gained, level by level. It queues the gains reported while it shows one, survives scene loads
/// and removes itself once its queue is empty.
class RelationInfoUI : public UIBase {
 public:
  /// The one call by which any feature reports a gain, with the level and points from before it.
  static void Create(int charaId, int getRelationValue, float prevRelationValue,
                     int prevRelationLevel);
  static Ref<RelationInfoUI> Instance();
  bool IsActiveView() const { return isActiveView; }
  /// Hidden around screen captures; every step goes on.
  void SetIsActiveView(bool active);
  void WillCapture() { SetIsActiveView(false); }
  /// A step that runs while the gauge of the current gain is shown, before it slides out: a
  /// lesson about the gauge. Steps run in the order given, once each.
  void AddExtraStep(Func<Step> step) { extraSteps.push_back(std::move(step)); }
  /// The steps given so far have all run.
  bool IsEndExtraSteps() const { return extraSteps.empty() && !isRunningExtraStep; }
  void DidCapture() { SetIsActiveView(true); }
  int ShownLevel() const { return relationLevelNum; }
  Ref<Transform> IconBaseRect() const { return iconBaseRect; }
  void GaugeReset();
  /// One level more: its number, the sound and, after the out clip, the card.
  void LevelUp();
  void UpdateText();

  float RelationGaugeInterval = 0.5f;
  float WaitTimeToEndRelationUp = 0.1f;
  float WaitTimeToUnGetRelations = 0.5f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step RunQueue();
  Step Initialize(RelationInfoData info);
  Step GaugeUp(int gain);
  Step PlayClip(std::string name);
  Step RunExtraSteps();
  int NeedExp(int level) const;

  OptionalRef<RelationLevelUpUI> relationLevelUpUIPrefab;
  OptionalRef<RawImage> iconChara_M;
  OptionalRef<Slider> relationGauge;
  OptionalRef<Text> relationLevelText;
  OptionalRef<Animation> anim;
  OptionalRef<Image> iconBondsToast;
  OptionalRef<Transform> iconBaseRect;
  OptionalRef<GameObject> iconCharaDefault;
  OptionalRef<GameObject> iconBondsMark;
  OptionalRef<GameObject> animatedPart;
  OptionalRef<Canvas> canvas;
  std::vector<RelationInfoData> infoData;
  std::vector<Func<Step>> extraSteps;
  bool isRunningExtraStep = false;
  Shared<Data::CharaData> charaData;
  Ref<RelationLevelUpUI> relationLevelUpObj;
  bool isActiveView = true;
  bool isLevelUp = false;
  bool isAutoDelete = false;
  bool iconCharaLoaded = false;
  int prevRelationLevel = -1;
  int relationLevelNum = 0;
  FIELDS(RelationInfoUI, RelationGaugeInterval, WaitTimeToEndRelationUp, WaitTimeToUnGetRelations,
         relationLevelUpUIPrefab, iconChara_M, relationGauge, relationLevelText, anim,
         iconBondsToast, iconBaseRect, iconCharaDefault, iconBondsMark, animatedPart, canvas)
};

}  // namespace TAVRO::Relation
