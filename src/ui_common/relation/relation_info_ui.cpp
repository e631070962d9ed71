/*
 * Shows bond gains one after another in a single popup that outlives scenes. Create queues a gain
 * and builds the popup if there is none; RunQueue, started in Awake, hands the entries in order to
 * Initialize, which slides the toast in, fills the gauge, runs the extra steps, slides out and
 * shows the card after a level up. The entries share the gauge, the level number and isLevelUp, so
 * one must end before the next begins. Hiding the view changes visibility alone and stops no
 * coroutine.
 */
#include "ui_common/relation/relation_info_ui.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "engine/scene/scenes.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Relation {
namespace {

using Common::Loading::LoadingManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The reference is weak, so the slot does not keep a destroyed popup alive: Instance then gives
// null and Create builds a new one.
struct PopupSlot {
  Weak<RelationInfoUI> instance;
};

// Rounds to one decimal: 3.14 becomes 31.4, then 31, then 3.1.
float RoundToTenth(float value) { return std::round(value * 10) / 10; }

std::string LevelText(int level) { return Format("{0:#,0}", level); }

}  // namespace

COMPONENT(RelationInfoUI)
COMPONENT(RelationLevelUpUI)

Ref<RelationInfoUI> RelationInfoUI::Instance() { return Global<PopupSlot>().instance.Lock(); }

void RelationInfoUI::Create(int charaId, int getRelationValue, float prevRelationValue,
                            int prevRelationLevel) {
  Ref<RelationInfoUI> popup = Instance();
  if (!popup) {
    const Ref<GameObject> prefab = Resources::Load<GameObject>("Touch/RelationInfo");
    if (!prefab) return;
    const Ref<GameObject> created = BehaviourBase::Instantiate(prefab);
    Scenes::MakePersistent(created);
    popup = created->GetComponent<RelationInfoUI>();
  }
  popup->infoData.push_back({charaId, getRelationValue, prevRelationValue, prevRelationLevel});
}

void RelationInfoUI::Awake() {
  // From here on Instance finds this popup, and further gains join its queue.
  Global<PopupSlot>().instance = this;
  SetIsActiveView(true);
  SetActive(animatedPart, false);
  LoadingManager::WillCapture().AddListener({this, [this] { WillCapture(); }});
  LoadingManager::DidCapture().AddListener({this, [this] { DidCapture(); }});
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
    canvas->sortingLayerName = "ModalFront";
    canvas->sortingOrder = 0;
  }
  StartCoroutine(RunQueue());
}

void RelationInfoUI::OnDestroy() {
  UIBase::OnDestroy();
  if (canvas) OrbisUtil::Scene::SceneManager::UnRegisterCanvas(canvas);
}

void RelationInfoUI::SetIsActiveView(bool active) {
  isActiveView = active;
  SetActive(iconChara_M, active);
  SetActive(relationGauge, active);
  SetActive(iconBondsMark, active);
  SetEnable(iconBondsToast, active);
  // Once the icon has loaded, showing the view again after a capture must not bring the
  // placeholder back.
  SetActive(iconCharaDefault, active && !iconCharaLoaded);
  if (relationLevelUpObj) relationLevelUpObj->SetActiveView(active);
}

void RelationInfoUI::GaugeReset() {
  if (relationGauge) relationGauge->SetValueWithoutNotify(relationGauge->minValue);
}

void RelationInfoUI::UpdateText() { SetText(relationLevelText, LevelText(relationLevelNum)); }

void RelationInfoUI::LevelUp() {
  ++relationLevelNum;
  UpdateText();
  // Initialize reads this after the out clip to decide on the card.
  isLevelUp = true;
  SePlayer::PlaySE(SeId::BondsLevelUp);
}

Step RelationInfoUI::RunQueue() {
  while (true) {
    if (!infoData.empty()) {
      co_await Initialize(infoData.front());
      // The entry goes only after it was played. Gains reported meanwhile are added at the back,
      // so the front is still the one just shown; Initialize works on its own copy, which a
      // growing vector cannot disturb.
      infoData.erase(infoData.begin());
      // Set only after the first entry, so a new popup whose queue is still empty waits instead of
      // removing itself.
      isAutoDelete = true;
    } else if (isAutoDelete) {
      Destroy(gameObject());
      co_return;
    }
    co_await NextFrame();
  }
}

// Needs charaData; Initialize leaves before the first call when the character is unknown.
int RelationInfoUI::NeedExp(int level) const { return charaData->GetNeedExp(level, true); }

Step RelationInfoUI::PlayClip(std::string name) {
  // Without an animation the sequence simply goes on.
  if (!anim) co_return;
  anim->SetEnabled(true);
  anim->Play(name);
  while (anim->isPlaying()) co_await NextFrame();
}

Step RelationInfoUI::Initialize(RelationInfoData info) {
  isLevelUp = false;
  iconCharaLoaded = false;
  SetActive(animatedPart, false);
  // Stays at the starting level for the card and the first gauge check, while relationLevelNum
  // counts up.
  prevRelationLevel = info.prevRelationLevel;
  charaData = Data::CharacterManager::GetById(info.charaId);
  // An unknown character shows nothing; RunQueue still drops the entry and moves on.
  if (!charaData) co_return;
  relationLevelNum = info.prevRelationLevel;
  if (relationGauge) {
    relationGauge->interactable = false;
    relationGauge->minValue = 0;
    // With 30 points in a level that needs 100, the gauge stands at 30 of 100. With a span of 0
    // and 250 points, maximum and value are both 250.
    const int span = NeedExp(prevRelationLevel);
    // The top level shows a full gauge.
    relationGauge->maxValue = span >= 1 ? static_cast<float>(span) : info.prevRelationValue;
    relationGauge->SetValueWithoutNotify(info.prevRelationValue);
  }
  UpdateText();
  SetTexture(iconChara_M, nullptr);
  SetActive(iconCharaDefault, isActiveView);
  // The toast stays hidden until the loader is idle, so it does not slide in with an empty
  // picture.
  CharaIconLoader::LoadRelationInfoIcon(iconChara_M, info.charaId,
                                        {this, [this] { iconCharaLoaded = true; }});
  while (CharaIconLoader::IsLoading()) co_await NextFrame();
  SetActive(iconCharaDefault, false);
  SetActive(animatedPart, true);

  co_await PlayClip("Bonds_Toast_Slinder_In");
  co_await GaugeUp(info.getRelationValue);
  co_await Seconds(WaitTimeToEndRelationUp);
  co_await RunExtraSteps();
  co_await PlayClip("Bonds_Toast_Slinder_Out");
  if (isLevelUp && relationLevelUpUIPrefab && canvas) {
    relationLevelUpObj = BehaviourBase::Instantiate(relationLevelUpUIPrefab);
    Scenes::MakePersistent(relationLevelUpObj->gameObject());
    relationLevelUpObj->gameObject()->SetActive(true);
    // The popup may be hidden for a capture right now, so the new card takes over its state.
    relationLevelUpObj->SetActiveView(isActiveView);
    co_await relationLevelUpObj->Initialize(charaData, prevRelationLevel, relationLevelNum);
    // Checked again because the card may have gone during the wait.
    if (relationLevelUpObj) Destroy(relationLevelUpObj->gameObject());
  }
}

Step RelationInfoUI::RunExtraSteps() {
  while (!extraSteps.empty()) {
    const Func<Step> step = extraSteps.front();
    // Taken off the list before it runs, so a step may add further ones. The flag keeps
    // IsEndExtraSteps false while the last step is still running.
    extraSteps.erase(extraSteps.begin());
    isRunningExtraStep = true;
    co_await step();
    isRunningExtraStep = false;
  }
}

// One pass per level the gain crosses, each RelationGaugeInterval long, under one ExpUp loop.
Step RelationInfoUI::GaugeUp(int gain) {
  if (!relationGauge) co_return;
  // Nothing to fill, either for want of points or at the top level: the toast just stands for a
  // moment.
  if (gain < 1 || NeedExp(prevRelationLevel) < 1) {
    co_await Seconds(WaitTimeToUnGetRelations);
    co_return;
  }
  int remaining = gain;
  // Example: 80 of 100 points, a gain of 50 and a next level that needs 120. The first pass adds
  // min(20, 50) = 20 and levels up; 30 remain, and the second pass ends at 30 of 120.
  int step = std::min(NeedExp(relationLevelNum) - static_cast<int>(relationGauge->value()), gain);
  SePlayer::PlaySE(SeId::ExpUp, true);
  while (true) {
    float accumulated = 0;
    for (float elapsed = 0; elapsed < RelationGaugeInterval;) {
      co_await NextFrame();
      elapsed += Time::deltaTime();
      // The share due by now, capped at the whole step, so a long last frame cannot overshoot.
      // With a step of 20, half the interval gives 10; if 8 were already added, d is 2.
      const float animated =
          static_cast<float>(step) * std::min(elapsed / RelationGaugeInterval, 1.0f);
      const float d = animated - accumulated;
      relationGauge->SetValueWithoutNotify(RoundToTenth(relationGauge->value() + d));
      accumulated = RoundToTenth(accumulated + d);
    }
    // Not full means the gain ended inside this level.
    if (relationGauge->value() < relationGauge->maxValue) break;
    LevelUp();
    relationGauge->SetValueWithoutNotify(0);
    const int next = NeedExp(relationLevelNum);
    // Ends at the top level or when this pass used up the gain: exactly 20 points in the example
    // above leave the new level's gauge at 0.
    if (next < 1 || remaining <= static_cast<int>(accumulated)) break;
    relationGauge->maxValue = static_cast<float>(next);
    remaining -= step;
    step = std::min(next, remaining);
  }
  SePlayer::StopSE(SeId::ExpUp);
}

void RelationLevelUpUI::SetActiveView(bool active) {
  SetActive(iconBackGround, active);
  SetActive(iconChara_M, active);
  SetActive(particle, active);
  SetActive(rootLevelText, active);
  SetActive(charaNameText, active);
  SetActive(levelUpText, active);
  SetActive(iconCharaDefault, active && !isLoadedCharaIcon);
}

void RelationLevelUpUI::UpdateText(std::string charaName, int prevLevel, int nextLevel) {
  SetText(charaNameText, std::move(charaName));
  SetText(prevLevelText, Format("Lv.{0:#,0}", prevLevel));
  UpdateLevel(nextLevel);
}

void RelationLevelUpUI::UpdateLevel(int level) {
  SetText(nextLevelText, Format("Lv.{0:#,0}", level));
}

// The clip sets how long the card lives: Initialize awaits it last, and the popup destroys the
// card afterwards.
Step RelationLevelUpUI::In() {
  if (!anim) co_return;
  anim->SetEnabled(true);
  anim->Play("Bonds_Toast_LVUP");
  while (anim->isPlaying()) co_await NextFrame();
}

Step RelationLevelUpUI::Initialize(Shared<Data::CharaData> charaData, int prevLevel,
                                   int nextLevel) {
  const auto master = charaData->MasterCharacter();
  if (!master) co_return;
  // Not waited for: the clip starts meanwhile, and the placeholder goes when the callback comes.
  CharaIconLoader::LoadRelationLevelIcon(iconChara_M, charaData->CharaId(),
                                         {this, [this] {
                                            isLoadedCharaIcon = true;
                                            SetActive(iconCharaDefault, false);
                                          }});
  UpdateText(master->title, prevLevel, nextLevel);
  SetText(levelUpText, Localize::LocalizeManager::Get("SKINSHIP_LEVELUP_RELATION"));
  co_await In();
}

}  // namespace TAVRO::Relation
