/*
 * Runs the entry of the player's name and birthday, from filling the widgets to storing both on
 * the server. OnOk refuses an empty name, a missing month or day and a forbidden word, in that
 * order, and starts the coroutine _OnOk for the rest. The coroutine asks for confirmation, lets
 * the server check the name, then sends name and birthday in one request. Only a successful store
 * destroys the object; cancelling or failing leaves it with its input. In both dropdowns the index
 * is the number itself, and 0 means nothing chosen.
 */
#include "title/prologue/name_edit.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::ScenePrologue {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using TitleScene = SceneTitle::SceneTitle;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
namespace Api = Network::Api;

constexpr std::string_view kEmptyChoice = "";
// One step for the word check and one for storing the name, each counted once its request has
// succeeded.
constexpr int kNameSteps = 2;

// Characters beyond U+FFFF take two UTF-16 units, both in this range: U+1F600 is D83D DE00.
// Refusing each unit by itself keeps out the whole character.
bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

/// Whether the request brought a reply; a failure on the way is the network layer's to report.
bool Succeeded(const Ref<Api::Base>& request) {
  return request->Status == Network::Status::Success;
}

}  // namespace

COMPONENT(NameEdit)

void NameEdit::Awake() {
  UIBase::Awake();
  SetText(textMessage, LocalizeManager::Get("TITLE_NAME_TITLE"));
  SetText(textNameTitle, LocalizeManager::Get("TITLE_NAME_NAME"));
  SetText(textMonthTitle, LocalizeManager::Get("TITLE_NAME_MONTH"));
  SetText(textDaysTitle, LocalizeManager::Get("TITLE_NAME_DAYS"));
  if (buttonOk) {
    buttonOk->seId = SeId::DecideSmall;
    buttonOk->Init(LocalizeManager::Get("TITLE_NAME_OK"), {this, &NameEdit::OnOk});
  }
  if (inputFieldName) {
    inputFieldName->characterLimit = Common::SettingValue::UserNameCharacterLimit;
    inputFieldName->onValidateInput = [](const std::string&, int, char16_t unit) -> char16_t {
      return IsSurrogate(unit) ? 0 : unit;
    };
    inputFieldName->SetText(LocalizeManager::Get("TITLE_NAME_DEFAULT"));
  }
  if (dropdownMonth) {
    dropdownMonth->onValueChanged.AddListener({this, &NameEdit::OnChangeMonth});
  }
  if (dropdownDays) {
    dropdownDays->onValueChanged.AddListener(
        {kNoOwner, [](int) { SePlayer::PlaySE(SeId::Select); }});
  }
  // No month is chosen yet, so there are no days to offer, and the day index of 0 makes OnOk
  // refuse.
  SetDays(0);
  if (keyboard && inputFieldName) {
    keyboard->Bind({transform()}, inputFieldName.get());
    keyboard->SetOriginY();
  }
}

void NameEdit::OnChangeMonth(int index) {
  SePlayer::PlaySE(SeId::Select);
  SetDays(index);
}

void NameEdit::SetDays(int month) {
  if (!dropdownDays) return;
  // Keeps `month - 1` within kDaysPerMonth below, whose last index is 11.
  month = std::clamp(month, 0, 12);
  const int previous = dropdownDays->value();
  dropdownDays->options.clear();
  if (month < 1) {
    dropdownDays->SetValueWithoutNotify(0);
    return;
  }
  // The blank entry takes index 0, which makes each later index equal its day: April gets 31
  // entries, with "30" at index 30.
  dropdownDays->options.emplace_back(kEmptyChoice);
  for (int day = 1; day <= kDaysPerMonth[month - 1]; ++day) {
    dropdownDays->options.push_back(std::to_string(day));
  }
  // Keeps the chosen day across a change of month, so 15 March becomes 15 April. No notification
  // is wanted, as the listener would play the selection sound a second time after OnChangeMonth.
  dropdownDays->SetValueWithoutNotify(previous);
}

// A tap beside the notice closes it as its button does.
void NameEdit::OpenNotice(std::string_view textKey, std::string_view buttonKey) {
  const auto notice = Modal::ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get(textKey), LocalizeManager::Get(buttonKey), {});
  if (notice) notice->SetBgButtonListener({});
}

void NameEdit::OnOk() {
  SePlayer::PlaySE(SeId::DecideSmall);
  // A missing input field reads as an empty name, and a missing dropdown counts as no birthday
  // below. Both end in a notice, which is why _OnOk uses the three widgets without testing them.
  const std::string name = inputFieldName ? inputFieldName->text() : "";
  if (name.empty()) {
    OpenNotice("TITLE_NAME_NONAME_TEXT", "TITLE_NAME_NONAME_OK");
  } else if (!dropdownMonth || !dropdownDays || dropdownMonth->value() == 0 ||
             dropdownDays->value() == 0) {
    OpenNotice("TITLE_NAME_NOBIRTH_TEXT", "TITLE_NAME_NOBIRTH_OK");
  } else if (Common::SettingValue::IsNgWord(name)) {
    OpenNotice("MODAL_NGWORD_TEXT", "MODAL_NGWORD_BUTTON");
  } else {
    StartCoroutine(_OnOk());
  }
}

Step NameEdit::_OnOk() {
  // Held by both the coroutine and the button's callback, so the flag stays valid for whichever of
  // them lasts longer.
  const auto cancelled = std::make_shared<bool>(false);
  const Ref<Component> confirm = Modal::ModalManager::Open2Button(
      Modal::Size::S, "", LocalizeManager::Get("TITLE_NAME_CONFIRM_TEXT"),
      LocalizeManager::Get("TITLE_NAME_CONFIRM_CANCEL"),
      {kNoOwner, [cancelled] { *cancelled = true; }}, LocalizeManager::Get("TITLE_NAME_CONFIRM_OK"),
      {});
  // Only the cancel button sets the flag; once the wait is over, an unset flag counts as consent.
  co_await While([&] { return static_cast<bool>(confirm); });
  if (*cancelled) co_return;
  // This one copy goes into both requests, so the name stored is the name that was checked.
  const std::string name = inputFieldName->text();
  TitleScene::SetIsSetNameNow(true);
  LoadingManager::SetProgressMax(kNameSteps);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_NGWORDCHECK"));

  // A failed request is the network layer's to report; only a reply that says no is a refusal.
  // Read from a reply that never came, the name would be called unfit when nothing was checked.
  const auto check = New<Api::SystemNgWordCheck>();
  check->post_data.word = name;
  co_await check->Send(false);
  // The reply is read only after success, because the first test cuts the second one short.
  if (!Succeeded(check) || check->response_data->ng_check->is_ok == 0) {
    LoadingManager::SetSimpleLoading(false, false, true, false);
    if (Succeeded(check)) OpenNotice("MODAL_NGWORD_TEXT", "MODAL_NGWORD_BUTTON");
    co_return;
  }

  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_SETUSERNAME"));
  const auto store = New<Api::UserSetUserName>();
  store->post_data.name = name;
  // Month 2 and day 29 give 29 February 2000; the year is a fixed filler, not something the player
  // entered.
  store->post_data.SetBirthday(DateTime(kBirthYear, dropdownMonth->value(), dropdownDays->value(),
                                        0, 0, 0, DateTimeKind::Local));
  co_await store->Send(false);
  // A name the server has not stored is asked for again: closed, the entry would pass the failure
  // off as success, and the player would go on with no name and no birthday kept.
  if (!Succeeded(store)) {
    LoadingManager::SetSimpleLoading(false, false, true, false);
    co_return;
  }
  LoadingManager::AddProgressCount();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  TitleScene::SetIsSetNameNow(false);
  // Comes last because the prologue waits for this object to go: by then the loading display and
  // the title's flag are already reset.
  Destroy(gameObject());
}

}  // namespace TAVRO::ScenePrologue
