#include "options/modal/modal_contact.h"

#include "content/localize/localize_manager.h"
#include "data/service/server_setting_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::Modal {
namespace {

constexpr int kKinds = 2;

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

// Both pages open inside the game: the web view follows only web addresses, so an address from
// the server never reaches the system's opener.
void ModalContact::SetButtonAction(ButtonKind kind) {
  if (ToInt(kind) >= std::ssize(buttons) || !buttons[ToInt(kind)]) return;
  const auto page = kind == ButtonKind::FAQ ? Network::ServerSettingType::FaqURL
                                            : Network::ServerSettingType::ContactUsURL;
  buttons[ToInt(kind)]->SetButtonListener({this,
                                           [page] {
                                             const std::string url =
                                                 Data::ServerSettingManager::GetUrl(page);
                                             if (!url.empty())
                                               TAVRO::Modal::ModalManager::OpenWebView(url, true);
                                           }},
                                          false);
}

}  // namespace TAVRO::Option::Modal
