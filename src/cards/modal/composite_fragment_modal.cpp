/*
 * Runs the dialog that turns fragments into a card, and the one that reports a card converted into
 * items. Init wires texts, buttons and host callbacks, Set fills in one card, and Composite either
 * offers a refill of coins or sends the request. A successful answer plays the card animation,
 * refreshes and closes through the host's callbacks, then may open a follow-up dialog through
 * modalUI. The isProc flag spans that whole run and makes further taps and closes do nothing,
 * while the back key is stopped and released separately.
 */
#include "cards/modal/composite_fragment_modal.h"

#include "cards/modal/contacts_modal_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_parts_l_ui.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using CardType = Common::Card::CardLUI::Type;

constexpr int kCharaCardType = 1;
constexpr int kConfirmationLines = 10;
constexpr std::string_view kLackFormat = "<color=#ff0000>{0:#,0}</color>";

// Compared with the result_type of the server's answer. CompositeProc also treats the values as
// one unbroken range from kNewCard to kConverted, so a new outcome outside it would not be
// reported as a card gained.
enum ComposeOutcome { kNewCard = 1, kSkillRaised = 2, kConverted = 3 };

int CoinsInHand() {
  return Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Virtual);
}

}  // namespace

COMPONENT(CompositeFragmentModal)
COMPONENT(ContactsItemChangeModal)

void CompositeFragmentModal::Init(Action<> endAction, Ref<ContactsModalUI> modal,
                                  Action<bool> able) {
  // Both closing paths and the composition call these without testing them, so Init has to run
  // with real callbacks before the dialog is used.
  closeAction = std::move(endAction);
  modalUI = std::move(modal);
  headerAble = std::move(able);
  SetText(titleText, LocalizeManager::Get("CONTACTS_COMPOSITE_TITLE"));
  if (confirmationText) {
    const auto pages = Common::MessageUtility::GetNewPageMessage(
        LocalizeManager::Get("CONTACTS_COMPOSITE_CONFIRMATION"), confirmationText,
        confirmationText->transform()->rect().size(), kConfirmationLines);
    std::string text;
    // The pages are joined with nothing between them, so their own line breaks do the separating,
    // and a single trailing break is dropped: "a\n" and "b\n" become "a\nb".
    for (const auto& page : pages) text += page;
    if (text.ends_with('\n')) text.pop_back();
    SetText(confirmationText, text);
  }
  SetText(closeBtnText, LocalizeManager::Get("CONTACTS_CANCEL"));
  SetText(compositeBtnText, LocalizeManager::Get("CONTACTS_COMPOSITE_BTN"));
  SetText(needNumHeadText, LocalizeManager::Get("CONTACTS_CONFIRMATION_HAVE"));
  // The animation belongs to a finished composition; playing by itself, it would run when the
  // dialog is merely shown. CompositeProc starts it after a successful answer.
  if (cardAnim) cardAnim->playAutomatically = false;
  SetButtonListener(closeBtn, {this, [this] { Close(false); }});
  SetButtonListener(compositeBtn, {this, &CompositeFragmentModal::Composite});
}

int CompositeFragmentModal::CardId() const {
  // Gives 0 when no card is set or it has no master row.
  return card && card->master_fragment() ? card->master_fragment()->card_id : 0;
}

// The card must be set and have a master fragment row, since that row is dereferenced at once. The
// action is kept until a composition succeeds.
void CompositeFragmentModal::Set(Shared<Data::CardFragmentData> cardData, Action<> action) {
  card = std::move(cardData);
  compositeAction = std::move(action);
  const auto& master = *card->master_fragment();
  SetText(needMoneyHeadText, LocalizeManager::Get("CONTACTS_NEED_MONEY"));
  // A card without a fragment record counts as 0 held. With 15 held of 20 needed the bar below
  // stands at 0.75, with 30 it is capped at 1, and a need of 0 gives a full bar instead of a
  // division by zero.
  const int have = card->fragment ? card->fragment->have_num : 0;
  SetText(fragmentNumText,
          Format(LocalizeManager::Get("CONTACTS_CONFIRMATION_HAVE_NUM"), have, master.need_num));
  // The bar shows what is held of what is needed: left at the 0 that the last composition set, a
  // later opening would show an empty bar beside a full count.
  SetSliderValue(
      slider, master.need_num > 0
                  ? std::min(1.0f, static_cast<float>(have) / static_cast<float>(master.need_num))
                  : 1.0f);
  CostView();
  if (cardPartsL) cardPartsL->Init(card, imageDefault, true);
  const bool chara = master.card_type == kCharaCardType;
  if (chara) {
    const auto row = card->master_charaCard();
    SetText(cardNameText, row ? row->card_name : "");
    SetActive(charaNameText, true);
    SetText(charaNameText,
            "/" + LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(row ? row->chara_id : 0)));
  } else {
    // A memory card has no character, so the name line is hidden; the other branch has to show it
    // again because the same dialog serves both kinds.
    const auto row = card->master_memoryCard();
    SetText(cardNameText, row ? row->card_name : "");
    SetActive(charaNameText, false);
  }
  if (cardL)
    cardL->Init(chara ? CardType::CharacterNoUser : CardType::MemoryNoUser, master.card_id, -1, {},
                -1, false, true);
}

void CompositeFragmentModal::CostView() {
  const int price = card && card->master_fragment() ? card->master_fragment()->need_money : 0;
  // Remembering the amount drawn lets Update redraw only when it changes. The price turns red only
  // when coins fall short: for a price of 1500, holding 1500 shows a plain "1,500" and holding
  // 1499 a red one.
  haveMoney = CoinsInHand();
  SetText(needMoneyText,
          haveMoney >= price ? Format("{0:#,0}", price) : Format(kLackFormat, price));
}

void CompositeFragmentModal::Update() {
  // Coins can change while the dialog is open, so the amount is compared on each update. CostView
  // stores the new count, which ends the difference until the next change.
  if (card && CoinsInHand() != haveMoney) CostView();
}

void CompositeFragmentModal::Composite() {
  if (isProc || !card) return;
  // Set before anything else so that a second tap cannot send a second request, and so that Close
  // is ignored too. Each way out has to clear it, or both buttons would stay without effect.
  isProc = true;
  BackButtonManager::BackStop(true);
  SePlayer::PlaySE(SeId::DecideSmall);
  const int price = card->master_fragment()->need_money;
  const int held = CoinsInHand();
  // The price is compared with a fresh count, not with haveMoney, which is only the amount last
  // drawn.
  if (held >= price) {
    modalUI->StartCoroutine(CompositeProc());
    return;
  }
  // Offering the refill leaves this dialog open and idle: a back key still stopped would not close
  // it, as nothing frees the key when the refill shows no dialog of its own.
  BackButtonManager::BackStop(false);
  // Only the shortfall is asked for: a price of 1500 with 1200 held asks for 300. The callback
  // frees the buttons and redraws the price but does not compose, so the player has to tap again.
  modalUI->StartCoroutine(modalUI->VirtualCurrency(price - held, {this, [this] {
                                                                    isProc = false;
                                                                    CostView();
                                                                  }}));
}

// Only this request's answer leads anywhere: a refusal gives the header back and nothing follows,
// rather than an earlier composition's result replayed from the cache.
Step CompositeFragmentModal::CompositeProc() {
  // The component may be gone when a wait ends, so self is tested before members are touched
  // again.
  const Ref<CompositeFragmentModal> self = this;
  // Read before the first wait, so the request and the follow-up dialogs name the same card even
  // if Set replaces it meanwhile.
  const int cardId = CardId();
  headerAble(false);
  const auto request = New<Network::Api::CardComposeFragment>();
  request->post_data.card_id = cardId;
  request->IsDisplayModalIfFailed = true;
  {
    // The inner block ends the overlay as soon as the answer is in; in the outer scope it would
    // cover the card animation and the follow-up.
    const SimpleLoadingScope overlay;
    co_await request->Send(false);
  }
  if (!self) co_return;
  // A failed request, an answer without compose_result and one without card_result all end as
  // null, so a single test below handles them.
  const auto result = request->IsSuccess() && request->response_data->compose_result
                          ? request->response_data->compose_result->card_result
                          : nullptr;
  if (!result) {
    headerAble(true);
    BackButtonManager::BackStop(false);
    isProc = false;
    co_return;
  }
  if (result->result_type >= kNewCard && result->result_type <= kConverted && result->card_id > 0)
    Util::Ad::Event::Manager::GetCard(result->card_id);
  if (cardAnim) cardAnim->Play();
  SePlayer::PlaySE(SeId::CardPieceComplete);
  // One frame passes before isPlaying is polled, so the test does not come in the same frame as
  // Play.
  co_await NextFrame();
  while (self && cardAnim && cardAnim->isPlaying()) co_await NextFrame();
  if (!self) co_return;
  // The host is told of the composition before the out-animation and asked to close after it, so
  // its refresh does not wait for the dialog to leave.
  compositeAction();
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  co_await NextFrame();
  if (!self) co_return;
  // Nothing else lets the back key go once the composition has ended: it would stay dead.
  BackButtonManager::BackStop(false);
  closeAction();
  headerAble(true);
  isProc = false;
  SetSliderValue(slider, 0);
  // Only the first item is shown. A new card opens neither dialog, and neither does a conversion
  // with an empty item list.
  if (result->result_type == kConverted && !result->item.empty() && result->item[0])
    modalUI->ItemChange(result->item[0]->id, result->item[0]->count, cardId,
                        result->card_type == kCharaCardType);
  else if (result->result_type == kSkillRaised)
    modalUI->SkillLevelUp(cardId, result->card_type == kCharaCardType);
}

void CompositeFragmentModal::Close(bool noSe) {
  if (isProc) return;
  // Blocks touches while the out-animation runs; CloseProc lifts the block at its end.
  Common::Loading::LoadingManager::SetTouchBlock(true);
  if (!noSe) SePlayer::PlaySE(SeId::Cancel);
  modalUI->StartCoroutine(CloseProc());
}

Step CompositeFragmentModal::CloseProc() {
  const Ref<CompositeFragmentModal> self = this;
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeAction();
  // Outside the test of self on purpose: the block is global, and if the dialog vanished during
  // its animation the app would otherwise stay untouchable.
  Common::Loading::LoadingManager::SetTouchBlock(false);
}

// The in-clip plays on each showing: a dialog filled while hidden would stay as its out-clip left
// it.
void CompositeFragmentModal::OnEnable() {
  UIBase::OnEnable();
  if (anim) anim->In();
  // The back key runs the host's close, which hides the dialog at once, without the cancel
  // button's sound and out-animation.
  if (closeAction) BackButtonManager::SetBackAction(closeAction);
}

void CompositeFragmentModal::OnDisable() {
  // The action removed has to be the one OnEnable registered, hence the same closeAction. The
  // manager is asked for first because it may no longer exist when the dialog is disabled.
  if (closeAction && BackButtonManager::IsExistInstance())
    BackButtonManager::DelItemBackAction(closeAction);
  UIBase::OnDisable();
}

void ContactsItemChangeModal::Init(Action<> endAction) {
  closeAction = std::move(endAction);
  SetButtonListener(btn, {this, &ContactsItemChangeModal::Close});
}

void ContactsItemChangeModal::Set(int item_id, int upNum, int cardId, bool isChara) {
  SePlayer::PlaySE(SeId::CardDuplicateSand);
  const auto item = Data::ItemDataManager::Get(item_id);
  const auto master = item ? item->MasterData() : nullptr;
  SetText(infoText, Format(LocalizeManager::Get("CONTACTS_ITEM_CHANGE_INFO"),
                           master ? master->title : "", Format("{0:#,0}", upNum)));
  // The count is taken after the items were added, and the earlier amount is worked back from it:
  // 130 held after a gain of 30 shows 100, then 130. Called before the item data is updated, both
  // figures would be too low by the gain.
  const int total = Data::ItemDataManager::TotalCountByItemId(item_id);
  SetText(itemNum_after, Format("{0:#,0}", total));
  SetText(itemNum_before, Format("{0:#,0}", total - upNum));
  // The card view is built on the first showing and reused; each later Set only fills it again, so
  // views do not pile up under cardLRoot.
  if (!cardLUI) {
    const Ref<GameObject> made = Instantiate(cardPrefab, cardLRoot);
    made->SetActive(true);
    cardLUI = made->GetComponent<Common::Card::CardLUI>();
  }
  cardLUI->Init(isChara ? CardType::Character : CardType::Memory, cardId, -1, {}, -1, false, true);
  BackButtonManager::SetBackAction({this, &ContactsItemChangeModal::Close});
}

void ContactsItemChangeModal::OnEnable() {
  UIBase::OnEnable();
  if (anim) anim->In();
}

void ContactsItemChangeModal::Close() {
  // Must name the same object and method as the registration in Set, and comes first so that the
  // back key cannot start a second close during the out-animation.
  BackButtonManager::DelItemBackAction({this, &ContactsItemChangeModal::Close});
  SePlayer::PlaySE(SeId::Select);
  Modal::ModalManager::StartCoroutineByInstance(CloseProc());
}

Step ContactsItemChangeModal::CloseProc() {
  const Ref<ContactsItemChangeModal> self = this;
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeAction();
}

}  // namespace TAVRO::SceneContacts
