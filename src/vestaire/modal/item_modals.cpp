/*
 * Closes sheet dialogs in a fixed order, and lets a how-to-get sheet lead into a card's enhance
 * tree. Initialize must come first, since it stores the opener's action and the manager that Close
 * depends on. Buttons and the back key all end in Close, which runs CloseProc: the out clip first,
 * then the opener's action.
 */
#include "vestaire/modal/item_modals.h"

#include "cards/entry.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "vestaire/ui/vestaire_ui.h"

namespace TAVRO::SceneVestaire::Modal {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Ownership is looked up in the list that fits the card type; an item of another type counts as
// not owned.
bool IsCardOwned(const Network::Response::MasterCollection::List& item) {
  if (item.CardType() == Network::CardType::Memory)
    return static_cast<bool>(Data::CardDataManager::GetMemoryCardByCardID(item.card_id));
  if (item.CardType() == Network::CardType::Character)
    return static_cast<bool>(Data::CardDataManager::GetCharaCardByCardID(item.card_id));
  return false;
}

}  // namespace

COMPONENT(HowToGetItemModal)
COMPONENT(BigScaleIllustrationModal)

void VestaireSheetModal::Initialize(Action<> end_action, Ref<UI::VestaireModalManager> mng) {
  endAction = std::move(end_action);
  modalManager = mng;
  SetButtonListener(closeButton, {this, &VestaireSheetModal::Close});
  // The hook runs last, so an override finds the end action and the manager already set.
  OnInitialize();
}

Step VestaireSheetModal::In() {
  gameObject()->SetActive(true);
  if (animInOut) co_await animInOut->In();
}

Step VestaireSheetModal::Out() {
  if (modalBlur) modalBlur->SetEnabled(false);
  if (animInOut) co_await animInOut->Out();
  // The blur goes back on after the clip, ready for the next opening.
  if (modalBlur) modalBlur->SetEnabled(true);
}

void VestaireSheetModal::Close() {
  const Ref<UI::VestaireModalManager> host = modalManager.Lock();
  if (host) {
    host->StartCoroutine(CloseProc());
  } else {
    // Without a manager the dialog has to run its own closing.
    StartCoroutine(CloseProc());
  }
}

Step VestaireSheetModal::CloseProc() {
  const Ref<VestaireSheetModal> self = this;
  co_await Out();
  // The dialog may have been destroyed during the clip, so its end action is read only while it is
  // still there.
  if (self && endAction) endAction();
}

void HowToGetItemModal::OnInitialize() {
  SetButtonListener(getTreeButton, {this, &HowToGetItemModal::OnClickCardTree});
}

void HowToGetItemModal::Set(Collection collection) {
  itemParam = std::move(collection);
  if (!itemParam) return;
  SetText(itemNameText, itemParam->title);
}

void HowToGetItemModal::OnClickCardTree() {
  // No item set and a card not owned end the same way: a small sound, and the dialog stays open.
  if (!itemParam || !IsCardOwned(*itemParam)) {
    SePlayer::PlaySE(SeId::DecideSmall);
    return;
  }
  SePlayer::PlaySE(SeId::DecideBig);
  SceneContacts::EnhanceTreeOption::PlayEnhanceTree(
      itemParam->card_id, itemParam->CardType() == Network::CardType::Character,
      itemParam->collection_id);
  Close();
}

void BigScaleIllustrationModal::OnInitialize() {
  SetButtonListener(blackBase, {this, &BigScaleIllustrationModal::Close});
}

// The picture opens over the profile, whose close is on the back key while it is shown: the back
// key closes the picture first, or the profile would close beneath it and leave it standing.
void BigScaleIllustrationModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &BigScaleIllustrationModal::OnBackKey});
}

void BigScaleIllustrationModal::OnDisable() {
  // With the manager already gone there is no registration left to take back.
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelItemBackAction({this, &BigScaleIllustrationModal::OnBackKey});
  UIBase::OnDisable();
}

void BigScaleIllustrationModal::OnBackKey() {
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

void BigScaleIllustrationModal::SetIllustration(Ref<Texture> texture) {
  SetTexture(illustration, texture);
  // A null texture hides the image and leaves only the black base.
  SetActive(illustration, static_cast<bool>(texture));
}

}  // namespace TAVRO::SceneVestaire::Modal
