/*
 * Runs the birthday screen from loading to leaving. Prepare silences the music and goes through
 * Init, which loads the table and the characters before it wires the header, the screen and the
 * greetings. The first Intro starts the greetings, and Resume starts them again after an
 * interruption. Awake copies the canvas groups into a global option, through which the screen's
 * dialogs switch them without a reference to the scene.
 */
#include "birthday/scene_birthday.h"

#include "birthday/emote_chara/chara_action_data_manager.h"
#include "birthday/emote_chara/character_manager.h"
#include "birthday/loader/user_birthday_csv_loader.h"
#include "birthday/ui/birthday_ui.h"
#include "birthday/ui/header_ui.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "home/entry.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::SceneBirthday {
namespace {

using EmoteChara::CharacterManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(::TAVRO::SceneBirthday::SceneBirthday)

SceneBirthday::SceneOption& SceneBirthday::Option() { return Global<SceneOption>(); }

// Alpha and input change together: an inactive group is invisible and also lets touches through to
// what lies beneath it.
void SceneBirthday::SceneOption::SetActiveAndInteractableCanvasGroup(bool active) const {
  for (const Ref<CanvasGroup>& group :
       {Ref<CanvasGroup>(canvasGroup_2D), Ref<CanvasGroup>(canvasGroup_Header),
        Ref<CanvasGroup>(canvasGroup_Phone), Ref<CanvasGroup>(canvasGroup_2D_Chara)}) {
    if (!group) continue;
    group->interactable = active;
    group->blocksRaycasts = active;
    group->alpha = active ? 1 : 0;
  }
}

void SceneBirthday::Awake() {
  AppSceneBase::Awake();
  auto& option = Option();
  option.canvasGroup_2D = canvasGroup_2D;
  option.canvasGroup_Header = canvasGroup_Header;
  option.canvasGroup_2D_Chara = canvasGroup_2D_Chara;
}

void SceneBirthday::OnDestroy() {
  // These singletons outlive the scene unless they are destroyed here; Init loads the table afresh
  // on the next visit.
  Loader::UserBirthdayCSVLoader::DestroySingleton();
  EmoteChara::CharaActionDataManager::DestroySingleton();
  Sound::Manager::StopVoice();
  AppSceneBase::OnDestroy();
}

Step SceneBirthday::Prepare() {
  Sound::Manager::StopBGM(0, false);
  co_await Init();
}

Step SceneBirthday::Init() {
  const Ref<SceneBirthday> self = this;
  if (const auto record = Data::UserBirthdayEventDataManager::Get(); record && record->id >= 1)
    Util::Ad::Event::Manager::Event_OpenUserBirthday(record->id);
  co_await Loader::UserBirthdayCSVLoader::Load();
  EmoteChara::CharaActionDataManager::Init();
  co_await CharacterManager::LoadCharacter();
  // The scene may have been destroyed during the loads, and the lines below use its members.
  if (!self) co_return;
  if (headerUI) {
    headerUI->Init({this, &SceneBirthday::ReturnPrevApp}, {this, &SceneBirthday::ReturnHome});
  }
  UI::BirthdayUI::Init();
  // After the screen's set-up, which clears the box's page test that this installs.
  CharacterManager::Init();
}

Step SceneBirthday::Intro() {
  NoticeWidManager::SetEnableNoticeToast(true);
  if (Home::IsLauncherExist()) Home::SetLauncherEnable(true);
  EventSystemInstance::SetEnabled(true);
  // A repeated Intro must not start the greetings a second time.
  if (!isFirstIntro) {
    isFirstIntro = true;
    CharacterManager::StartPlayCharaActionAndWords();
  }
  co_await AppSceneBase::Intro();
}

Step SceneBirthday::Interrput() {
  Option().SetActiveAndInteractableCanvasGroup(false);
  co_return;
}

Step SceneBirthday::Resume() {
  Option().SetActiveAndInteractableCanvasGroup(true);
  // The record may have changed while the screen was away, so the mark is worked out again.
  UI::BirthdayUI::SetActiveGetMark();
  CharacterManager::StartPlayCharaActionAndWords();
  co_return;
}

void SceneBirthday::ReturnPrevApp() {
  SePlayer::PlaySE(SeId::Cancel);
  // Input goes off so that a further press cannot act during the change of app; Intro turns it on
  // again.
  EventSystemInstance::SetEnabled(false);
  SetReturnPrevApp();
}

void SceneBirthday::ReturnHome() {
  SePlayer::PlaySE(SeId::Select);
  EventSystemInstance::SetEnabled(false);
  SetReturnHome();
}

}  // namespace TAVRO::SceneBirthday
