/*
 * Builds and drives the screen shown after a lost battle. Init fills the texts and copies one row
 * per tip from a template; giving up, retrying and leaving for an app then all end in SlideOut.
 * What was chosen travels through shared state: a retry marks the quest map's option record, an
 * app sets NextSceneId, and isEnd turns true once the slide out reports back. While the screen is
 * enabled the back key counts as giving up.
 */
#include "dance_battle/gameover/battle_gameover_ui.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "dance_battle/entry.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/quests/scene_option.h"
#include "net/enums/home.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleGameoverUI)
COMPONENT(BattleGameoverTipsUI)

namespace {

using Localize::LocalizeManager;
using Network::TipsTargetType;

constexpr int kValuesCompared = 3;

// Adds up the first three entries of one side's param(); 100, 200 and 300 make 600, and later
// entries have no influence on the retry offer.
int FirstValues(bool isPlayer) {
  const auto& values = CharacterDataStorage::instance(isPlayer)->teamData()->param();
  int total = 0;
  for (int i = 0; i < kValuesCompared; ++i) total += values.at(i);
  return total;
}

}  // namespace

void BattleGameoverTipsUI::Init(std::string tips, std::string btnText, Action<> action) {
  SetText(tipsText, std::move(tips));
  SetText(BtnText, std::move(btnText));
  if (action) {
    SetButtonListener(btn, std::move(action));
  } else {
    SetActive(btn, false);
  }
}

void BattleGameoverTipsUI::ButtonEnabled(bool enable) { btn->SetEnabled(enable); }

void BattleGameoverUI::Awake() {
  UIBase::Awake();
  animInOut->SetAnimationName("Wid_In", "Wid_Out");
}

void BattleGameoverUI::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &BattleGameoverUI::BackGiveup});
}

// Hands over the same object and method pair that OnEnable registered, so the back key no longer
// leads here once the screen is hidden.
void BattleGameoverUI::OnDisable() {
  UIBase::OnDisable();
  BackButtonManager::DelBackAction({this, &BattleGameoverUI::BackGiveup});
}

void BattleGameoverUI::BackGiveup() {
  // A press takes its action off the stack: the give-up stays the back key's until the screen
  // hides.
  BackButtonManager::SetBackAction({this, &BattleGameoverUI::BackGiveup});
  Giveup();
}

void BattleGameoverUI::OnDestroy() {
  Clear();
  UIBase::OnDestroy();
}

void BattleGameoverUI::Init(const Tips& tips) {
  isEnd = false;
  // The layout's own row serves only as the template. It is hidden here, which is why each copy
  // below has to be switched on by itself.
  SetActive(tipsUI->gameObject(), false);
  SetText(titleText, LocalizeManager::Get("BATTLE_GAMEOVER_TITLE"));
  SetText(giveupBtnText, LocalizeManager::Get("BATTLE_GAMEOVER_GIVEUP"));
  SetText(playBtnText, LocalizeManager::Get("BATTLE_GAMEOVER_PLAY"));
  SetButtonListener(giveupBtn, {this, &BattleGameoverUI::Giveup});
  SetButtonListener(playBtn, {this, &BattleGameoverUI::RePlay});
  if (tips.empty()) return;
  for (const auto& tip : tips) {
    if (!tip) continue;
    const auto row = Instantiate<BattleGameoverTipsUI>(tipsUI->gameObject(), rootObj);
    SetActive(row->gameObject(), true);
    switch (static_cast<TipsTargetType>(tip->target_type)) {
      case TipsTargetType::BattleSetting:
        row->Init(tip->message, LocalizeManager::Get("BATTLE_GAMEOVER_PLAY"),
                  {this, &BattleGameoverUI::RePlay});
        break;
      case TipsTargetType::Gacha:
        row->Init(tip->message, LocalizeManager::Get("BATTLE_GAMEOVER_GACHA"),
                  {this, [this] { ToApp(SceneId::SceneGacha); }});
        break;
      case TipsTargetType::Card:
        row->Init(tip->message, LocalizeManager::Get("BATTLE_GAMEOVER_ENHANCE"),
                  {this, [this] { ToApp(SceneId::SceneContacts); }});
        break;
      // A target type outside the three above still shows its message; the null action makes the
      // row hide its button.
      default:
        row->Init(tip->message, "", nullptr);
        break;
    }
    // Kept so that ButtonsEnabled can reach the row and Clear can destroy it.
    tipsUIs.push_back(row);
  }
  // Ties offer the retry.
  SetActive(playBtn, FirstValues(true) >= FirstValues(false));
}

void BattleGameoverUI::SlideIn() { slide = animInOut->In(); }

// False before the first slide, when there is no operation to ask yet.
bool BattleGameoverUI::IsPlayingAnim() const { return slide && slide->KeepWaiting(); }

void BattleGameoverUI::ButtonsEnabled(bool enable) {
  giveupBtn->SetEnabled(enable);
  playBtn->SetEnabled(enable);
  for (const auto& row : tipsUIs) row->ButtonEnabled(enable);
}

// Switches the buttons off before moving, so that a second press on them cannot make another
// choice during the slide. Hiding the object in the callback triggers OnDisable, which releases
// the back key.
void BattleGameoverUI::SlideOut() {
  ButtonsEnabled(false);
  slide = animInOut->Out({this, [this] {
                            isEnd = true;
                            SetActive(gameObject(), false);
                          }});
}

void BattleGameoverUI::Giveup() { SlideOut(); }

void BattleGameoverUI::RePlay() {
  SceneQuest::Option().isOpenBattlePrepareModal = true;
  SlideOut();
}

// Moves NextSceneId away from SceneId::Max, which is what tells this way out from giving up or
// retrying, as both leave it untouched.
void BattleGameoverUI::ToApp(SceneId app) {
  SceneQuest::Option().InitWishItemInfo();
  NextSceneId = app;
  SlideOut();
  CurrentOption().isBackBtnQuest = true;
}

// Empties the list along with destroying the rows, so a repeated call, such as the one from
// OnDestroy, finds nothing left to destroy.
void BattleGameoverUI::Clear() {
  for (const auto& row : tipsUIs) Destroy(row->gameObject());
  tipsUIs.clear();
}

}  // namespace TAVRO::SceneBattle::UI
