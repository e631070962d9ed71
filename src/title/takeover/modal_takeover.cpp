/*
 * Offers up to two account rows, this device's and the code's, and carries out the choice. Init
 * builds the rows from a template that Awake hides; keeping the current account just closes the
 * dialog, while the other row runs TakeOver. That sends the code, then either shows a failure
 * dialog and calls back, or deletes the local save and loads the root scene.
 */
#include "title/takeover/modal_takeover.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "data/service/device_login.h"
#include "net/api/takeover.h"
#include "platform/identity/kov_plugin.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

// The label's format gets year, month and day in that order, taken after the change to local time:
// 20:00 UTC on 31 March shows as 1 April at UTC+9.
std::string LoginDateText(std::string_view key, DateTime moment) {
  const DateTime local = moment.ToLocalTime();
  return Format(LocalizeManager::Get(key), local.Year(), local.Month(), local.Day());
}

/// A reply that leaves an account's dates out has no row for that account.
bool IsSent(const Shared<Network::Response::LoginDates>& dates) { return dates && dates->IsSent(); }

}  // namespace

COMPONENT(TakeoverItem)
COMPONENT(ModalTakeover)

void TakeoverItem::Init(std::string title, std::string button, DateTime firstLogin,
                        DateTime lastLogin, Action<> onSelect) {
  SetText(textTitle, std::move(title));
  SetText(textFirstLogin, LoginDateText("TITLE_INHERIT_MISSMATCH_FIRSTLOGIN", firstLogin));
  SetText(textLastLogin, LoginDateText("TITLE_INHERIT_MISSMATCH_LASTLOGIN", lastLogin));
  if (buttonSelect) buttonSelect->Init(std::move(button), std::move(onSelect));
}

void ModalTakeover::Awake() {
  ModalBase::Awake();
  SetActive(selectBarPrefab, false);
  SetText(textTitle, LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_TITLE"));
  if (buttonCancel) {
    buttonCancel->Init(LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_CANCEL"),
                       {this, &ModalTakeover::StartClose}, true);
  }
}

void ModalTakeover::OnEnable() {
  BackButtonManager::SetBackAction({this, &ModalTakeover::StartClose});
}

void ModalTakeover::OnDisable() {
  BackButtonManager::DelBackAction({this, &ModalTakeover::StartClose});
}

void ModalTakeover::Init(const Network::Response::TakeoverStatus& takeoverStatus,
                         Network::TakeoverType takeoverType, std::string code, std::string pass) {
  if (IsSent(takeoverStatus.my_login)) {
    MakeItem("TITLE_INHERIT_MISSMATCH_CURRENT_TITLE", "TITLE_INHERIT_MISSMATCH_CURRENT_BUTTON",
             *takeoverStatus.my_login, {this, &ModalTakeover::StartClose});
  }
  if (IsSent(takeoverStatus.other_login)) {
    MakeItem(
        "TITLE_INHERIT_MISSMATCH_BACKUP_TITLE", "TITLE_INHERIT_MISSMATCH_BACKUP_BUTTON",
        *takeoverStatus.other_login,
        {this, [this, takeoverType, code, pass] {
           // Code and password are captured by value, because the tap comes after Init has
           // returned. On failure TakeOver closes this dialog through the callback.
           StartCoroutine(TakeOver(takeoverType, code, pass, {this, &ModalTakeover::StartClose}));
         }});
  }
}

void ModalTakeover::MakeItem(std::string_view titleLabel, std::string_view buttonLabel,
                             const Network::Response::LoginDates& dates, Action<> onSelect) {
  if (!selectBarPrefab) return;
  const Ref<GameObject> row = Instantiate(selectBarPrefab, selectBarPrefab->transform()->parent());
  row->GetComponent<TakeoverItem>()->Init(LocalizeManager::Get(titleLabel),
                                          LocalizeManager::Get(buttonLabel), dates.First(),
                                          dates.Last(), std::move(onSelect));
  // The copy is made from a hidden template and so starts hidden; it is shown once its texts are
  // set.
  row->SetActive(true);
}

Step ModalTakeover::Close() {
  if (bClosing) co_return;
  // Set before the wait, so that a second call during the clip returns at once and Destroy runs
  // once.
  bClosing = true;
  co_await ModalBase::Close();
  Destroy(gameObject());
}

Step ModalTakeover::TakeOver(Network::TakeoverType takeoverType, std::string code, std::string pass,
                             Action<> onFailed) {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::UserInputTakeoverCode>();
  auto& body = request->post_data;
  body.platform_id = Data::DeviceLogin::kPlatformId;
  body.takeover_code = std::move(code);
  body.takeover_type = ToInt(takeoverType);
  body.password = std::move(pass);
  body.term_id = OrbisUtil::Pf::KovPlugin::TermId();
  body.user_config = {{ToInt(Network::ConfigTypeId::Language),
                       ToInt(Data::SaveData::Instance().userData.LanguageId())}};
  co_await request->Send(false);
  // Taken down before the reply is looked at, so the overlay is off when the failure dialog opens.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  const auto& user = request->response_data->takeover_user;
  // No user or an id of 0 means that the switch failed; the local save is then left as it is.
  if (!user || user->id == 0) {
    const Ref<Component> dialog = ModalManager::Open1Button(
        Size::S, "", LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_TEXT"),
        LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_CLOSE"), {});
    // The reference turns false once the dialog is gone, so the callback waits until the player
    // has closed it.
    co_await While([&] { return static_cast<bool>(dialog); });
    onFailed();
    co_return;
  }
  // Reached only with a user whose id is not 0. The language was read from the save above, and the
  // save is deleted before the root scene loads, so that the restart does not begin with the old
  // account's data.
  Data::SaveData::DeleteData();
  SceneManager::Load(SceneId::SceneRoot);
}

}  // namespace TAVRO::Modal
