/*
 * Lets the player prepare an account for takeover: it shows and copies the takeover code,
 * registers a password entered twice, and links an outside account. `Init` fills the parts from
 * the cached login reply and hands each its callback. Password entries lead through
 * `UpdateOkButton` and `OnOk` to `UpdateTakeoverPassword`; a link button leads through
 * `OnTakeOver` to `UpdateTakeoverCode`, which checks before it links. The two request steps hold a
 * reference to the view and test it before they touch members again.
 */
#include "options/inherit/inherit_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/host/application.h"
#include "home/entry.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/enums/account.h"
#include "net/response_cache.h"
#include "options/root/option_root.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::Inherit {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::TakeoverType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr int kMinPassword = 6;
/// Shown in place of a password that is registered: the password itself is never kept here.
constexpr std::string_view kRegisteredMask = "********";

// A plain range test, so each byte of a character outside ASCII fails it.
bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

COMPONENT(Option::Inherit::InheritCode)
COMPONENT(Option::Inherit::PasswordView)
COMPONENT(Option::Inherit::InheritViewController)

void InheritCode::Init(const Shared<Network::Response::Takeover>& takeOver) {
  SetText(textTitle, LocalizeManager::Get("OPTION_INHERIT_CODE_TITLE"));
  if (takeOver) code = takeOver->GetCodeByType(TakeoverType::TakeoverCode);
  SetText(textId, code);
  if (buttonCopy) {
    buttonCopy->Init(LocalizeManager::Get("OPTION_INHERIT_CODE_COPY"),
                     {this, &InheritCode::OnCopy});
  }
}

void InheritCode::OnCopy() {
  Application::SetClipboard(code);
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("OPTION_COPY_TOAST"));
}

void PasswordView::Init(std::string title, bool registered, Action<> onEndEdit,
                        std::vector<Ref<Transform>> moveRoots) {
  SetText(textTitle, std::move(title));
  if (!inputField) return;
  if (keyboard) {
    keyboard->Bind(std::move(moveRoots), inputField.get());
    keyboard->SetOriginY();
  }
  inputField->contentType = InputField::ContentType::Password;
  inputField->characterLimit = kCharacterLimit;
  if (inputField->placeholder) {
    // The mask is only a placeholder; the field's own text is emptied below, so the mask does not
    // become the entry.
    inputField->placeholder->text = registered ? std::string(kRegisteredMask) : "";
  }
  inputField->SetText("");
  // Without this, a second `Init` on the same field would leave the old listener calling back
  // beside the new one.
  inputField->onEndEdit.RemoveAllListeners();
  inputField->onEndEdit.AddListener({this, [onEndEdit](const std::string&) { onEndEdit(); }});
}

void InheritViewController::Init(OptionRoot& root) {
  rootObj = &root;
  ViewBase::Init(root);
  const auto login = Network::ResponseCache::Get<Network::Api::UserLogin>();
  // Shared with the cached reply, not a copy: what `UpdateTakeoverPassword` changes in it is there
  // when the view is next set up from that reply.
  takeOver = login ? login->takeover : nullptr;
  SetText(textSentence, LocalizeManager::Get("OPTION_INHERIT_DETAIL"));
  SetText(textSentence1, LocalizeManager::Get("OPTION_INHERIT_DETAIL1"));
  SetText(textCaution, LocalizeManager::Get("OPTION_INHERIT_CAUTION"));
  if (inheritCode) inheritCode->Init(takeOver);
  const bool registered = takeOver && takeOver->is_password != 0;
  const Action<> update{this, &InheritViewController::UpdateOkButton};
  // The home's phone canvas, behind the view, rises with it, so that the two stay in line.
  std::vector<Ref<Transform>> keyboardRoots = moveRoots;
  // Added to a copy, so `moveRoots` does not grow each time `Init` runs.
  std::ranges::copy(Home::PhoneCanvasChildren(), std::back_inserter(keyboardRoots));
  if (pass01) {
    pass01->Init(LocalizeManager::Get("OPTION_INHERIT_PASS1"), registered, update, keyboardRoots);
  }
  if (pass02) {
    pass02->Init(LocalizeManager::Get("OPTION_INHERIT_PASS2"), registered, update, keyboardRoots);
  }
  // English players link through one service, the others through another.
  const bool english =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::English;
  const Action<TakeoverType, std::string, Action<bool>> link{this,
                                                             &InheritViewController::OnTakeOver};
  // Each row holds a button, its service and whether it is shown: for an English player Facebook
  // is shown and Twitter hidden. The Apple button is hidden for everyone. A hidden button gets no
  // setup or callback here.
  for (const auto& [sns, type, shown] :
       {std::tuple{buttonFacebook, TakeoverType::Facebook, english},
        std::tuple{buttonTwitter, TakeoverType::Twitter, !english},
        std::tuple{buttonApple, TakeoverType::SignInWithApple, false}}) {
    if (!sns) continue;
    sns->gameObject()->SetActive(shown);
    if (!shown) continue;
    sns->Init(type, takeOver);
    sns->OnTakeOver = link;
  }
  if (buttonOk) {
    buttonOk->Init(LocalizeManager::Get("OPTION_INHERIT_OK"), {this, &InheritViewController::OnOk});
    buttonOk->SetButtonInteractable(false);
  }
  if (buttonHelp) {
    buttonHelp->Init("", {this, [this] { StartCoroutine(OpenTutorialModal(false, true)); }}, false);
  }
}

Step InheritViewController::In(bool bImmediate) {
  const Ref<InheritViewController> self = this;
  co_await ViewBase::In(bImmediate);
  // The introduction waits until the view has come in, and the view may be gone by then.
  if (self && TutorialManager::IsTutorial(Network::TutorialType::Takeover, TutorialStep::Start)) {
    co_await OpenTutorialModal(true, false);
  }
}

void InheritViewController::UpdateOkButton() {
  if (!buttonOk) return;
  // Only emptiness counts here; length, characters and equality are left to `OnOk`, which can tell
  // the player what is wrong.
  buttonOk->SetButtonInteractable(pass01 && pass02 && !pass01->Password().empty() &&
                                  !pass02->Password().empty());
}

bool InheritViewController::IsValidPassword(std::string_view password) {
  // Size counts bytes, which equals characters because anything but ASCII letters and digits is
  // refused anyway. "abc12" fails as five characters, and "abc-123" fails on its hyphen.
  return std::ssize(password) >= kMinPassword &&
         std::ssize(password) <= PasswordView::kCharacterLimit &&
         std::ranges::all_of(password, IsAsciiLetterOrDigit);
}

// The two entries are compared before either is judged: two different texts are a mismatch even
// when both are too short.
void InheritViewController::OnOk() {
  const std::string first = pass01 ? pass01->Password() : "";
  const std::string second = pass02 ? pass02->Password() : "";
  // Nothing to register: the view is left without a message or a request.
  if (first.empty() || second.empty()) {
    if (OnReturn) OnReturn();
    return;
  }
  if (first != second) {
    OpenFailedModal("OPTION_INHERIT_FAILEDMODAL_TEXT1");
  } else if (!IsValidPassword(first)) {
    OpenFailedModal("OPTION_INHERIT_FAILEDMODAL_TEXT2");
  } else {
    StartCoroutine(UpdateTakeoverPassword(first));
  }
}

void InheritViewController::OpenFailedModal(std::string_view key) {
  const auto dialog = TAVRO::Modal::ModalManager::Open1ButtonM(
      LocalizeManager::Get("OPTION_INHERIT_FAILEDMODAL_TITLE"), LocalizeManager::Get(key),
      LocalizeManager::Get("OPTION_INHERIT_FAILEDMODAL_BUTTON"), {}, true);
  if (dialog) dialog->SetBgButtonListener({});
}

Step InheritViewController::UpdateTakeoverPassword(std::string password) {
  const Ref<InheritViewController> self = this;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::UserUpdateTakeoverPassword>();
  request->post_data.password = password;
  co_await request->Send(false);
  // Lifted before the checks below, so neither a failed request nor a vanished view leaves it up.
  LoadingManager::SetSimpleLoading(false);
  if (!self || !request->IsSuccess()) co_return;
  // Only after the request has succeeded, so that the mask in `PasswordView` stands for a password
  // that is registered.
  if (takeOver) takeOver->is_password = 1;
  // The root may be gone by now. `OnReturn` waits for the callback handed to `OpenInheriting`
  // rather than running here.
  if (const Ref<OptionRoot> root = rootObj.Lock()) {
    root->OpenInheriting(password, {this, [this] {
                                      if (OnReturn) OnReturn();
                                    }});
  }
}

void InheritViewController::OnTakeOver(TakeoverType type, std::string id, Action<bool> didInherit) {
  StartCoroutine(UpdateTakeoverCode(type, std::move(id), std::move(didInherit)));
}

// A check that did not go through links nothing: the account may be linked to another of the
// player's accounts, and linking it unasked would take that account's way back from it. The link
// is told whether it was made, and only then is it kept, so a refused link never looks done.
Step InheritViewController::UpdateTakeoverCode(TakeoverType type, std::string id,
                                               Action<bool> didInherit) {
  const Ref<InheritViewController> self = this;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto check = New<Network::Api::UserGetTakeoverCodeOther>();
  check->post_data.takeover_code = id;
  check->post_data.takeover_type = ToInt(type);
  co_await check->Send(false);
  if (!self) co_return;
  if (!check->IsSuccess()) {
    LoadingManager::SetSimpleLoading(false);
    co_return;
  }
  const auto& status = check->response_data->takeover_status;
  // Only `OtherCode` needs the player's consent; a missing status or any other value goes straight
  // on to the link.
  if (status && status->status == ToInt(Network::TakeoverStatus::OtherCode)) {
    // Lifted so that the dialog can be answered; raised again below for the second request.
    LoadingManager::SetSimpleLoading(false);
    // Set by the confirming button alone, so a dialog that goes away in any other way counts as a
    // refusal. The callback touches only this shared flag, not the view.
    const auto confirmed = std::make_shared<bool>(false);
    const Ref<Component> dialog = TAVRO::Modal::ModalManager::Open2Button(
        TAVRO::Modal::Size::S, "", LocalizeManager::Get("OPTION_INHERIT_CONFIRM_TEXT"),
        LocalizeManager::Get("OPTION_INHERIT_CONFIRM_CANCEL"), {},
        LocalizeManager::Get("OPTION_INHERIT_CONFIRM_OK"),
        {kNoOwner, [confirmed] { *confirmed = true; }});
    co_await While([&] { return static_cast<bool>(dialog); });
    if (!self || !*confirmed) co_return;
    LoadingManager::SetSimpleLoading(true, false, true, false);
  }
  const auto link = New<Network::Api::UserUpdateTakeoverCode>();
  link->post_data.takeover_code = id;
  link->post_data.takeover_type = ToInt(type);
  co_await link->Send(false);
  LoadingManager::SetSimpleLoading(false);
  // Reached only when the link request was sent; a failed check or a refusal ends the step
  // earlier, without this call.
  if (self && didInherit) didInherit(link->IsSuccess());
}

// Notice toasts are off while the tutorial is open and then return to the setting found here,
// which may have been off already. After the wait no member is touched, so no reference to the
// view is needed.
Step InheritViewController::OpenTutorialModal(bool bSetStep, bool isHelp) {
  const bool toasts = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  co_await TutorialManager::OpenModal(Network::TutorialType::Takeover, TutorialStep::Start, nullptr,
                                      isHelp, true);
  TutorialManager::SetTutorialStep(Network::TutorialType::Takeover, TutorialStep::EndIntroTutorial,
                                   bSetStep);
  NoticeWidManager::SetEnableNoticeToastImmediate(toasts, false);
}

}  // namespace TAVRO::Option::Inherit
