/*
 * Lets the player choose a target level, prices it and sends the rise, and shows a second dialog
 * for a raised skill. Set loads the card and starts at the next level; each change of level then
 * passes through OnLevelChanged, which refreshes values, price and buttons together. LevelUp sends
 * the figures that the last pricing stored, or offers a refill when coins are short. A separate
 * coroutine on the modal manager watches the coins held and reprices on a change, pausing while a
 * rise runs.
 */
#include "cards/modal/contacts_level_up_modal.h"

#include <algorithm>

#include "cards/modal/contacts_modal_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "net/api/home.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Common::Card::CardLUI;
using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The largest value of a 32-bit int. Sums are formed in 64 bits and cut to this before being
// narrowed, so a huge total stays at the top instead of wrapping to a negative number.
constexpr int64_t kMostCoins = 2147483647;
constexpr int kPercent = 100;
constexpr std::string_view kLevelUpClip = "LevelUp_Card";
constexpr std::string_view kRedPrice = "<color=#ff0000>{0:#,0}</color>";

int CoinsHeld() { return Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Virtual); }

int NeedExpOf(int lv) {
  for (const auto& row : Network::ResponseCache::Tables().master_card_lv.list)
    if (row && row->lv == lv) return row->need_exp;
  // A level absent from the table adds nothing to the sum.
  return 0;
}

// The rate of the home data the player last fetched.
int ExpUpRate() {
  const auto home = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  // Without home data, or without the setting in it, the rate is 0, and PriceOf then yields a
  // price of 0 as well.
  if (!home || !home->server_setting) return 0;
  for (const auto& setting : home->server_setting->list)
    if (setting && setting->id == ToInt(Network::ServerSettingType::ExpUpSc)) return setting->value;
  return 0;
}

// What is missing to the next level and the whole of every level passed on the way.
int64_t MissingExp(const Network::Response::OwnedCard& card, int target) {
  int64_t exp = card.next_need_exp;
  // The current level contributes only what is still missing, later ones their full need. From
  // level 5 with 40 missing, target 8 gives 40 plus the needs of levels 6 and 7; target 6 skips
  // the loop and gives 40.
  for (int lv = card.level + 1; lv < target; ++lv) exp += NeedExpOf(lv);
  return exp;
}

std::string LevelText(int value) {
  return Format(LocalizeManager::Get("CONTACTS_LEVEL_UP_TEXT"), value);
}

}  // namespace

COMPONENT(ContactsLevelUpModal)
COMPONENT(ContactsLevelUpSkillModal)

int ContactsLevelUpModal::ExpOf(const Network::Response::OwnedCard& card, int target) {
  return static_cast<int>(std::min(MissingExp(card, target), kMostCoins));
}

int ContactsLevelUpModal::PriceOf(const Network::Response::OwnedCard& card, int target, int rate) {
  // Multiplying before dividing keeps the precision, and the division drops the remainder: 33
  // experience at rate 50 is 1650 / 100 = 16, whereas dividing first would give 0.
  const int64_t price = MissingExp(card, target) * rate / kPercent;
  return static_cast<int>(std::clamp<int64_t>(price, 0, kMostCoins));
}

void ContactsLevelUpModal::Init(Action<> endAction, Ref<ContactsModalUI> modal) {
  closeAction = std::move(endAction);
  modalUI = std::move(modal);
  if (cardAnim) cardAnim->playAutomatically = false;
  SetText(titleText, LocalizeManager::Get("CONTACTS_LEVEL_UP_TITLE"));
  SetText(needMoneyHeadText, LocalizeManager::Get("CONTACTS_NEED_MONEY"));
  SetText(closeBtnText, LocalizeManager::Get("CONTACTS_CANCEL"));
  SetText(levelupBtnText, LocalizeManager::Get("CONTACTS_LEVEL_UP_BTN_TEXT"));
  SetButtonListener(closeBtn, {this, &ContactsLevelUpModal::Close});
  SetButtonListener(levelupBtn, {this, &ContactsLevelUpModal::LevelUp});
  SetButtonListener(plusBtn, {this, &ContactsLevelUpModal::LevelPlus});
  SetButtonListener(minusBtn, {this, &ContactsLevelUpModal::LevelMinus});
  SetButtonListener(maxBtn, {this, &ContactsLevelUpModal::LevelMax});
  // Holding plus or minus runs the same handlers as a tap, so each repeat obeys the same limits.
  SetButtonOnLongPressingListener(plusBtn, {this, &ContactsLevelUpModal::LevelPlus});
  SetButtonOnLongPressingListener(minusBtn, {this, &ContactsLevelUpModal::LevelMinus});
}

Shared<Data::CardData> ContactsLevelUpModal::Card() const {
  // Set fills one of the two pointers and clears the other, so this is null only when no card was
  // found or Set has not run.
  if (isChara) return charaCardData;
  return memoryCardData;
}

void ContactsLevelUpModal::Set(int id, bool isChara_, Action<> reload,
                               Shared<Network::Response::CardLv> lv) {
  // Replaces the price of an earlier showing at once, as an unknown card id returns before any
  // price is worked out.
  SetText(needMoneyText, Format("{0:#,0}", 0));
  reloadAction = std::move(reload);
  isChara = isChara_;
  cardLv = std::move(lv);
  charaCardData = isChara ? CardDataManager::GetCharaCardByID(id) : nullptr;
  memoryCardData = isChara ? nullptr : CardDataManager::GetMemoryCardByID(id);
  const auto card = Card();
  if (!card) return;
  const auto& master = card->master();
  cardL->Init(isChara ? CardLUI::Type::Character : CardLUI::Type::Memory, card->row().card_id, -1,
              modalUI, -1, false, true);
  SetText(cardNameText, master.card_name);
  SetActive(charaNameText, isChara);
  if (isChara)
    SetText(charaNameText,
            "/" + LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(master.chara_id)));

  // The dialog is filled again for each card, so the icons of the previous one are removed first;
  // otherwise each Set would add another seven.
  if (sinRootObj) {
    for (const auto& icon : sinRootObj->GetComponentsInChildren<CardInfoAttrUIIcon>(false))
      Destroy(icon->gameObject());
  }
  if (sinParamObj && sinRootObj) {
    for (const int sin : Data::kAllSins) {
      const Ref<GameObject> copy = Instantiate(Ref<GameObject>(sinParamObj), Ref(sinRootObj));
      copy->SetActive(true);
      if (const auto icon = copy->GetComponent<CardInfoAttrUIIcon>())
        icon->Init(sin, Data::Sins::Param(card->row(), sin));
    }
  }
  // The target, not the card's present level: a card at level 10 opens with 11 chosen.
  level = card->row().level + 1;
  SetText(levelBeforeText, LevelText(card->row().level));
  OnLevelChanged();
  // Set can run again while an earlier watcher is alive; stopping it first keeps a single one
  // polling.
  watcher.Stop();
  watcher = Modal::ModalManager::StartCoroutineByInstance(CheckManey());
  if (anim) anim->In();
}

// Each handler that alters level ends here. Changing level without this call would leave the price
// and the stored amounts belonging to another target.
void ContactsLevelUpModal::OnLevelChanged() {
  SetText(levelAfterText, LevelText(level));
  LevelChangeParam();
  LevelChangeManey();
  BtnCheak();
}

void ContactsLevelUpModal::LevelChangeParam() {
  // Slot 0 is a filler so that sin numbers 1 to 7 index the array directly. Without a row for the
  // chosen level all slots stay 0, and so do the values shown.
  std::array<int, 8> after{};
  if (const auto row = cardLv ? cardLv->Get(level) : nullptr) {
    after = {0,
             row->param_pride,
             row->param_greed,
             row->param_envy,
             row->param_wrath,
             row->param_lust,
             row->param_glutony,
             row->param_sloth};
  }
  if (!sinRootObj) return;
  for (const auto& icon : sinRootObj->GetComponentsInChildren<CardInfoAttrUIIcon>(false)) {
    const int sin = icon->sinTyep();
    icon->SetAfterValue(sin >= 1 && sin <= 7 ? after[static_cast<size_t>(sin)] : 0);
  }
}

void ContactsLevelUpModal::LevelChangeManey() {
  const auto card = Card();
  if (!card) return;
  // Rate, experience and price are stored together, because LevelUp and LevelUpProc send these
  // very figures instead of working them out again.
  expUpSc = ExpUpRate();
  debugExp = ExpOf(card->row(), level);
  needMoney = PriceOf(card->row(), level, expUpSc);
  SetText(needMoneyText,
          CoinsHeld() >= needMoney ? Format("{0:#,0}", needMoney) : Format(kRedPrice, needMoney));
}

void ContactsLevelUpModal::BtnCheak() {
  const auto card = Card();
  if (!card) return;
  const int max = card->row().max_level;
  const bool atMax = level >= max;
  SetActive(plusBtnDisable, atMax);
  SetActive(maxBtnDisable, atMax);
  SetActive(plusBtnDisableBase, atMax);
  SetActive(maxBtnDisableBase, atMax);
  // The lowest target is one above the present level. For a card at level 10 with a maximum of 50,
  // target 11 disables minus, 12 enables it, and 50 disables plus and max.
  const bool atFloor = card->row().level + 1 >= level;
  SetActive(minusBtnDisable, atFloor);
  SetActive(minusBtnDisableBase, atFloor);
  SetButtonInteractable(maxBtn, level < max);
  if (maxBtnAnim) maxBtnAnim->SetBool("Highlighted", true);
}

void ContactsLevelUpModal::LevelPlus() {
  const auto card = Card();
  if (!card) return;
  const int max = card->row().max_level;
  ++level;
  // Reaching the limit is silent: with a maximum of 50, going from 48 to 49 sounds, while 49 to 50
  // does not, and a further press gives 51 and is set back to 50.
  if (level >= max) {
    level = max;
  } else {
    SePlayer::PlaySE(SeId::NumberCount);
  }
  OnLevelChanged();
}

void ContactsLevelUpModal::LevelMinus() {
  const auto card = Card();
  if (!card) return;
  --level;
  // The target has to stay above the card's level. At level 10, going from 12 to 11 sounds; from
  // 11 it drops to 10, fails the test and returns to 11 without sound.
  if (card->row().level < level) {
    SePlayer::PlaySE(SeId::NumberCount);
  } else {
    level = card->row().level + 1;
  }
  OnLevelChanged();
}

void ContactsLevelUpModal::LevelMax() {
  const auto card = Card();
  if (!card) return;
  level = card->row().max_level;
  SePlayer::PlaySE(SeId::NumberCount);
  OnLevelChanged();
}

void ContactsLevelUpModal::LevelUp() {
  if (isProc) return;
  SePlayer::PlaySE(SeId::DecideSmall);
  // Stopped before the coroutine starts so that no close can slip in during the request;
  // LevelUpProc releases it once the answer is in.
  BackButtonManager::BackStop(true);
  const int held = CoinsHeld();
  if (held < needMoney) {
    // Cleared at once rather than left to the refill's dialogs: a refill that ends without one
    // would leave the back key dead in the app.
    BackButtonManager::BackStop(false);
    // With 1200 needed and 900 held, 300 is asked for. The callback only reprices, so the rise
    // itself needs another tap.
    modalUI->StartCoroutine(modalUI->VirtualCurrency(
        needMoney - held, {this, &ContactsLevelUpModal::LevelChangeManey}));
    return;
  }
  // Both amounts are passed by value and stay those of the tap, whatever the coins do later.
  modalUI->StartCoroutine(LevelUpProc(held, needMoney));
}

// A refused rise leaves the dialog open and the card as it was: played after a refusal, the
// presentation and the close would show a failed rise as done.
Step ContactsLevelUpModal::LevelUpProc(int coinNum, int need) {
  const Ref<ContactsLevelUpModal> self = this;
  // The flag is set in this coroutine and not in LevelUp, so a second start that got past the test
  // there ends here without sending anything.
  if (isProc) co_return;
  isProc = true;
  SetActive(btnBlock, true);
  const auto card = Card();
  const int cardId = card ? card->row().card_id : 0;
  // The request takes the number of levels to gain, not the target: from level 10 to a chosen 14
  // it is 4. It is worked out before the wait, since the card's row may change with the answer.
  const int count = card ? level - card->row().level : 0;
  co_await ContactsApiManager::CardUpLv(cardId, count, coinNum, need, debugExp, expUpSc);
  if (!self) co_return;
  // Nothing pushes a back action after this dialog closes: kept stopped, the back key would stay
  // dead in the app.
  BackButtonManager::BackStop(false);
  if (ContactsApiManager::lastUpLvStatus() != Network::Status::Success) {
    SetActive(btnBlock, false);
    isProc = false;
    co_return;
  }
  if (cardAnim) {
    // Enabled just for this clip and disabled again after the dialog has closed.
    cardAnim->SetEnabled(true);
    cardAnim->Play(kLevelUpClip);
  }
  SePlayer::PlaySE(SeId::LevelUp);
  co_await NextFrame();
  while (self && cardAnim && cardAnim->isPlaying()) co_await NextFrame();
  if (!self) co_return;
  // Runs while the dialog is still visible, so the host's refresh begins before the out-animation.
  reloadAction();
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (!self) co_return;
  SetActive(btnBlock, false);
  closeAction();
  if (cardAnim) cardAnim->SetEnabled(false);
  SetActive(levelupImageObj, false);
  // Cleared last: until closeAction has run, cancel, the back key and another rise are all
  // ignored.
  isProc = false;
}

void ContactsLevelUpModal::Close() {
  if (isProc) return;
  // The shared way out lives in CloseByBack; only the cancel button adds the sound.
  CloseByBack();
  SePlayer::PlaySE(SeId::Cancel);
}

void ContactsLevelUpModal::CloseByBack() {
  if (isProc) return;
  Common::Loading::LoadingManager::SetTouchBlock(true);
  modalUI->StartCoroutine(CloseProc());
}

Step ContactsLevelUpModal::CloseProc() {
  const Ref<ContactsLevelUpModal> self = this;
  // The watcher runs on the modal manager, so hiding the dialog does not end it; it is stopped
  // here explicitly.
  watcher.Stop();
  watcher = {};
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeAction();
  // Reached even if the dialog is gone, since the touch block is global and nothing else here
  // lifts it.
  Common::Loading::LoadingManager::SetTouchBlock(false);
}

// The price turns red or back as soon as the amount held changes, as after a refill.
Step ContactsLevelUpModal::CheckManey() {
  const Ref<ContactsLevelUpModal> self = this;
  int recorded = CoinsHeld();
  while (self) {
    co_await NextFrame();
    // A vanished dialog goes back to the loop condition and ends there. During a rise the check is
    // skipped with recorded unchanged, so a change in coins is still noticed once isProc is
    // cleared.
    if (!self || isProc) continue;
    if (const int held = CoinsHeld(); held != recorded) {
      LevelChangeManey();
      recorded = held;
    }
  }
}

// The back key takes cancel's way out without its sound, and like cancel is ignored while a rise
// runs: the rise closes the dialog at its own end, and a close under it would hide the dialog
// during its presentation and close it twice.
void ContactsLevelUpModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ContactsLevelUpModal::CloseByBack});
}

void ContactsLevelUpModal::OnDisable() {
  UIBase::OnDisable();
  // Names the same object and method as OnEnable, so the back action lasts only as long as the
  // dialog is enabled.
  BackButtonManager::DelBackAction({this, &ContactsLevelUpModal::CloseByBack});
}

void ContactsLevelUpModal::OnDestroy() {
  UIBase::OnDestroy();
  // The coroutine belongs to the modal manager and would outlast this component.
  watcher.Stop();
}

void ContactsLevelUpSkillModal::Init(Action<> endAction) {
  closeAction = std::move(endAction);
  SetButtonListener(btn, {this, &ContactsLevelUpSkillModal::Close});
}

void ContactsLevelUpSkillModal::Set(int cardId, int oldLevel, int newLevel, bool isChara) {
  SePlayer::PlaySE(SeId::CardDuplicateLvUp);
  // The top level is shown as a word instead of a number; the old level is always a number.
  SetText(skill_after, newLevel == kMaxSkillLevel ? LocalizeManager::Get("CONTACTS_SKILL_LEVEL_MAX")
                                                  : Format("{0:#,0}", newLevel));
  SetText(skill_before, Format("{0:#,0}", oldLevel));
  // Created once, when both prefab and parent are present, and reused by later calls. Without them
  // the dialog still shows its levels, just no card.
  if (!cardLUI && cardPrefab && cardLRoot)
    cardLUI = Instantiate(Ref<GameObject>(cardPrefab), Ref(cardLRoot))->GetComponent<CardLUI>();
  if (cardLUI)
    cardLUI->Init(isChara ? CardLUI::Type::Character : CardLUI::Type::Memory, cardId, -1, nullptr,
                  -1, false, true);
  BackButtonManager::SetBackAction({this, &ContactsLevelUpSkillModal::Close});
  if (anim) anim->In();
}

void ContactsLevelUpSkillModal::Close() {
  // Removed before the out-animation so that the back key cannot start a second close; it pairs
  // with the registration in Set.
  BackButtonManager::DelBackAction({this, &ContactsLevelUpSkillModal::Close});
  SePlayer::PlaySE(SeId::Select);
  Modal::ModalManager::StartCoroutineByInstance(CloseProc());
}

Step ContactsLevelUpSkillModal::CloseProc() {
  const Ref<ContactsLevelUpSkillModal> self = this;
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeAction();
}

}  // namespace TAVRO::SceneContacts
