/*
 * Brings a visit from a loaded scene to its first turn. BeginSequence loads the tables, then sets
 * up the character while the server is asked to start the suggestion, and initialises the touch
 * system once both are done. It then picks one of two openings: the intro plays a greeting, while
 * the skip restores points, action count and expression from the save. Both end in the main state.
 */
#include "content/localize/localize_manager.h"
#include "content/tables/motion_path_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "net/api/home.h"
#include "net/network_manager.h"
#include "touch/character/touch_character.h"
#include "touch/reaction/reaction_system.h"
#include "touch/scene/scene_touch.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/suggestion/api_manager.h"
#include "touch/system/touch_sound_system.h"
#include "touch/system/touch_system.h"
#include "touch/ui/touch_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTouch::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using UI::TouchUI;
using UI::TouchUINumber;

constexpr int kBeginProgressMax = 4;
// Passed as a motion set id when a resumed visit needs a resting pose.
constexpr std::string_view kIdlePosture = "通常待機";

void Restart() { SceneManager::LoadAsync(SceneId::SceneRoot, false, false); }

// The widgets appear locked, since the opening is still running; MainSequence unlocks the buttons
// when a normal turn begins. The message box is left out for a resumed visit, which has no line to
// show.
void ShowWidgets(const Ref<TouchUI>& ui, bool messageBox) {
  if (messageBox) ui->SetActiveUI(TouchUINumber::MESSAGE_BOX, true);
  ui->SetActiveUI(TouchUINumber::ITEM_MENU, true);
  ui->SetActiveUI(TouchUINumber::IGNORE_BUTTON, true);
  ui->SetActiveUI(TouchUINumber::RIMIT_COUNT, true);
  ui->SetItemMenuInteractable(false, true);
  ui->SetIgnoreButtonInteractable(false, true);
}

}  // namespace

// Looks at the same saved count that IntroSkipSequence restores, so a count of 0 plays the intro
// and 1 or more resumes.
bool BeginSequence::IsSkipIntro() {
  return Data::SuggestionSaveDataManager::Get()->reaction_count > 0;
}

void BeginSequence::CreateErrorModal(const std::string& /*debugStr*/) {
  Modal::ModalManager::Open1Button(Modal::Size::M, "",
                                   LocalizeManager::Get("SKINSHIP_ERROR_MODAL_TEXT"),
                                   LocalizeManager::Get("SKINSHIP_ERROR_MODAL_OK_BUTTON"), Restart);
}

// Home data requests still in the queue are let through before the suggestion is started. The shop
// list is only set going here and may arrive after the visit has begun.
Step BeginSequence::CallApi() {
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_TOUCH_API"));
  while (Network::NetworkManager::ExistQueue<Network::Api::InfoGetHomeData>()) co_await NextFrame();
  co_await APIManager::TouchSuggestionStart(SceneTouch::SuggestionID());
  LoadingManager::AddProgressCount();
  if (const Ref<SceneTouch> root = SceneTouch::Instance()) root->CallShopApi();
  LoadingManager::AddProgressCount();
}

Step BeginSequence::Execute() {
  const Ref<BeginSequence> self = this;
  // The text was left by PlayTouchScene when the character or suggestion was not found. No next
  // state is set, so the dialog's button is the way on, back to SceneRoot.
  if (!SceneTouch::DebugStr().empty()) {
    CreateErrorModal(SceneTouch::DebugStr());
    co_return;
  }
  // A reply of an earlier visit must not give this one its presents or its closing line.
  APIManager::ClearLastTouchReply();
  NoticeWidManager::SetEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  const Ref<TouchUI> ui = TouchUI::Instance();
  if (ui) {
    for (const auto number : {TouchUINumber::MESSAGE_BOX, TouchUINumber::ITEM_MENU,
                              TouchUINumber::IGNORE_BUTTON, TouchUINumber::RIMIT_COUNT})
      ui->SetActiveUI(number, false);
    ui->SetCurtain(SceneTouch::BattleCurtainTexture());
  }
  while (SceneManager::IsLoading()) co_await NextFrame();
  co_await NextFrame();

  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressMax(kBeginProgressMax);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  TouchSoundSystem::PlayBGM();

  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_TOUCH_LOADCSV"));
  // Awaited in full before the character set-up starts, so the tables are in place for everything
  // below.
  co_await TouchSystem::CreateDatas();
  LoadingManager::AddProgressCount();

  const Ref<SceneTouch> root = SceneTouch::Instance();
  // Runs on the scene root alongside the server call, so the two waits overlap instead of adding
  // up. With no root there is no set-up to start.
  const Coroutine characterSetUp =
      root ? root->StartCoroutine(TouchSystem::InitializeCharacter(SceneTouch::CharaID()))
           : Coroutine{};
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_TOUCH_API"));
  co_await CallApi();

  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_TOUCH_LOADCHARA"));
  while (characterSetUp.IsRunning()) co_await NextFrame();

  LoadingManager::AddProgressCount();
  // Comes after both the server's reply and the character set-up, so it can rely on either.
  TouchSystem::Initialize(SceneTouch::CharaID());
  if (ui) {
    ui->SetItemMenuInteractable(false, true);
    ui->SetIgnoreButtonInteractable(false, true);
  }
  LoadingManager::SetSimpleLoading(false, false, true, false);
  NextSeq(IsSkipIntro() ? SequenceType::INTRO_SKIP : SequenceType::INTRO, option);
}

Step IntroSequence::Execute() {
  const Ref<IntroSequence> self = this;
  // Called before the message cycle, which then plays through the opening lines before the first
  // turn.
  TouchSystem::IntroReaction();
  if (const Ref<TouchUI> ui = TouchUI::Instance()) ShowWidgets(ui, true);
  co_await MessageCycle();
  NextSeq(SequenceType::MAIN, option);
}

Step IntroSkipSequence::Execute() {
  const Ref<IntroSkipSequence> self = this;
  const Ref<TouchUI> ui = TouchUI::Instance();
  if (ui) ShowWidgets(ui, false);
  const auto save = Data::SuggestionSaveDataManager::Get();
  // The points have to be restored before the input table is chosen below, because the choice
  // reads them: a saved total of 25 selects GOOD, where 0 would select NORMAL.
  TouchSystem::SetTotalRelationPoint(save->lp);
  TouchSystem::SetRimitActionCount(save->reaction_count);
  // Holds only if at least one action was spent before the visit was left; an untouched count
  // needs no change to the collider.
  if (TouchSystem::RimitActionCount() < TouchSystem::RimitActionMax())
    TouchSystem::HighTouchColliderControl();
  if (ui) ui->SetRimitCountMarks();
  ReAction::ReActionSystem::UpdateCharacterReactionTable_Input();
  if (const auto posture = Voice::MotionPathManager::GetMotionPathFromCharaID(
          SceneTouch::CharaID(), std::string(kIdlePosture))) {
    // The saved motion supplies only the facial label, and the other three come from the resting
    // pose. If that pose is not found, the character's motion is left unchanged.
    if (const Ref<Character::TouchCharacter> chara = TouchSystem::Character())
      chara->SetMotion({save->motion, posture->actionPath, posture->posturePath,
                        posture->armPattern});
  }
  co_await NextFrame();
  NextSeq(SequenceType::MAIN, option);
}

}  // namespace TAVRO::SceneTouch::Sequence
