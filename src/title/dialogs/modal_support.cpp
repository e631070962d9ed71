/*
 * Builds a menu of buttons at run time by copying a row template, and keeps what it needs to
 * relabel the rows later. The opener adds rows and turns on the optional OK, cancel and help
 * parts, which start hidden. Plain rows and the OK button remember their text key, so ResetText
 * can look the texts up again after a change of language. SetOk also gives its action to the back
 * key, and OnDisable takes it away again.
 */
#include "title/dialogs/modal_support.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/service/server_setting_manager.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Localize::LocalizeManager;
using Network::TakeoverType;

// An empty key marks a service without a row here; AddSnsButton then adds nothing.
std::string_view SnsLabelKey(TakeoverType type) {
  switch (type) {
    case TakeoverType::Facebook:
      return "TITLE_INHERIT_FACEBOOK";
    case TakeoverType::SignInWithApple:
      return "TITLE_INHERIT_APPLE";
    case TakeoverType::Twitter:
      return "TITLE_INHERIT_TWITTER";
    default:
      return "";
  }
}

/// Whether the cached login says the account is linked to that service.
bool IsLinked(TakeoverType type) {
  // With no cached login, or a login without takeover data, the account counts as not linked; the
  // checks run in this order because each one guards the next.
  const auto login = Network::ResponseCache::Get<Network::Api::UserLogin>();
  return login && login->takeover && !login->takeover->GetCodeByType(type).empty();
}

}  // namespace

COMPONENT(SupportButton)
COMPONENT(ModalSupport)

void SupportButton::Awake() {
  // Hides the marks for rows that get only InitText. Init has to come after this, or the marks it
  // turned on would be hidden again.
  UIBase::Awake();
  SetActive(goTwitter, false);
  SetActive(goFacebook, false);
  SetActive(goCooperation, false);
  SetText(textCooperation, LocalizeManager::Get("OPTION_INHERIT_DONE"));
}

void SupportButton::InitText(std::string buttonText, Action<> action) {
  button->Init(std::move(buttonText), std::move(action));
}

void SupportButton::Init(std::string buttonText, Action<> action, TakeoverType takeoverType,
                         bool bSet) {
  InitText(std::move(buttonText), std::move(action));
  // Each mark is set both ways, so the latest call decides: a linked Twitter account shows
  // goTwitter and goCooperation and hides goFacebook.
  SetActive(goTwitter, takeoverType == TakeoverType::Twitter);
  SetActive(goFacebook, takeoverType == TakeoverType::Facebook);
  SetActive(goCooperation, bSet);
}

void SupportButton::SetLabel(std::string text) { button->SetText(std::move(text)); }

std::string SupportButton::Text() const {
  const auto label = button->GetComponentInChildren<engine::Text>();
  return label ? label->text : "";
}

// Hides every optional part, so the menu shows only what its opener sets afterwards.
void ModalSupport::Awake() {
  ModalBase::Awake();
  SetActive(buttonPrefab, false);
  SetActive(textComment, false);
  if (buttonHelp) SetActive(buttonHelp->gameObject(), false);
  if (buttonOk) SetActive(buttonOk->gameObject(), false);
  if (buttonCancel) SetActive(buttonCancel->gameObject(), false);
}

void ModalSupport::OnEnable() { BackButtonManager::BackStop(true); }

void ModalSupport::OnDisable() { BackButtonManager::DelBackAction(closeAction); }

Ref<SupportButton> ModalSupport::MakeRow() {
  if (!buttonPrefab) return nullptr;
  // The copy goes under the template's own parent, so the rows line up where the template lies.
  const Ref<GameObject> row = Instantiate(buttonPrefab, buttonPrefab->transform()->parent());
  row->SetActive(true);
  return row->GetComponent<SupportButton>();
}

Ref<SupportButton> ModalSupport::AddButton(std::string key, Action<> action) {
  const Ref<SupportButton> row = MakeRow();
  if (!row) return nullptr;
  row->InitText(LocalizeManager::Get(key), std::move(action));
  // The key is moved only here, after the lookup above has used it. A row that could not be made
  // is never remembered.
  cachedTexts[row] = std::move(key);
  return row;
}

void ModalSupport::AddSnsButton(TakeoverType takeoverType, Action<> action) {
  const std::string_view key = SnsLabelKey(takeoverType);
  // The key is checked first, so an unsupported service leaves no blank row behind.
  const Ref<SupportButton> row = key.empty() ? nullptr : MakeRow();
  if (row)
    row->Init(LocalizeManager::Get(key), std::move(action), takeoverType, IsLinked(takeoverType));
}

void ModalSupport::SetCancel(std::string text, Action<> action) {
  if (!buttonCancel) return;
  SetActive(buttonCancel->gameObject(), true);
  buttonCancel->Init(std::move(text), std::move(action), true);
}

void ModalSupport::SetOk(std::string key, Action<> action) {
  okKey = std::move(key);
  if (buttonOk) {
    SetActive(buttonOk->gameObject(), true);
    // The button gets a copy, because the same action is moved into closeAction below. The back
    // key therefore works even when the menu has no OK button.
    buttonOk->Init(LocalizeManager::Get(okKey), action, true);
  }
  closeAction = std::move(action);
  BackButtonManager::SetBackAction(closeAction);
}

void ModalSupport::SetCancelBg(Action<> action) {
  if (buttonBg) buttonBg->SetButtonListener(std::move(action), true);
}

void ModalSupport::SetInherit() {
  SetActive(textComment, true);
  SetText(textComment, LocalizeManager::Get("TITLE_INHERIT_COMMENT"));
  if (!buttonHelp) return;
  SetActive(buttonHelp->gameObject(), true);
  // The page opens whatever its address: without one, the page says that it is not published.
  buttonHelp->Init(
      "", {kNoOwner, [] {
             Modal::ModalManager::OpenWebView(
                 Data::ServerSettingManager::GetUrl(Network::ServerSettingType::TakeoverUrl), true);
           }});
}

void ModalSupport::ResetText() {
  for (const auto& [row, key] : cachedTexts) {
    // The map may still hold a row that has since been destroyed; such an entry is passed over.
    if (row) row->SetLabel(LocalizeManager::Get(key));
  }
  if (buttonOk && !okKey.empty()) buttonOk->SetText(LocalizeManager::Get(okKey));
}

Step ModalSupport::Close() {
  // The object must live until the base class has finished closing, so it is destroyed only after
  // this wait.
  co_await ModalBase::Close();
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneTitle
