/*
 * Drives the birthday screen's texts, buttons and message box. A screen registers itself globally
 * in Awake; the static calls reach it through Shown, and its box through Box, and return early
 * when there is none. Opening the gacha, the movie or the bonus dialog stops the greetings. The
 * movie step starts them again once its viewer is done, whereas the bonus dialog does so in its
 * own closing step. SetUp has to run before the box is used, since it initializes the box and
 * resets its settings.
 */
#include "birthday/ui/birthday_ui.h"

#include "birthday/emote_chara/character_manager.h"
#include "birthday/scene_birthday.h"
#include "birthday/ui/birthday_bonus_modal_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/notice/notice_wid_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/save/save_data.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "net/server_config.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::SceneBirthday::UI {
namespace {

using EmoteChara::CharacterManager;
using Localize::LocalizeManager;
using SceneHome::UI::PhoneUIManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The reference is weak, so being registered does not keep a screen alive, and Lock gives null
// once it has gone.
Weak<BirthdayUI>& Registered() { return Global<Weak<BirthdayUI>>(); }

}  // namespace

COMPONENT(::TAVRO::SceneBirthday::UI::BirthdayUI)

void BirthdayUI::Awake() {
  // The first living screen keeps the place; another that awakes beside it is not registered.
  if (!Registered().Lock()) Registered() = this;
}

void BirthdayUI::OnDestroy() {
  // Only the registered screen clears the entry, so the end of another one leaves the registration
  // intact.
  if (Registered().Lock().object() == this) Registered() = nullptr;
  UIBase::OnDestroy();
}

Ref<BirthdayUI> BirthdayUI::Shown() { return Registered().Lock(); }

// Null both without a screen and for a screen that has no box, so callers need a single test.
Ref<SceneTouch::UI::TouchMessageBoxUI> BirthdayUI::Box() {
  const Ref<BirthdayUI> shown = Shown();
  return shown ? Ref<SceneTouch::UI::TouchMessageBoxUI>(shown->messageBox) : nullptr;
}

void BirthdayUI::Init() {
  if (const Ref<BirthdayUI> shown = Shown()) shown->SetUp();
}

void BirthdayUI::SetUp() {
  if (eventIconImage)
    Home::SetEventIconTexture(eventIconImage, Data::UserBirthdayEventDataManager::EventID());
  SetText(titleText, LocalizeManager::Get("USER_BIRTHDAY_TITLE"));
  SetText(textInfo01, LocalizeManager::Get("USER_BIRTHDAY_INFO_TEXT_1"));
  SetText(textInfo02, LocalizeManager::Get("USER_BIRTHDAY_INFO_TEXT_2"));
  SetText(textInfo03, LocalizeManager::Get("USER_BIRTHDAY_INFO_END_TEXT"));
  SetText(gachaButtonText, LocalizeManager::Get("USER_BIRTHDAY_GACHA_BUTTON_TEXT"));
  SetText(movieButtonText, LocalizeManager::Get("USER_BIRTHDAY_MOVIE_BUTTON_TEXT"));
  SetText(bonusButtonText, LocalizeManager::Get("USER_BIRTHDAY_BONUS_BUTTON_TEXT"));
  SetButtonListener(gachaButton, {this, &BirthdayUI::OnGachaButton});
  SetButtonListener(movieButton, {this, &BirthdayUI::OnMovieButton});
  SetButtonListener(bonusButton, {this, &BirthdayUI::OnBonusButton});
  SetActive(birthdayBonusModal, false);
  // The dialog is filled while hidden; showing it later only has to reset the scroll position.
  if (birthdayBonusModal) birthdayBonusModal->Init();
  if (messageBox) {
    messageBox->Initialize();
    messageBox->IsPlayMessageSound = false;
    messageBox->MessageLineCount = messageLineMax;
    messageBox->IsTouch = nullptr;
    messageBox->gameObject()->SetActive(false);
  }
  SetActiveGetMark();
}

void BirthdayUI::SetActiveGetMark() {
  const Ref<BirthdayUI> shown = Shown();
  if (!shown) return;
  const auto record = Data::UserBirthdayEventDataManager::Get();
  // Without a record the mark is hidden, as it is for a count of 0; a count of 1 shows it. The
  // button below is made usable in either case.
  SetActive(shown->getMark, record && record->gacha_count > 0);
  SetButtonInteractable(shown->gachaButton, true);
}

void BirthdayUI::OnGachaButton() {
  SePlayer::PlaySE(SeId::Select);
  // The greetings stop before the gacha opens; the scene's Resume is what starts them again.
  CharacterManager::StopPlayCharaActionAndWords();
  const auto record = Data::UserBirthdayEventDataManager::Get();
  SceneGacha::SceneGacha::PlayGachaScene(record ? record->gacha_id : 0,
                                         SceneHome::App::LoadOption::None);
}

std::string BirthdayUI::MoviePath() {
  // No separator is put after the asset address, so it has to end with a slash itself. For a
  // language named X the path after it is movie/UserBirthdayEvent_X.mp4.
  return Network::ServerConfig::AssetUrl() + "movie/" +
         Format("UserBirthdayEvent_{0}.mp4",
                EnumName(Data::SaveData::Instance().userData.LanguageId()));
}

void BirthdayUI::OnMovieButton() { StartCoroutine(PlayMovie()); }

Step BirthdayUI::PlayMovie() {
  const Ref<BirthdayUI> self = this;
  SePlayer::PlaySE(SeId::Select);
  if (!moviePrefab) co_return;
  const Ref<GameObject> made = Instantiate(moviePrefab, canvasModal);
  // Tested before anything is switched, so that without a viewer the greetings, the launcher and
  // the notices go on as they were.
  const auto viewer = made ? made->GetComponent<Common::FullScreenViewMediaController>() : nullptr;
  if (!viewer) co_return;
  made->SetActive(true);
  SceneBirthday::Option().SetActiveAndInteractableCanvasGroup(true);
  if (Home::IsLauncherExist()) Home::SetLauncherEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone) {
    // The type in use is remembered, because the phone may have been in another one than TypeUI,
    // and it is put back after the movie.
    prevRenderTypeByOpenModal = phone->CurrentRenderType();
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  CharacterManager::StopPlayCharaActionAndWords();
  co_await viewer->Open(Common::MediaType::Movie, MoviePath(), {}, true, false, false, false, 0, 0,
                        {}, std::nullopt);
  // The screen may be destroyed while the movie is open, and prevRenderTypeByOpenModal below is
  // its member.
  if (!self) co_return;
  SceneBirthday::Option().SetActiveAndInteractableCanvasGroup(true);
  if (Home::IsLauncherExist()) Home::SetLauncherEnable(true);
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  if (phone) phone->SetCurrentRenderType(prevRenderTypeByOpenModal);
  CharacterManager::StartPlayCharaActionAndWords();
}

// This only opens the dialog and does not wait for it. The greetings stopped here are started
// again by BirthdayBonusModalUI::Out, which every way of closing the dialog goes through.
void BirthdayUI::OnBonusButton() {
  SePlayer::PlaySE(SeId::Select);
  SePlayer::PlaySE(SeId::ShowPopup);
  SceneBirthday::Option().SetActiveAndInteractableCanvasGroup(true);
  if (const auto phone = PhoneUIManager::Instance())
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  CharacterManager::StopPlayCharaActionAndWords();
  SetActive(birthdayBonusModal, true);
  // The same dialog is shown at each press, so it would otherwise open at the place where it was
  // last scrolled to.
  if (birthdayBonusModal) birthdayBonusModal->ResetScroll();
}

void BirthdayUI::SetMessageBoxName(std::string name) {
  if (const auto box = Box()) box->DrawName(std::move(name));
}

void BirthdayUI::SetMessageBoxText(const std::vector<std::string>& msgs) {
  if (const auto box = Box()) box->DrawMessages(msgs);
}

void BirthdayUI::ResetMessages() {
  if (const auto box = Box()) box->ResetDrawMessages();
}

void BirthdayUI::SetIsTouch(Func<bool> isTouch) {
  if (const auto box = Box()) box->IsTouch = std::move(isTouch);
}

void BirthdayUI::SetIsStopDrawMessageCoroutine(bool isStop) {
  if (const auto box = Box()) box->IsStopDrawMessageCoroutine = isStop;
}

void BirthdayUI::SetAutoNextMessage(bool isAuto, float waitTime) {
  if (const auto box = Box()) {
    box->IsAutoNextMessage = isAuto;
    box->WaitTimeToAutoNextMessage = waitTime;
  }
}

void BirthdayUI::SetEndVoiceNextMessage(bool isEndVoice) {
  if (const auto box = Box()) box->IsEndVoiceNextMessage = isEndVoice;
}

Step BirthdayUI::DrawMessageProc(bool autoPage, std::vector<Action<>> msgBeginEvent,
                                 Action<> msgStartAction, Action<> msgEndAction) {
  const auto box = Box();
  if (!box) co_return;
  // Both actions must be in the box before its drawing starts, and they replace those of the
  // previous message.
  box->ExitProc = std::move(msgEndAction);
  box->EnterProc = std::move(msgStartAction);
  box->ResetMessage();
  // The fade-in is not awaited, so it runs alongside the text. The wait of one frame gives it time
  // to activate the box before the drawing begins.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(PlayMessageBoxFadeIn());
  co_await NextFrame();
  if (!box) co_return;
  co_await box->DrawMessageProc(autoPage, std::move(msgBeginEvent), true, true);
}

Step BirthdayUI::PlayMessageBoxFadeIn() {
  const auto box = Box();
  if (!box) co_return;
  box->gameObject()->SetActive(true);
  co_await box->FadeInMessageBox(1);
}

Step BirthdayUI::PlayMessageBoxFadeOut() {
  const auto box = Box();
  if (!box) co_return;
  co_await box->FadeOutMessageBox(1);
  // Hidden only once the fade has ended, and only if the box has outlived it.
  if (box) box->gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneBirthday::UI
