/*
 * Builds a column of help buttons from a fixed table and opens the page behind each. Open copies
 * the template button once for each topic that IsDisplay lets through, waits for the base dialog's
 * opening, and only then gives the buttons their listeners. The close button, the background and
 * the back key share closeAction, which leads through OnClose to Close.
 */
#include "ui_common/modal/modal_help.h"

#include <utility>

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/service/server_setting_manager.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::Modal {
namespace {

using Localize::LocalizeManager;
using Network::ServerSettingType;
using Kind = ModalHelp::ButtonKind;

struct HelpTopic {
  Kind kind;
  std::string_view labelKey;
  ServerSettingType page;  ///< Unused by the currency totals, which are a dialog of their own.
  bool isLegal;
};

// TopicOf uses the kind's number as the index, so row n must hold the ButtonKind numbered n:
// ActOnSettlement is 6 and sits in the seventh row.
constexpr HelpTopic kHelpTopics[] = {
    {Kind::Question, "OPTION_HELP_1", ServerSettingType::Question, false},
    {Kind::HowToPlay, "OPTION_HELP_2", ServerSettingType::HowToPlay, false},
    {Kind::AboutApp, "OPTION_HELP_3", ServerSettingType::AboutApp, false},
    {Kind::Others, "OPTION_HELP_4", ServerSettingType::Others, false},
    {Kind::Events, "OPTION_HELP_5", ServerSettingType::Events, false},
    {Kind::CheckItem, "OPTION_HELP_6", ServerSettingType{}, true},
    {Kind::ActOnSettlement, "OPTION_HELP_7", ServerSettingType::PaymentLaw, true},
    {Kind::SpecifiedCommercialTransactions, "OPTION_HELP_8", ServerSettingType::TransactionLaw,
     true},
};

const HelpTopic& TopicOf(Kind kind) { return kHelpTopics[ToInt(kind)]; }

}  // namespace

COMPONENT(ModalHelp)

void ModalHelp::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  SetText(textTitle, LocalizeManager::Get("OPTION_HELP_TITLE"));
  if (buttonTemplate) buttonTemplate->gameObject()->SetActive(false);
  closeAction = {this, &ModalHelp::OnClose};
}

void ModalHelp::OnEnable() { BackButtonManager::SetBackAction(closeAction); }

void ModalHelp::OnDisable() { BackButtonManager::DelBackAction(closeAction); }

bool ModalHelp::IsDisplay(ButtonKind kind) {
  if (!TopicOf(kind).isLegal) return true;
  const auto login = Network::ResponseCache::Get<Network::Api::UserLogin>();
  // A missing login or config counts as yen mode on. With a stored 0 the three legal rows drop out
  // and five buttons remain.
  return !login || !login->user_config ||
         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) != 0;
}

Step ModalHelp::Open() {
  // The buttons are made anew on each opening, so a dialog shown again after hiding follows the
  // config of that moment.
  for (const Button& entry : buttons) Destroy(entry.button->gameObject());
  buttons.clear();
  bClosing = false;
  if (buttonClose) buttonClose->Init(LocalizeManager::Get("OPTION_HELP_CLOSE"), {});
  if (buttonTemplate) {
    for (const HelpTopic& topic : kHelpTopics) {
      if (!IsDisplay(topic.kind)) continue;
      const Ref<GameObject> made =
          Instantiate(buttonTemplate->gameObject(), buttonTemplate->transform()->parent());
      made->SetActive(true);
      const Ref<TAVRO::Modal::Button> button = made->GetComponent<TAVRO::Modal::Button>();
      button->Init(LocalizeManager::Get(topic.labelKey), {});
      buttons.push_back({topic.kind, button});
    }
  }
  gameObject()->SetActive(true);
  co_await ModalBase::Open();
  for (const Button& entry : buttons) SetButtonAction(entry);
  if (buttonClose) buttonClose->SetButtonListener(closeAction);
  if (buttonBg) buttonBg->SetButtonListener(closeAction);
}

void ModalHelp::SetButtonAction(const Button& entry) {
  // Copied, as the listener outlives the entry reference, which points into a vector that Open
  // clears.
  const ButtonKind kind = entry.kind;
  entry.button->SetButtonListener({this, [this, kind] { OpenTopic(kind); }}, false);
}

void ModalHelp::OpenTopic(ButtonKind kind) {
  // Its table row carries only an empty page value, so it must branch off before the URL lookup.
  if (kind == Kind::CheckItem) {
    TAVRO::Modal::ModalManager::OpenViewNoctaPoints();
    return;
  }
  TAVRO::Modal::ModalManager::OpenWebView(Data::ServerSettingManager::GetUrl(TopicOf(kind).page),
                                          true);
}

void ModalHelp::OnClose() {
  // A second press while the close step runs would start another Close and run CloseModalAction
  // twice.
  if (bClosing) return;
  bClosing = true;
  StartCoroutine(Close());
}

Step ModalHelp::Close() {
  co_await ModalBase::Close();
  CloseModalAction();
  // Read after CloseModalAction, so that callback can still choose between destroying and hiding.
  if (IsAutoDelete) {
    Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace TAVRO::Option::Modal
