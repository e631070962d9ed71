#include "options/modal/modal_contact.h"

#include "content/localize/localize_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/host/application.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::Modal {
namespace {

constexpr int kKinds = 2;

std::string PageOf(ModalContact::ButtonKind kind) {
  return Data::ServerSettingManager::GetUrl(kind == ModalContact::ButtonKind::FAQ
                                                ? Network::ServerSettingType::FaqURL
                                                : Network::ServerSettingType::ContactUsURL);
}

}  // namespace

COMPONENT(ModalContact)

void ModalContact::Awake() {
  OptionModal::Awake();
  SetText(textTitle, Localize::LocalizeManager::Get("OPTION_CONTACTS_TITLE"));
}

Step ModalContact::Open() {
  for (int index = 0; index < std::ssize(buttons); ++index) {
    if (!buttons[index]) continue;
    if (index >= kKinds) {
      buttons[index]->gameObject()->SetActive(false);
      continue;
    }
    buttons[index]->Init(
        Localize::LocalizeManager::Get(fmt::format("OPTION_CONTACTS_{}", index + 1)), {});
  }
  co_await OptionModal::Open();
}

void ModalContact::BindButtons() {
  for (int index = 0; index < std::min<int>(kKinds, std::ssize(buttons)); ++index) {
    if (buttons[index] && buttons[index]->gameObject()->activeSelf())
      SetButtonAction(static_cast<ButtonKind>(index));
  }
}

// The questions open in the game's web view; the support's page in the browser, outside it.
void ModalContact::SetButtonAction(ButtonKind kind) {
  if (ToInt(kind) >= std::ssize(buttons) || !buttons[ToInt(kind)]) return;
  buttons[ToInt(kind)]->SetButtonListener({this,
                                           [kind] {
                                             const std::string url = PageOf(kind);
                                             if (url.empty()) return;
                                             if (kind == ButtonKind::FAQ) {
                                               TAVRO::Modal::ModalManager::OpenWebView(url, true);
                                             } else {
                                               Application::OpenUrl(url);
                                             }
                                           }},
                                          false);
}

void ModalContact::OpenMailer(const std::string& address, const std::string& subject,
                              const std::string& body) {
  Application::OpenUrl("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

}  // namespace TAVRO::Option::Modal
