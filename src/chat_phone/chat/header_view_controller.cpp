#include "chat_phone/chat/header_view_controller.h"

#include "chat_phone/header/app_header.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat {
namespace {

using Localize::LocalizeManager;

/// The battery and signal marks of the phone's frame, shown while the chat header is.
void SetFrameIndicators(bool shown) {
  if (const auto frame = SceneHome::UI::PhoneUIManager::Instance()) frame->SetIsActiveUI(shown);
}

/// Until the prologue is past its second team edit, the back key leaves screens alone.
bool IsBackKeyHeldByPrologue() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                   Tutorial::TutorialStep::TeamEdit2);
}

}  // namespace

COMPONENT(Chat::HeaderViewController)

void HeaderViewController::Awake() {
  headerCommon->SetHomeButton({this,
                               [this] {
                                 if (OnHome) OnHome();
                               }},
                              true);
  SetButtonListener(buttonHistory, {this, [this] {
                                      Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                      if (OnHistory) OnHistory();
                                    }});
  SetButtonListener(buttonAllRead, {this, [this] {
                                      Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                      if (OnAllRead) OnAllRead();
                                    }});
  SetText(textHistory, LocalizeManager::Get("CHAT_HISTORY_BUTTON"));
  SetText(textAllRead, LocalizeManager::Get("CHAT_ALL_READ"));
  SetTop();
}

void HeaderViewController::SetTop() {
  ChatPhone::SetAppTop(*title, *headerCommon, *bondsListButton, "HOME_APP_CHAT", SceneId::SceneChat,
                       {this, [this] {
                          if (OnPrevApp) OnPrevApp();
                        }});
  buttonAllRead->gameObject()->SetActive(true);
  buttonHistory->gameObject()->SetActive(false);
  goUnlock->SetActive(false);
}

void HeaderViewController::SetScreenBack(Action<> action, bool onBackKey) {
  // A tap takes the same way out as the back key: left on the stack, the action would run a
  // second time on the next back key, over a screen that has already gone.
  title->SetScreenBackMode(action, true);
  if (!action) {
    title->SetScreenBackAction(nullptr, true);
    return;
  }
  if (!onBackKey || IsBackKeyHeldByPrologue()) return;
  BackButtonManager::DelItemBackAction(action);
  BackButtonManager::SetBackAction(action);
}

void HeaderViewController::SetScreenBackAction(Action<> action) {
  title->SetScreenBackAction(std::move(action), true);
}

void HeaderViewController::SetTalk(const Adv::Data::Sns& snsData, Action<> actionBack, bool bIn) {
  // The name gives way to the count of members when both do not fit.
  const Ref<Text> shownTitle = title->TextTitle();
  title->SetTitle(Common::MessageUtility::GetEllipsis(snsData.headerName, shownTitle,
                                                      shownTitle->transform()->rect().size(), 1,
                                                      false, snsData.RoomUserCountString()));
  title->SetNozoki(snsData.rightCharaId != 0);
  buttonAllRead->gameObject()->SetActive(false);
  bondsListButton->gameObject()->SetActive(false);
  buttonHistory->gameObject()->SetActive(true);
  goUnlock->SetActive(false);
  headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Billing, true);
  SetScreenBack(std::move(actionBack), true);
  if (bIn && anmInOutUpperTab) anmInOutUpperTab->In();
}

void HeaderViewController::SetHistory(int roomId, Action<> actionBack) {
  buttonHistory->gameObject()->SetActive(false);
  buttonAllRead->gameObject()->SetActive(false);
  int cleared = 0;
  int total = 0;
  const auto chat = Data::ChatDataManager::Chat();
  if (const auto history = chat ? chat->GetHistory(roomId) : nullptr) {
    for (const auto& row : history->chat) {
      ++total;
      if (row->is_clear != 0) ++cleared;
    }
  }
  SetText(textUnlock, Format("{0:#,0}/{1:#,0}", cleared, total));
  goUnlock->SetActive(true);
  SetScreenBack(std::move(actionBack), true);
}

void HeaderViewController::PlayReturnTop() {
  if (anmInOutUpperTab) anmInOutUpperTab->Out();
}

Step HeaderViewController::In() {
  if (anmInOutRoot) co_await anmInOutRoot->In();
  SetFrameIndicators(true);
}

Step HeaderViewController::Out() {
  if (anmInOutRoot) co_await anmInOutRoot->Out();
  SetFrameIndicators(false);
}

void HeaderViewController::ReturnTalkFromHistory(Action<> actionBack) {
  // Hidden mid-press when the list opened, the button dropped its pressed tint as it went off, and
  // its press tints without scaling it. Its plate, icon and label keep the layout's colours:
  // turned white, the plate would take the white label with it and the button could not be read.
  buttonHistory->gameObject()->SetActive(true);
  goUnlock->SetActive(false);
  SetScreenBack(std::move(actionBack), false);
}

}  // namespace TAVRO::Chat
