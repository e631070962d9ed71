/*
 * Asks for the player's age bracket, records the answer and shows the limit that follows from it.
 * Init opens a dialog and binds one close action to the back key, the button and the shade. A
 * choice runs ChoiceAct, which sends the bracket, writes it into the cached shop list and opens a
 * ModalAgeError that reads it back from there. Raising isFinished lets the base's waiting
 * coroutine close the dialog, so it is set after the answer's action has run.
 */
#include "shop/modal/modal_age_dialog.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/time/game_timer.h"
#include "engine/base/format.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/utility/shop_utility.h"

namespace TAVRO::Shop::Modal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using AgeRow = Network::Response::MasterAge::List;

// A linear search of the cached age table; null both when there is no master data and when no row
// has the id.
Shared<AgeRow> AgeRowOf(int ageId) {
  if (!Network::ResponseCache::MetaGetData()) return nullptr;
  for (const Shared<AgeRow>& row : Network::ResponseCache::Tables().master_age.list) {
    if (row->age_id == ageId) return row;
  }
  return nullptr;
}

// The id becomes part of the text key, so bracket 2 reads SHOP_MODAL_AGE_CHOICE_2, and another
// bracket would need a text of its own.
std::string BracketName(int ageId) {
  return LocalizeManager::Get(fmt::format("SHOP_MODAL_AGE_CHOICE_{}", ageId));
}

}  // namespace

COMPONENT(ModalAgeError)
COMPONENT(ModalAgeConfirmation)

Shared<AgeRow> PlayerAgeRow() {
  // The bracket comes from the cached shop list, so the result is null until that list is there,
  // and a fresh choice shows only once ChoiceAct has written it in.
  const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  return list && list->shop ? AgeRowOf(list->shop->age_id) : nullptr;
}

std::string FormatYen(int yen) { return Format("{0:#,0}", yen); }

// The base gets no back action, because this one is known only at Init; the class keeps
// closeAction on the back-key stack itself.
void ModalAgeBase::Awake() { SetUp(canvas, nullptr); }

void ModalAgeBase::OnEnable() {
  ModalBase::OnEnable();
  // Shown again after Init, the dialog puts its action back; before Init there is none to put, so
  // the back key is stopped instead.
  if (closeAction) {
    BackButtonManager::SetBackAction(closeAction);
  } else {
    BackButtonManager::BackStop(true);
  }
}

void ModalAgeBase::OnDisable() {
  ModalBase::OnDisable();
  BackButtonManager::DelBackAction(closeAction);
}

void ModalAgeBase::OnDestroy() {
  ModalBase::OnDestroy();
  BackButtonManager::DelItemBackAction(closeAction);
}

void ModalAgeBase::Open() {
  // The base checks this flag once, when its first coroutine starts. Init must therefore run
  // before that, or an answer would not close a dialog whose field was off.
  isAutoFinish = true;
  isFinished = false;
  if (animInOut) animInOut->In();
}

void ModalAgeBase::BindClose(std::string_view label, Action<> act) {
  closeAction = {this, [this, act] {
                   // Once an answer has been taken, further presses do nothing while the closing
                   // clip plays.
                   if (isFinished) return;
                   Util::Sound::SePlayer::PlaySE(SeId::Cancel);
                   act();
                   isFinished = true;
                 }};
  BackButtonManager::SetBackAction(closeAction);
  if (closeButton) {
    // The close action plays the cancel sound itself, so that the back key sounds too; the
    // button's own is switched off to avoid a second one.
    closeButton->seId = SeId::Invalid;
    closeButton->Init(LocalizeManager::Get(label), closeAction);
  }
  if (eventTrigger) {
    eventTrigger->seId = SeId::Invalid;
    eventTrigger->SetButtonListener(closeAction);
  }
}

// Answered, the dialog gives the back key back before its out clip.
Step ModalAgeBase::_Finish() {
  BackButtonManager::DelItemBackAction(closeAction);
  if (animInOut) co_await animInOut->Out();
}

void ModalAgeError::Init(Action<> closeAct, bool isConfirmation) {
  Open();
  SetText(title, LocalizeManager::Get(isConfirmation ? "SHOP_MODAL_AGE_CONFIRM_SETTING_TITLE"
                                                     : "SHOP_MODAL_AGE_ERROR_TITLE"));
  SetText(message, LocalizeManager::Get("SHOP_MODAL_AGE_ERROR_MESSAGE"));
  SetActive(message, !isConfirmation);
  const Shared<AgeRow> found = PlayerAgeRow();
  // An empty row stands in for an unknown bracket, so the formatting below needs no null checks.
  const AgeRow row = found ? *found : AgeRow{};
  const bool isNoLimit = row.age_id == ModalAgeConfirmation::kNoLimitBracket;
  SetText(info, Format(LocalizeManager::Get(isNoLimit ? "SHOP_MODAL_AGE_ERROR_INFO_NO_LIMIT"
                                                      : "SHOP_MODAL_AGE_ERROR_INFO"),
                       BracketName(row.age_id), FormatYen(row.limited_pay)));
  BindClose("SHOP_MODAL_AGE_ERROR_CANCEL_BTN", std::move(closeAct));
}

void ModalAgeConfirmation::Init(Action<> endAct, Action<> cancelAct) {
  Open();
  endAction = std::move(endAct);
  closeAct = std::move(cancelAct);
  SetText(title, LocalizeManager::Get("SHOP_MODAL_AGE_CONFIRMATION_TITLE"));
  SetText(message, LocalizeManager::Get("SHOP_MODAL_AGE_CONFIRMATION_MESSAGE"));
  BindClose("SHOP_MODAL_AGE_CONFIRMATION_CANCEL_BTN", {this, [this] { closeAct(); }});
  const std::pair<const OptionalRef<TAVRO::Modal::Button>*, const OptionalRef<Text>*> choices[] = {
      {&Choice1Button, &Choice1ButtonText},
      {&Choice2Button, &Choice2ButtonText},
      {&Choice3Button, &Choice3ButtonText}};
  const bool hasAgeTable = Network::ResponseCache::MetaGetData() != nullptr;
  // The number is both the age_id and the button's place, hence choices[num - 1]; raising
  // kBrackets needs another entry in choices.
  for (int num = 1; num <= kBrackets; ++num) {
    const auto& [button, text] = choices[num - 1];
    if (*button) {
      (*button)->seId = SeId::Invalid;
      // One bracket per dialog: a second choice would send a second age and, through its own
      // confirmation, start the purchase a second time.
      (*button)->Init(BracketName(num), {this, [this, num] {
                                           if (bChosen) return;
                                           bChosen = true;
                                           StartCoroutine(ChoiceAct(num));
                                         }});
    }
    const Shared<AgeRow> row = AgeRowOf(num);
    const std::string limit = num == kNoLimitBracket
                                  ? LocalizeManager::Get("SHOP_MODAL_AGE_CHOICE_BTN_NO_LIMIT")
                                  : Format(LocalizeManager::Get("SHOP_MODAL_AGE_CHOICE_BTN_LIMIT"),
                                           FormatYen(row ? row->limited_pay : 0));
    // Bracket 3 needs no row for its text. A limited bracket without a row is left blank, so the 0
    // used in its place above is not shown.
    SetText(*text, hasAgeTable && (row || num == kNoLimitBracket) ? limit : "");
  }
}

// The purchase goes on once the player has seen the bracket confirmed.
Step ModalAgeConfirmation::ChoiceAct(int num) {
  Util::Sound::SePlayer::PlaySE(SeId::DecideBig);
  co_await ApiManager::UserSetAge(num);
  // The confirmation's Init looks up the bracket through PlayerAgeRow, so the cached list must
  // hold the new age_id before that dialog is made.
  if (const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
      list && list->shop) {
    list->shop->age_update = App::GameTimer::Now().ToString("yyyy-MM-dd HH:mm:ss zzz");
    list->shop->age_id = num;
  }
  const Ref<ModalAgeError> confirmation =
      Utility::InstantiateDialog<ModalAgeError>(modalAgeErrorPrefab);
  if (confirmation) {
    confirmation->gameObject()->name = modalAgeErrorPrefab->name;
    confirmation->Init(endAction, true);
    // The confirmation destroys itself after its closing clip, and its reference then tests false.
    // This dialog stays up behind it until then.
    co_await Until([&confirmation] { return !confirmation; });
  } else {
    // Normally the confirmation's close action calls this; with no confirmation to do so, the flow
    // would stop here.
    endAction();
  }
  isFinished = true;
}

}  // namespace TAVRO::Shop::Modal
