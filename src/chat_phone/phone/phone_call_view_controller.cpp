#include "chat_phone/phone/phone_call_view_controller.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"
#include "shop/entry.h"
#include "ui_common/header/currency_base.h"

namespace TAVRO::Phone {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The character takes this long to answer the player's call, in seconds.
constexpr float kAnswerSeconds = 2;
/// An incoming call left ringing this long stops by itself, in seconds.
constexpr float kAutoCloseSeconds = 10;
/// The characters that have a call background of their own; any other number takes the plain one.
constexpr int kFirstCharaNo = 1;
constexpr int kLastCharaNo = 12;

}  // namespace

COMPONENT(Phone::PhoneCallViewController)

std::string PhoneCallViewController::BackgroundPath(int charaNo) {
  const int number = charaNo >= kFirstCharaNo && charaNo <= kLastCharaNo ? charaNo : 0;
  return fmt::format("Phone/bg_phone_{:06}", number);
}

void PhoneCallViewController::Awake() { Setup(); }

void PhoneCallViewController::Setup() {
  // A screen placed hidden in a layout first wakes when its first call shows it.
  if (bSetup) return;
  bSetup = true;
  SetColor(imageBg, Color::Black());
  messagePartner->Hide();
  messageMine->Hide();
  if (canvasGroup) canvasGroup->alpha = 0;
  SetButtonListener(buttonTapLines, {this, &PhoneCallViewController::OnTapLines});
}

Step PhoneCallViewController::StartCalling(PhoneType callType, int charaNo, std::string charaName,
                                           bool blockIgnore, bool bAutoClose) {
  Setup();
  isStarted = true;
  IsIgnore = false;
  type = callType;
  bBlockIgnore = blockIgnore;
  SetBackground(charaNo);
  SetText(textState,
          LocalizeManager::Get(type == PhoneType::Call ? "PHONE_CALL" : "PHONE_INCOMING"));
  SetText(textCharaName, charaName);
  messagePartner->Hide();
  messageMine->Hide();
  SetActive(buttonTapLines, false);
  SetActive(selectView, false);
  SetActive(buttonAnswer, type == PhoneType::Incoming);
  SetRaycastTarget(imageBg, true);
  goIgnoreNormal->SetActive(!bBlockIgnore);
  goIgnoreDisabled->SetActive(bBlockIgnore);
  SetButtonInteractable(buttonIgnore, !bBlockIgnore);
  for (const Ref<Button>& button : {buttonAnswer, buttonIgnore}) {
    button->transform()->localScale = Vec3(1);
  }
  SetColor(imageAnswer, Color::White());
  SetColor(imageIgnore, Color::White());

  co_await NextFrame();
  gameObject()->SetActive(true);
  if (anmTalkStart) {
    anmTalkStart->Play();
    co_await NextFrame();
    anmTalkStart->Stop();
  }
  if (!SePlayer::IsPlaying(SeId::PhoneCall)) SePlayer::PlaySE(SeId::PhoneCall, true);
  if (anmInOut) co_await anmInOut->In();

  // The buttons take a tap once the screen has come in.
  bCallinFinished = false;
  if (type == PhoneType::Call) {
    StartCoroutine(WaitAnswer());
  } else if (bAutoClose && !bBlockIgnore) {
    co = StartCoroutine(WaitAutoClose());
  }
  SetButtonListener(buttonAnswer, {this, &PhoneCallViewController::Answer}, true);
  if (!bBlockIgnore) SetCloseAction({this, &PhoneCallViewController::Ignore}, true);
  while (!bCallinFinished) co_await NextFrame();
  if (billing) billing->SetBuyListener({this, &PhoneCallViewController::OpenShop}, false);
}

void PhoneCallViewController::SetBackground(int charaNo) {
  if (const Ref<Sprite> picture = Resources::Load<Sprite>(BackgroundPath(charaNo))) {
    SetSprite(imageBg, picture);
    SetColor(imageBg, Color::White());
  }
}

Step PhoneCallViewController::WaitAnswer() {
  co_await Seconds(kAnswerSeconds);
  // A call the player hung up on before the character picked up stays ignored: on a screen the
  // phone app keeps, this timer would otherwise answer the player's next call early.
  if (bCallinFinished) co_return;
  if (anmTalkStart) anmTalkStart->Play();
  SePlayer::StopSE(SeId::PhoneCall);
  bCallinFinished = true;
  if (OnAnswer) OnAnswer();
}

Step PhoneCallViewController::WaitAutoClose() {
  co_await Seconds(kAutoCloseSeconds);
  SePlayer::StopSE(SeId::PhoneCall);
  bCallinFinished = true;
  if (OnIgnore) OnIgnore();
}

void PhoneCallViewController::Answer() {
  SePlayer::StopSE(SeId::PhoneCall);
  SePlayer::PlaySE(SeId::Select);
  if (anmTalkStart) anmTalkStart->Play();
  bCallinFinished = true;
  if (co) co.Stop();
  if (OnAnswer) OnAnswer();
}

void PhoneCallViewController::Ignore() {
  // An answered call keeps this action on the back key until its lines replace it, and the
  // loading overlay holds the key only while the story downloads: a press in between would mark
  // the heard call as missed.
  if (bCallinFinished) return;
  SePlayer::StopSE(SeId::PhoneCall);
  bCallinFinished = true;
  if (OnIgnore) OnIgnore();
}

void PhoneCallViewController::HangUp() {
  IsIgnore = true;
  if (OnIgnore) OnIgnore();
}

void PhoneCallViewController::SetCloseAction(Action<> action, bool bOneShot) {
  if (closeAction) BackButtonManager::DelBackAction(closeAction);
  closeAction = std::move(action);
  SetButtonListener(buttonIgnore, closeAction, bOneShot);
  BackButtonManager::SetBackAction(closeAction);
}

void PhoneCallViewController::StartMessage(Ref<Adv::Main> main) {
  messagePartner->Init(main);
  messageMine->Init(main);
  SetText(textState, LocalizeManager::Get("PHONE_INCALL"));
  SetActive(buttonAnswer, false);
  if (!bBlockIgnore) SetCloseAction({this, &PhoneCallViewController::HangUp}, false);
  SetRaycastTarget(imageBg, false);
  advMain = main;
  SetActive(buttonTapLines, true);
}

void PhoneCallViewController::OnTapLines() {
  const Ref<Adv::PlaySetting> setting = advMain ? advMain->PlaySetting : nullptr;
  if (setting && setting->menuManager) setting->menuManager->IsClick = true;
}

Step PhoneCallViewController::SetMessage(int charaId, std::string text, bool bNextSelect,
                                         bool bPlayTapSe) {
  const bool mine = charaId == 0;
  const Ref<Message> line = mine ? messageMine : messagePartner;
  (mine ? messagePartner : messageMine)->Hide();
  if (!line) co_return;
  co_await line->StartMessage(text, bNextSelect, bPlayTapSe);
}

Step PhoneCallViewController::Close() {
  if (!isStarted) co_return;
  messagePartner->DeleteAdvMessage();
  messageMine->DeleteAdvMessage();
  SePlayer::PlaySE(SeId::PhoneDisconn);
  // Left on the back key, the hang-up would take the first back press after the call.
  if (closeAction) BackButtonManager::DelItemBackAction(closeAction);
  closeAction = nullptr;
  SetActive(buttonTapLines, false);
  advMain = nullptr;
  if (WillClose) WillClose();
  isStarted = false;
  if (anmInOut) co_await anmInOut->Out();
  messagePartner->Hide();
  messageMine->Hide();
  gameObject()->SetActive(false);
}

void PhoneCallViewController::OpenShop() {
  Shop::SceneShop::PlayShopScene(Network::ShopType::NoctaCard, Adv::Manager::IsSceneAdv());
}

}  // namespace TAVRO::Phone
