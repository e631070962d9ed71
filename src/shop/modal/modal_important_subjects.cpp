#include "shop/modal/modal_important_subjects.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_in_out.h"
#include "core/input/back_button_manager.h"
#include "core/ui/text/text_button.h"
#include "data/service/server_setting_manager.h"
#include "ui_common/tabs/tab_toggle.h"
#include "ui_common/web/web_view.h"

namespace TAVRO::Shop::Modal {
namespace {

using Localize::LocalizeManager;
using Network::ServerSettingType;

}  // namespace

COMPONENT(ModalImportantSubjects)

void ModalImportantSubjects::Awake() {
  SetUp(canvas, nullptr);
  backAction = {this, &ModalImportantSubjects::OnClick_Ok};
  SetText(titleText, LocalizeManager::Get("SHOP_MODAL_IMPORTANT_TITLE"));
  if (okButton) {
    okButton->seId = Util::Sound::SeId::Cancel;
    okButton->Init(LocalizeManager::Get("SHOP_MODAL_IMPORTANT_BTN"),
                   {this, &ModalImportantSubjects::OnClick_Ok}, false);
  }
  if (fundToggle) {
    fundToggle->SetTabText(LocalizeManager::Get("SHOP_MODAL_IMPORTANT_FUND_BTN"));
    fundToggle->OnToggleChange = {this, &ModalImportantSubjects::OnToggle_Fund};
    fundToggle->SetIsInteractable(!fundToggle->IsOn());
  }
  if (specificToggle) {
    specificToggle->SetTabText(LocalizeManager::Get("SHOP_MODAL_IMPORTANT_SPECIFIC_BTN"));
    specificToggle->OnToggleChange = {this, &ModalImportantSubjects::OnToggle_Specific};
    specificToggle->SetIsInteractable(!specificToggle->IsOn());
  }
  SetButtonListener(backgroundButton, {this, &ModalImportantSubjects::OnClick_Ok});
}

// The back key waits while the dialog opens, so that it cannot close a page not yet shown.
void ModalImportantSubjects::OnEnable() {
  ModalBase::OnEnable();
  BackButtonManager::BackStop(true);
}

void ModalImportantSubjects::OnDisable() {
  ModalBase::OnDisable();
  // Hidden before it had opened, it gives the back key back to the screen below.
  if (isBackArmed) {
    BackButtonManager::DelBackAction(backAction);
  } else {
    BackButtonManager::BackStop(false);
  }
  isBackArmed = false;
}

void ModalImportantSubjects::OnDestroy() {
  ModalBase::OnDestroy();
  onOk = nullptr;
}

Step ModalImportantSubjects::Open() {
  if (animInOut) co_await animInOut->In();
  BackButtonManager::SetBackAction(backAction);  // Lifts the stop.
  isBackArmed = true;
}

void ModalImportantSubjects::Setup(Action<> action) {
  onOk = std::move(action);
  LoadPage(ServerSettingType::PaymentLaw);
}

// The built-in addresses leave both laws out, so the server's settings may publish their pages.
std::string ModalImportantSubjects::PageUrl(ServerSettingType type) {
  if (std::string url = Data::ServerSettingManager::GetUrl(type); !url.empty()) return url;
  std::string published = Data::ServerSettingManager::GetTextValue(type);
  // Only a web page may open here: the address is the server's to name.
  if (!published.starts_with("https://") && !published.starts_with("http://")) return "";
  return published;
}

// Without an address the page says that it is not published.
void ModalImportantSubjects::LoadPage(ServerSettingType page) {
  if (!webViewObject) return;
  webViewObject->SetVisibility(true);
  webViewObject->LoadURL(PageUrl(page));
}

void ModalImportantSubjects::OnToggle(bool value, ServerSettingType page,
                                      const Ref<Common::Tab::TabToggle>& tab) {
  if (value) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  // The tab turned off reports first, so the page of the one turned on is the one left loaded.
  LoadPage(page);
  if (tab) tab->SetIsInteractable(!value);
}

void ModalImportantSubjects::OnToggle_Fund(bool value) {
  OnToggle(value, ServerSettingType::PaymentLaw, fundToggle);
}

void ModalImportantSubjects::OnToggle_Specific(bool value) {
  OnToggle(value, ServerSettingType::TransactionLaw, specificToggle);
}

// Only the first answer counts: the button, the back key and the shade all answer, and a second
// one would run the caller's action twice.
void ModalImportantSubjects::OnClick_Ok() {
  if (isFinished) return;
  if (const Action<> ok = onOk) ok();
  isFinished = true;
}

Step ModalImportantSubjects::_Finish() {
  if (webViewObject) webViewObject->SetVisibility(false);
  if (animInOut) co_await animInOut->Out();
}

}  // namespace TAVRO::Shop::Modal
