/*
 * Builds and runs the dialog that lists what a card's first story needs. Open throws away the rows
 * of the last card, copies one template row for each bond level and each needed card, then shows
 * the dialog and waits until the close button or the back key sets bFinished. Bond needs come from
 * the master data and card needs from the player's response data, so either list can be missing
 * without affecting the other. Taps on a card row are passed up through OnHowToGet.
 */
#include "card_story/modal/unlock_info_modal.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/characters/character_manager.h"
#include "net/response_cache.h"
#include "ui_common/card/card_s_ui.h"

namespace TAVRO::SceneCardStory::Modal {
namespace {

using Localize::LocalizeManager;
using TAVRO::Data::CardDataManager;

// Places the copy beside its template. The template is switched off in Awake and a copy takes over
// that state, so it has to be switched on here.
template <class Row>
Ref<Row> CopyOf(const Ref<Row>& original) {
  const Ref<Row> row =
      BehaviourBase::Instantiate<Row>(original->gameObject(), original->transform()->parent());
  row->gameObject()->SetActive(true);
  return row;
}

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Modal::UnlockInfoCard)
COMPONENT(::TAVRO::SceneCardStory::Modal::UnlockInfoCharaBonds)
COMPONENT(::TAVRO::SceneCardStory::Modal::UnlockInfoModal)

void UnlockInfoCard::Awake() {
  UIBase::Awake();
  SetText(textUnlock, LocalizeManager::Get("CARDSTORY_COND_UNLOCK"));
}

// Looks the id up among the character cards first, then the memory cards; an id in neither leaves
// the template's name text.
void UnlockInfoCard::Init(Shared<NeedCard> need) {
  needCard = std::move(need);
  const int id = needCard->id;
  const auto& tables = Network::ResponseCache::Tables();
  if (const auto master = tables.GetCharaCard(id)) {
    SetText(textCardName, master->card_name);
  } else if (const auto memory = tables.GetMemoryCard(id)) {
    SetText(textCardName, memory->card_name);
  }
  ShowCard();
  UpdateCard();
  if (buttonHowToGet) {
    buttonHowToGet->Init(LocalizeManager::Get("CARDSTORY_COND_LOCK"),
                         {this,
                          [this] {
                            if (OnHowToGet && needCard) OnHowToGet(needCard->id);
                          }},
                         false);
  }
}

void UnlockInfoCard::UpdateCard() {
  // Reads the need record shared with the response data, so a change made in that record shows on
  // the next call without rebuilding the row.
  const bool got = needCard && needCard->is_get != 0;
  goUnlockRoot->SetActive(got);
  goLockRoot->SetActive(!got);
}

// The card at level 1, as one the player need not own.
void UnlockInfoCard::ShowCard() {
  if (!cardS || !needCard) return;
  const int id = needCard->id;
  const auto& tables = Network::ResponseCache::Tables();
  if (tables.GetCharaCard(id)) {
    const auto card = CardDataManager::GetCharaCardByCardID_NoUser(id, 1);
    cardS->Init(card->charaCard, -1, nullptr, nullptr, nullptr, true, nullptr, "", 0, -1);
  } else if (tables.GetMemoryCard(id)) {
    const auto card = CardDataManager::GetMemoryCardByCardID_NoUser(id, 1);
    cardS->Init(card->memoryCard, -1, nullptr, nullptr, nullptr, true, nullptr, "", 0, -1);
  }
}

void UnlockInfoCharaBonds::Init(const Need& need) {
  // Cleared first, so that the template's picture does not show while the icon loads or when the
  // character is not found.
  SetTexture(imageCharaIcon, nullptr);
  const auto chara = TAVRO::Data::CharacterManager::GetById(need.id);
  if (!chara) return;
  // Reaching the level is enough: a need of 20 is met at 20 and not at 19.
  const bool met = chara->Ll() >= need.need_ll;
  goLock->SetActive(!met);
  goUnlock->SetActive(met);
  // Groups the thousands, so 1200 is written as 1,200, and 0 still gives a digit.
  SetText(textBondLv, Format("{0:#,0}", need.need_ll));
  if (const auto master = chara->MasterCharacter(); master && imageCharaIcon)
    GeneralImageManager::Load(master->SnsIconPath(), imageCharaIcon);
}

void UnlockInfoModal::Awake() {
  ModalBase::Awake();
  charaBondsPrefab->gameObject()->SetActive(false);
  cardBarPrefab->gameObject()->SetActive(false);
  SetText(textTitle, LocalizeManager::Get("CARDSTORY_COND_TITLE"));
  SetText(textInfo, LocalizeManager::Get("CARDSTORY_COND_TEXT"));
}

void UnlockInfoModal::OnEnable() {
  ModalBase::OnEnable();
  BackButtonManager::SetBackAction({this, &UnlockInfoModal::Finish});
}

void UnlockInfoModal::OnDisable() {
  const Action<> finish{this, &UnlockInfoModal::Finish};
  // The manager may already be gone when the scene is torn down, and an action pushed later by
  // another screen must not be removed in place of this one.
  if (BackButtonManager::IsExistInstance() && !BackButtonManager::backActions().empty() &&
      BackButtonManager::backActions().back() == finish) {
    BackButtonManager::DelBackAction(finish);
  }
  ModalBase::OnDisable();
}

void UnlockInfoModal::Clear() {
  for (const auto& row : charaBonds) {
    if (row) Destroy(row->gameObject());
  }
  for (const auto& row : cards) {
    if (row) Destroy(row->gameObject());
  }
  charaBonds.clear();
  cards.clear();
}

Step UnlockInfoModal::Open(Shared<Data::CardData> cardData) {
  const Ref<UnlockInfoModal> self = this;
  // Done before the null test, so a call without a card still drops the old rows, and then returns
  // without showing the dialog.
  Clear();
  if (!cardData) co_return;
  if (const auto& master = cardData->masterCardStory;
      master && !master->story.IsNull() && !master->story.empty() && master->story[0]) {
    // Only the first story's needs are listed; those of later stories are not read.
    for (const auto& need : master->story[0]->character) {
      if (!need) continue;
      charaBonds.push_back(CopyOf(charaBondsPrefab));
      charaBonds.back()->Init(*need);
    }
  }
  if (const auto& row = cardData->responseCard;
      row && !row->story.IsNull() && !row->story.empty() && row->story[0]) {
    for (const auto& need : row->story[0]->need_card) {
      if (!need) continue;
      cards.push_back(CopyOf(cardBarPrefab));
      cards.back()->Init(need);
      // Looks at the dialog's OnHowToGet when the row is tapped, so it may be set after Open has
      // started. The dialog stays open after the tap.
      cards.back()->OnHowToGet = {this, [this](int cardId) {
                                    if (OnHowToGet) OnHowToGet(cardId);
                                  }};
    }
  }
  bFinished = false;
  buttonClose->Init(LocalizeManager::Get("CARDSTORY_COND_CLOSE"), {this, &UnlockInfoModal::Finish},
                    true);
  gameObject()->SetActive(true);
  co_await ModalBase::Open();
  if (!self) co_return;
  // Cleared again after the opening: a close or back press made while it played is dropped, and
  // the dialog waits for a new one.
  bFinished = false;
  while (self && !bFinished) co_await NextFrame();
  if (!self) co_return;
  co_await ModalBase::Close();
  if (self) gameObject()->SetActive(false);
}

// Refreshes the card rows only; bond rows keep the state they were given in Open.
void UnlockInfoModal::UpdateCards() {
  for (const auto& row : cards) {
    if (row) row->UpdateCard();
  }
}

}  // namespace TAVRO::SceneCardStory::Modal
