// The title's menus: takeover by code or social account, and support.
#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "data/service/device_login.h"
#include "data/service/server_setting_manager.h"
#include "engine/host/application.h"
#include "net/api/notice.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "platform/identity/social_sign_in.h"
#include "title/dialogs/modal_code.h"
#include "title/dialogs/modal_language.h"
#include "title/dialogs/modal_support.h"
#include "title/scene/scene_title.h"
#include "title/takeover/modal_takeover.h"
#include "title/view/title_view_controller.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_cache_clear.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::SceneTitle {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::ConfigTypeId;
using Network::TakeoverType;
namespace Api = Network::Api;

/// Confirming a takeover needs an account to compare with, whose terms are agreed.
bool MayConfirmTakeover() {
  // The cached login answer stands for the account on this device. With none cached there is
  // nothing to compare with, and TakeOver then transfers without the confirming dialog.
  const auto login = Network::ResponseCache::Get<Api::UserLogin>();
  if (!login) return false;
  const auto& config = login->user_config;
  // A config that was not sent counts as agreed. One that was sent with a flag of 0 gives false,
  // with a flag of 1 true.
  return !config->IsSent() || config->Get(ConfigTypeId::TermAgreeFlag) != 0;
}

}  // namespace

// The menu stays open while its buttons work: their handlers start steps of their own, and only
// the close button and the background set the flag this step waits for.
Step TitleViewController::OpenInherit() {
  if (!modalSupportPrefab) co_return;
  const auto menu = Instantiate(modalSupportPrefab)->GetComponent<ModalSupport>();
  // Shared, because the handlers hold copies of the pointer and may outlive this step's frame,
  // where a plain local would be gone.
  const auto closed = std::make_shared<bool>(false);
  menu->AddButton("TITLE_INHERIT_PASS", {this, [this] { StartCoroutine(OpenModalCode()); }});
  if (Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::English) {
    menu->AddSnsButton(TakeoverType::Facebook,
                       {this, [this] {
                          // Login is asked for inside the logout's callback, so the two run one
                          // after the other. Started together, the logout could end the session
                          // that was just opened.
                          Util::SNS::FacebookManager::Logout(
                              {this, [this] {
                                 Util::SNS::FacebookManager::Login(
                                     {this, [this](std::string id) {
                                        // With an empty id no request is sent and the menu stays
                                        // as it is, so the player can choose again.
                                        if (!id.empty())
                                          StartCoroutine(TakeOver(TakeoverType::Facebook, id, ""));
                                      }});
                               }});
                        }});
  } else {
    menu->AddSnsButton(TakeoverType::Twitter,
                       {this, [this] {
                          Util::SNS::TwitterManager::Login(
                              {this, [this](std::string id) {
                                 if (!id.empty())
                                   StartCoroutine(TakeOver(TakeoverType::Twitter, id, ""));
                               }});
                        }});
  }
  menu->SetOk("TITLE_INHERIT_CLOSE", {this, [closed] { *closed = true; }});
  menu->SetCancelBg({this, [closed] { *closed = true; }});
  menu->SetInherit();
  co_await menu->Open();
  // The wait also ends when the menu is destroyed from elsewhere, which is why it is tested again
  // before Close.
  co_await Until([&] { return *closed || !menu; });
  if (menu) co_await menu->Close();
}

Step TitleViewController::OpenModalCode() {
  if (!modalCodePrefab) co_return;
  const auto entry = Instantiate(modalCodePrefab)->GetComponent<ModalCode>();
  // Set before Open, so that no entry can be confirmed without a handler. The takeover runs as its
  // own step and does not hold up the dialog.
  entry->OnTakeover = {this, [this](std::string id, std::string pass) {
                         StartCoroutine(TakeOver(TakeoverType::TakeoverCode, id, pass));
                       }};
  co_await entry->Open();
}

// Asks the server whom a code belongs to, then acts on the answer. A social account passes its id
// as the code and an empty password. The strings are taken by value because the step is suspended
// during the request, when the caller's strings may already be gone.
Step TitleViewController::TakeOver(TakeoverType takeoverType, std::string code, std::string pass) {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Api::UserGetTakeoverCodeOther>();
  request->post_data.takeover_code = code;
  request->post_data.takeover_type = ToInt(takeoverType);
  request->post_data.password = pass;
  co_await request->Send(false);
  // Lifted before the answer is looked at, so that none of the exits below leaves the overlay up.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  const auto& status = request->response_data->takeover_status;
  // A failed request, or an answer without a status, ends here with no dialog from this step.
  if (request->Status != Network::Status::Success || !status->IsSent()) co_return;
  switch (static_cast<Network::TakeoverStatus>(status->status)) {
    case Network::TakeoverStatus::NotFound:
      OpenTakeoverFailedModal();
      break;
    case Network::TakeoverStatus::MyCode:
      OpenTakeoverMineModal();
      break;
    case Network::TakeoverStatus::OtherCode:
      // Tested ahead of the choice below, so without the prefab neither branch runs.
      if (!modalTakeoverPrefab) break;
      // The dialog compares the two accounts and carries the takeover on from there. Without a
      // login, or with terms not agreed, the takeover is made at once with the same code and
      // password.
      if (MayConfirmTakeover()) {
        const auto dialog = Instantiate(modalTakeoverPrefab)->GetComponent<Modal::ModalTakeover>();
        dialog->Init(*status, takeoverType, code, pass);
        co_await dialog->Open();
      } else {
        co_await Modal::ModalTakeover::TakeOver(takeoverType, code, pass, {});
      }
      break;
  }
}

void TitleViewController::OpenTakeoverFailedModal() {
  Modal::ModalManager::Open1Button(Modal::Size::S, "",
                                   LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_TEXT"),
                                   LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_CLOSE"), {});
}

void TitleViewController::OpenTakeoverMineModal() {
  Modal::ModalManager::Open1Button(Modal::Size::S, "",
                                   LocalizeManager::Get("TITLE_INHERIT_INHERITMINE_TEXT"),
                                   LocalizeManager::Get("TITLE_INHERIT_INHERITMINE_CLOSE"), {});
}

// Works like OpenInherit: the entries leave the menu open, and the shared flag or the loss of the
// menu ends the wait.
Step TitleViewController::OpenSupport() {
  if (!modalSupportPrefab) co_return;
  const auto menu = Instantiate(modalSupportPrefab)->GetComponent<ModalSupport>();
  const auto closed = std::make_shared<bool>(false);
  menu->AddButton("TITLE_SUPPORT_PERFORMANCE", {this, &TitleViewController::OpenPerformance});
  menu->AddButton("TITLE_SUPPORT_CONTACT_US", {this, &TitleViewController::OpenContactUs});
  menu->AddButton("TITLE_SUPPORT_CACHE_CLEAR", {this, &TitleViewController::OpenCacheClear});
  if (Common::SettingValue::IsLanguage_ChineseTraditional ||
      Common::SettingValue::IsLanguage_Korean) {
    menu->AddButton("TITLE_SUPPORT_LANGUAGE",
                    {this, [this, menu] {
                       if (!modalLanguagePrefab) return;
                       const auto language =
                           Instantiate(modalLanguagePrefab)->GetComponent<ModalLanguage>();
                       // The language dialog runs as its own step and may outlast the support
                       // menu, so the menu is tested before its texts are renewed. The title's own
                       // texts are renewed first, and the flag records that the language changed.
                       // The handler is in place before the dialog opens.
                       language->OnChanged = {this, [this, menu] {
                                                ResetText();
                                                if (menu) menu->ResetText();
                                                IsChangeLangage = true;
                                              }};
                       StartCoroutine(language->Open(true, true));
                     }});
  }
  menu->SetOk("TITLE_SUPPORT_CLOSE", {this, [closed] { *closed = true; }});
  menu->SetCancelBg({this, [closed] { *closed = true; }});
  co_await menu->Open();
  co_await Until([&] { return *closed || !menu; });
  if (menu) co_await menu->Close();
}

void TitleViewController::OpenPerformance() {
  if (!modalPerformancePrefab) return;
  // The copy takes the prefab's exact name, whatever name it was created with.
  Instantiate(modalPerformancePrefab)->name = modalPerformancePrefab->name;
}

void TitleViewController::OpenContactUs() {
  const std::string url =
      Data::ServerSettingManager::GetUrl(Network::ServerSettingType::ContactUsURL);
  // The address comes from the server settings; while it is empty, a tap does nothing.
  if (!url.empty()) Application::OpenUrl(url);
}

// A confirmed clear waits until the title's loading has ended, so that it deletes nothing that is
// being written.
void TitleViewController::OpenCacheClear() {
  Modal::ModalCacheClear::Open("", LocalizeManager::Get("MODAL_CACHECLEAR_TEXT"),
                               LocalizeManager::Get("MODAL_CACHECLEAR_CLOSE"),
                               LocalizeManager::Get("MODAL_CACHECLEAR_OK"), runningUiPrefab, false);
  // Set before the step below starts: if the loading has already ended, that step can lift the
  // wait straight away, and setting it afterwards would leave the clear waiting with nothing to
  // release it.
  Modal::ModalCacheClear::SetIsClearCacheWait(true);
  StartCoroutine(WaitProcForGameStart());
}

Step TitleViewController::WaitProcForGameStart() {
  // A scene that is gone counts as finished, so the wait is lifted in that case too.
  co_await Until([this] { return !scene || scene->IsFinishedProcessForGameStart(); });
  Modal::ModalCacheClear::SetIsClearCacheWait(false);
}

// The list opens when the request has ended, whatever it brought; it lifts the overlay itself.
Step TitleViewController::OpenNews() {
  // Must come before the overlay is raised: the list is what lifts it, so without a list it would
  // stay up.
  if (!modalNotificationListPrefab) co_return;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Api::InfoGetTitleInfo>();
  request->post_data.language_id = ToInt(Data::SaveData::Instance().userData.LanguageId());
  request->post_data.platform_id = Data::DeviceLogin::kPlatformId;
  // Set before Send, so that the end of the request cannot be missed. The step does not wait for
  // the answer; it ends once the request is handed over.
  request->OnRequestFinish = {
      this, [this](Ref<Network::Api::Base>) { Instantiate(modalNotificationListPrefab); }};
  request->Send(Network::QueueType::Less);
  co_return;
}

}  // namespace TAVRO::SceneTitle
