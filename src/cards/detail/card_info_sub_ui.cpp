/*
 * Adds the card app's own buttons to the shared card page and sends their taps on: tree actions go
 * to contactsUI, level and cap actions to modalUI. ViewInfo works out from the current card which
 * buttons show and work, so it must run after each change of card. The modals get Reload as their
 * callback. Tree actions first store the card in the static EnhanceTreeOption and only then open
 * the tree view.
 */
#include "cards/detail/card_info_sub_ui.h"

#include "cards/detail/card_info_limit_scroll_rect.h"
#include "cards/entry.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/scene/contacts_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "net/response_cache.h"
#include "title/entry.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(CardInfoSubUI)

void CardInfoSubUI::SetOwners(Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
                              Ref<engine::EventTrigger> eventTrigger) {
  // Stored first, because the big-image action below is bound to the modalUI member and not to the
  // parameter.
  contactsUI = std::move(contacts);
  modalUI = std::move(modal);
  SetBigImageAction({modalUI, &ContactsModalUI::BigImage});
  // The scroll view passes mostly horizontal drags to this trigger. Without one, such a drag moves
  // nothing.
  if (eventTrigger && limitScrollRect) limitScrollRect->SetEventTrigger(eventTrigger);
}

void CardInfoSubUI::Init(Shared<Data::CharaCardData> data, Ref<ContactsUI> contacts,
                         Ref<ContactsModalUI> modal, Ref<engine::EventTrigger> eventTrigger) {
  // The owners are set after the base's Init, so code that may run inside it must not use
  // contactsUI or modalUI. Init() and ViewInfo() here keep to that.
  CardInfoUIBase::Init(std::move(data), false);
  SetOwners(std::move(contacts), std::move(modal), std::move(eventTrigger));
}

void CardInfoSubUI::Init(Shared<Data::MemoryCardData> data, Ref<ContactsUI> contacts,
                         Ref<ContactsModalUI> modal, Ref<engine::EventTrigger> eventTrigger) {
  CardInfoUIBase::Init(std::move(data), false);
  SetOwners(std::move(contacts), std::move(modal), std::move(eventTrigger));
}

void CardInfoSubUI::Init() {
  CardInfoUIBase::Init();
  SetButtonListener(EnhanceTreeButton, {this, &CardInfoSubUI::EnhanceTree});
  SetButtonListener(levelUpButton, {this, &CardInfoSubUI::LevelUp});
  SetButtonListener(dressUpButton, {this, &CardInfoSubUI::DressUp});
  SetText(imageChangeText, LocalizeManager::Get("CONTACTS_IMAGE_CHANGE_BTN"));
  SetText(dressUpText, LocalizeManager::Get("CONTACTS_DRESSUP_BTN"));
  SetText(TreeBtnText, LocalizeManager::Get("CONTACTS_ENHANCE_TREE_BTN"));
  SetText(levelUpText, LocalizeManager::Get("CONTACTS_LEVELUP_BTN"));
  if (buttonLvLimitExceeded) {
    SetText(buttonLvLimitExceededText, LocalizeManager::Get("CONTACTS_RELEASE_LEVELCAP"));
    // The sound belongs to the tap: LevelLimitExceeded itself is silent, unlike LevelUp, which
    // plays its own.
    SetButtonListener(buttonLvLimitExceeded, {this, [this] {
                                                SePlayer::PlaySE(SeId::ShowPopup);
                                                LevelLimitExceeded();
                                              }});
  }
  // Last, so that the button states are worked out once the listeners and labels are in place.
  ViewInfo();
}

void CardInfoSubUI::ViewInfo() {
  // The base sets its own button states first; the lines below then override some of them.
  CardInfoUIBase::ViewInfo();
  if (birthday) birthday->Set();
  const Shared<Data::CardData> card = Card();
  if (isChara && card) {
    // For character cards, max_image_no 0 leads to the tree with the button forced on, 1 keeps the
    // state the base gave it and calls ImageChange, and 2 calls ImageChange with the button forced
    // on.
    const int maxImage = card->row().max_image_no;
    SetButtonListener(imageChangeButton, maxImage < 1
                                             ? Action<>{this, &CardInfoSubUI::TreeImageChangeSelect}
                                             : Action<>{this, &CardInfoSubUI::ImageChange});
    // The page always lets the button work: without a second picture it leads to the tree.
    if (maxImage != 1) {
      SetButtonInteractable(imageChangeButton, true);
      SetActive(imageChangeDisable, false);
      SetActive(imageChangeDisableBase, false);
    }
  }
  // No card counts as being at the cap, which leaves the level-up button disabled.
  const bool atCap = !card || card->row().level == card->row().max_level;
  // Cap raises count only at the highest rank; below it the number left is taken as 0.
  const int restNum = card && card->IsMaxRank() ? card->row().exceed_rest_num : 0;
  // Level 59 of 60 shows a working level-up button. Level 60 of 60 with no raise left shows it
  // disabled under its covers. Level 60 of 60 at the highest rank with 2 raises left goes on
  // below, where the cap button takes its place.
  if (restNum < 1 || !atCap) {
    SetActive(buttonLvLimitExceeded, false);
    SetActive(levelUpButton, true);
    SetButtonInteractable(levelUpButton, !atCap);
    SetActive(levelupDisable, atCap);
    SetActive(levelupDisableBase, atCap);
    return;
  }
  SetActive(buttonLvLimitExceeded, true);
  SetButtonInteractable(buttonLvLimitExceeded, true);
  SetActive(levelUpButton, false);
}

// A still not yet obtained is tappable too: it leads to the node that grants it.
void CardInfoSubUI::MovieStillBtnChange() {
  // The base runs first, since the lines after it undo any disabling it did.
  CardInfoUIBase::MovieStillBtnChange();
  SetButtonInteractable(fullScreenButton, true);
  SetActive(fullScreenDisable, false);
}

// Records the card's master id and kind for the tree view. With no card the earlier choice stays.
void CardInfoSubUI::SelectTreeCard() {
  if (const auto card = Card())
    EnhanceTreeOption::cardData.SetDataByCardId(card->row().card_id, isChara);
}

void CardInfoSubUI::EnhanceTree() {
  SePlayer::PlaySE(SeId::DecideSmall);
  // The card must be chosen before the view opens.
  SelectTreeCard();
  contactsUI->EnhanceTreeView();
}

void CardInfoSubUI::TreeImageChangeSelect() {
  SePlayer::PlaySE(SeId::DecideSmall);
  SelectTreeCard();
  // contactsUI hears of the image-change tap before it is asked to open the tree.
  contactsUI->ChangeIllustButtonTap();
  contactsUI->EnhanceTreeView();
}

// The card id and type passed in are ignored: the tree opens for the page's own card, with the
// collection stored beforehand.
void CardInfoSubUI::GoEnhanceTree_Collection(int /*cardId*/, bool /*cardType*/, int collectionId) {
  EnhanceTreeOption::collectionId = collectionId;
  SelectTreeCard();
  contactsUI->EnhanceTreeView();
}

void CardInfoSubUI::LevelUp() {
  SePlayer::PlaySE(SeId::ShowPopup);
  const auto card = Card();
  // ViewInfo disables the button at the cap, but the method is public, so the level is tested here
  // too.
  if (!card || card->row().level >= card->row().max_level) return;
  StartCoroutine(modalUI->LevelUpWithInfo(card->row().id, card->row().card_id, isChara,
                                          {this, &CardInfoSubUI::Reload}));
}

void CardInfoSubUI::LevelLimitExceeded() {
  const auto card = Card();
  if (!card || card->row().card_id < 1) return;
  StartCoroutine(
      modalUI->LevelLimitExceedWithInfo(card->row().card_id, {this, &CardInfoSubUI::Reload}));
}

// Works from the cached CardGetExceed reply and sends no request itself. Without that reply, or
// without card_exceed in it, nothing opens.
void CardInfoSubUI::OpenLevelLimitExceedModal() {
  const auto reply = Network::ResponseCache::Get<Network::Api::CardGetExceed>();
  if (!reply || !reply->card_exceed) return;
  modalUI->OpenLevelLimitExceedModal(reply->card_exceed, reply->target_access,
                                     {this, &CardInfoSubUI::Reload});
}

// The dress-up app opens behind its own splash, on whatever it shows first.
void CardInfoSubUI::DressUp() {
  SePlayer::PlaySE(SeId::ShowPopup);
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneVestaire,
                                                ToInt(SplashScreen::TextureType::VESTAIRE), nullptr,
                                                SceneHome::App::LoadOption::None, nullptr);
}

void CardInfoSubUI::SetData(int cardId, bool chara) {
  // The request for the previous card is cancelled before the new one starts. The new one is not
  // awaited, so the page shows the card without waiting for its tree.
  ContactsApiManager::CardGetTreeCancel();
  StartCoroutine(ContactsApiManager::CardGetTree(cardId, false));
  if (chara) {
    SetCardDataOnly(CardDataManager::GetCharaCardByCardID(cardId));
  } else {
    SetCardDataOnly(CardDataManager::GetMemoryCardByCardID(cardId));
  }
  // The manager must have a card for cardId, as its row is read straight away.
  const auto card = Card();
  if (card->row().new_flag == 1) {
    StartCoroutine(ContactsApiManager::CardSelect(cardId));
    // Cleared at once and not on the reply, so coming back to this card does not send CardSelect
    // again.
    card->row().new_flag = 0;
  }
  // SetCardDataOnly is followed by this call so that the buttons match the new card.
  ViewInfo();
}

}  // namespace TAVRO::SceneContacts
