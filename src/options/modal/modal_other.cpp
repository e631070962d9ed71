/*
 * Fills a dialog with three entries cloned from one template button and routes each press to the
 * credits dialog or to a web page. Awake builds the entries, and each one's action carries its
 * kind to OpenItem. Open and Close maintain `bFinished`, which holds back the web pages around a
 * closing.
 */
#include "options/modal/modal_other.h"

#include "content/localize/localize_manager.h"
#include "data/service/server_setting_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::Modal {
namespace {

using Network::ServerSettingType;

std::string_view LabelOf(ModalOther::ButtonKind kind) {
  switch (kind) {
    case ModalOther::ButtonKind::PrivacyPolicy:
      return "OPTION_OTHER_PRIVACYPOLICY";
    case ModalOther::ButtonKind::TermOfUse:
      return "OPTION_OTHER_TERMOFUSE";
    default:
      return "OPTION_CREDIT_TITLE";
  }
}

}  // namespace

COMPONENT(ModalOther)

void ModalOther::Awake() {
  OptionModal::Awake();
  SetText(textTitle, Localize::LocalizeManager::Get("OPTION_OTHER_TITLE"));
  // The template only serves as a source for copies, so it stays hidden itself.
  if (buttonOther) buttonOther->gameObject()->SetActive(false);
  for (const ButtonKind kind :
       {ButtonKind::PrivacyPolicy, ButtonKind::TermOfUse, ButtonKind::Credit})
    AddItem(kind);
}

void ModalOther::AddItem(ButtonKind kind) {
  if (!buttonOther) return;
  const Ref<TAVRO::Modal::Button> entry = Instantiate<TAVRO::Modal::Button>(
      buttonOther->gameObject(), buttonOther->transform()->parent());
  // The copy is made from a hidden object and has to be shown explicitly.
  entry->gameObject()->SetActive(true);
  entry->Init(Localize::LocalizeManager::Get(LabelOf(kind)),
              {this, [this, kind] { OpenItem(kind); }}, false);
}

Step ModalOther::Open() {
  const Ref<ModalOther> self = this;
  co_await OptionModal::Open();
  // Cleared only after the opening has finished, and only if the dialog still exists.
  if (self) bFinished = false;
}

Step ModalOther::Close() {
  bFinished = true;
  co_await OptionModal::Close();
}

void ModalOther::OpenItem(ButtonKind kind) {
  // Handled before the test of `bFinished`, which applies to the web pages alone.
  if (kind == ButtonKind::Credit) {
    if (modalCredit) StartCoroutine(modalCredit->Open());
    return;
  }
  if (bFinished) return;
  const std::string url = Data::ServerSettingManager::GetUrl(
      kind == ButtonKind::PrivacyPolicy ? ServerSettingType::PrivacyPolicyURL
                                        : ServerSettingType::TermsOfServiceURL);
  // An empty address opens nothing.
  if (!url.empty()) TAVRO::Modal::ModalManager::OpenWebView(url, true);
}

}  // namespace TAVRO::Option::Modal
