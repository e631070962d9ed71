/*
 * Runs the dialogs in which the player types a name or an introduction. The base class drives one
 * flow: Open fills the field from the current user, OK sends the text through the word check and
 * then the derived class's save, and only after that does OnChange fire and the dialog close. The
 * derived classes supply the label keys, the limit, the text on record and the save request. The
 * coroutines hold a Ref to the dialog and test it after a wait, as the dialog may be gone by then.
 */
#include "options/modal/modal_input.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/service/user_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::Option::Modal {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
namespace Api = Network::Api;

constexpr int kNameLimit = 10;
constexpr int kIntroductionLimit = 24;

// True for either half of a UTF-16 surrogate pair. U+1F600, for example, is the pair D83D DE00,
// and as both units lie in this range, a check of one unit at a time turns away the whole
// character.
bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

std::string Localized(std::string_view key) { return LocalizeManager::Get(std::string(key)); }

}  // namespace

COMPONENT(Option::Modal::ModalNameEdit)
COMPONENT(Option::Modal::ModalIntroductionEdit)

void ModalInputBase::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  // Kept as a member so that OnDisable takes back the same action that OnEnable registered.
  closeAction = {this, &ModalInputBase::StartClose};
  const Settings& setting = Setting();
  SetText(textTitle, Localized(setting.title));
  SetText(textSentence, Localized(setting.sentence));
  if (buttonOk) buttonOk->Init(Localized(setting.ok), {this, &ModalInputBase::StartOk});
  if (buttonCancel) {
    buttonCancel->seId = Util::Sound::SeId::Cancel;
    buttonCancel->Init(Localized(setting.cancel), {this, &ModalInputBase::OnCancel});
  }
  if (input) {
    input->characterLimit = setting.characterLimit;
    // Characters outside the basic plane, emoji among them, cannot be typed.
    input->onValidateInput = [](const std::string&, int, char16_t unit) -> char16_t {
      return IsSurrogate(unit) ? 0 : unit;
    };
    input->onValueChanged.AddListener({this, [this](const std::string&) { OnTextChanged(); }});
  }
}

void ModalInputBase::OnEnable() { BackButtonManager::SetBackAction(closeAction); }

void ModalInputBase::OnDisable() { BackButtonManager::DelItemBackAction(closeAction); }

Step ModalInputBase::Open() {
  const Ref<ModalInputBase> self = this;
  bClosing = false;
  // The dialog object is reused, and a cancel, an empty OK or a successful save leaves the field
  // locked, so each opening unlocks it.
  SetInputEnabled(true);
  // Without a current user the field keeps whatever it held before.
  if (input && Data::UserManager::GetCurrentUser()) input->SetText(CurrentText());
  // A field given the text it holds already hears no change, and its counter would keep the
  // layout's text at a first opening over an empty introduction.
  OnTextChanged();
  gameObject()->SetActive(true);
  co_await ModalBase::Open();
}

Step ModalInputBase::Close() {
  const Ref<ModalInputBase> self = this;
  co_await ModalBase::Close();
  // Hidden only after the base's closing has finished; the test covers a dialog destroyed during
  // that wait.
  if (self) gameObject()->SetActive(false);
}

void ModalInputBase::StartClose() {
  // Cancel, the back key and OK all end here. The first one sets the flag and later ones return,
  // so Close is started once per opening; Open clears the flag.
  if (bClosing) return;
  bClosing = true;
  StartCoroutine(Close());
}

void ModalInputBase::OnCancel() {
  SetInputEnabled(false);
  StartClose();
}

void ModalInputBase::SetInputEnabled(bool enabled) {
  if (input) input->interactable = enabled;
}

Step ModalInputBase::OnOk() {
  const Ref<ModalInputBase> self = this;
  SetInputEnabled(false);
  const std::string text = input ? input->text() : "";
  // An empty field counts as leaving: the dialog closes with no word check, no save and no call to
  // OnChange.
  if (text.empty()) {
    StartClose();
    co_return;
  }
  // The local word list comes first, so a text it refuses costs no request. The field was locked
  // above and has to be unlocked for another try.
  if (Common::SettingValue::IsNgWord(text)) {
    SetInputEnabled(true);
    OpenNgWordModal();
    co_return;
  }
  LoadingManager::SetSimpleLoading(true, false, true, false);
  // Three outcomes: true for accepted, false for refused, and no value when the check gave no
  // answer.
  const std::optional<bool> accepted = co_await CheckWord(text);
  // Only a text the server both accepted and stored reaches the opener, so a refused or unsaved
  // name is never shown as the player's; any other outcome leaves the dialog open with the text.
  bool saved = false;
  // No value counts as false here, so a text that was never checked is not sent for saving.
  if (self && accepted.value_or(false)) saved = co_await SetApi(text);
  // Taken down before the test of `self`, because the loading display does not belong to the
  // dialog and would stay up if the dialog had gone.
  LoadingManager::SetSimpleLoading(false);
  if (!self) co_return;
  if (!saved) {
    SetInputEnabled(true);
    // No value counts as true here, so the refusal message appears only after a real refusal. An
    // unanswered check, or an accepted text whose save failed, unlocks the field without it.
    if (!accepted.value_or(true)) OpenNgWordModal();
    co_return;
  }
  if (OnChange) OnChange(text);
  StartClose();
}

// No answer when the check could not be made: the network layer has told the player why.
StepOf<std::optional<bool>> ModalInputBase::CheckWord(std::string text) const {
  const auto check = New<Api::SystemNgWordCheck>();
  check->post_data.word = std::move(text);
  check->post_data.is_address_check = Setting().bIntroduction ? 1 : 0;
  co_await check->Send(false);
  // A request that succeeds but lacks the check's part of the reply also counts as no answer, not
  // as a refusal.
  if (!check->IsSuccess() || !check->response_data || !check->response_data->ng_check)
    co_return std::nullopt;
  co_return check->response_data->ng_check->is_ok != 0;
}

void ModalInputBase::OpenNgWordModal() const {
  const auto dialog = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::S, "", Localized(Setting().ngText), Localized(Setting().ngButton), {});
  if (dialog) dialog->SetBgButtonListener({});
}

const ModalInputBase::Settings& ModalNameEdit::Setting() const {
  // Static because callers get a reference. The views inside point at string literals, which live
  // as long as the program.
  static const Settings settings{"OPTION_MODALNAME_TITLE",
                                 "OPTION_MODALNAME_DETAIL",
                                 "OPTION_MODALNAME_OK",
                                 "OPTION_MODALNAME_CANCEL",
                                 kNameLimit,
                                 "MODAL_NGWORD_TEXT",
                                 "MODAL_NGWORD_BUTTON",
                                 false};
  return settings;
}

std::string ModalNameEdit::CurrentText() const {
  const auto user = Data::UserManager::GetCurrentUser();
  return user ? user->name : "";
}

StepOf<bool> ModalNameEdit::SetApi(std::string text) {
  const auto request = New<Api::UserSetUserName>();
  request->post_data.name = std::move(text);
  co_await request->Send(false);
  // Success of the request is the only sign of storage; OnOk keeps the dialog open on false.
  co_return request->IsSuccess();
}

const ModalInputBase::Settings& ModalIntroductionEdit::Setting() const {
  static const Settings settings{"OPTION_INTRODUCTION_TITLE",
                                 "OPTION_INTRODUCTION_DETAIL",
                                 "OPTION_INTRODUCTION_OK",
                                 "OPTION_INTRODUCTION_CANCEL",
                                 kIntroductionLimit,
                                 "OPTION_INTRODUCTION_NGWORD_TEXT",
                                 "OPTION_INTRODUCTION_NGWORD_BUTTON",
                                 true};
  return settings;
}

std::string ModalIntroductionEdit::CurrentText() const {
  const auto user = Data::UserManager::GetCurrentUser();
  return user ? user->introduction : "";
}

StepOf<bool> ModalIntroductionEdit::SetApi(std::string text) {
  const auto request = New<Api::UserSetUserIntroduction>();
  request->post_data.introduction = std::move(text);
  co_await request->Send(false);
  co_return request->IsSuccess();
}

void ModalIntroductionEdit::OnTextChanged() {
  // Counts UTF-16 units, the measure the surrogate filter also works in, rather than bytes: five
  // kana fill 15 bytes in UTF-8 but show as 5 against the limit of 24.
  const int length = input ? Utf16Length(input->text()) : 0;
  SetText(textCount, Format(LocalizeManager::Get("OPTION_INTRODUCTION_TEXTLIMIT"), length,
                            kIntroductionLimit));
}

}  // namespace TAVRO::Option::Modal
