#include "vestaire/modal/item_modals.h"

#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "ui_common/items/costume_icon_loader.h"
#include "vestaire/ui/vestaire_ui.h"

namespace TAVRO::SceneVestaire::Modal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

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
  OnInitialize();
}

void VestaireSheetModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &VestaireSheetModal::OnBackKey});
}

void VestaireSheetModal::OnDisable() {
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelItemBackAction({this, &VestaireSheetModal::OnBackKey});
  UIBase::OnDisable();
}

void VestaireSheetModal::OnBackKey() {
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

Step VestaireSheetModal::In() {
  gameObject()->SetActive(true);
  if (animInOut) co_await animInOut->In();
}

Step VestaireSheetModal::Out() {
  if (modalBlur) modalBlur->SetEnabled(false);
  if (animInOut) co_await animInOut->Out();
  if (modalBlur) modalBlur->SetEnabled(true);
}

void VestaireSheetModal::Close() {
  const Ref<UI::VestaireModalManager> host = modalManager.Lock();
  if (host) {
    host->StartCoroutine(CloseProc());
  } else {
    StartCoroutine(CloseProc());
  }
}

Step VestaireSheetModal::CloseProc() {
  const Ref<VestaireSheetModal> self = this;
  co_await Out();
  if (!self) co_return;
  gameObject()->SetActive(false);
  endAction();
}

void HowToGetItemModal::Awake() {
  VestaireSheetModal::Awake();
  SetText(titleText, LocalizeManager::Get("VESTAIRE_MODAL_HOWTOGET_TITLE"));
  SetText(howToText, LocalizeManager::Get("VESTAIRE_MODAL_HOWTOGET_TEXT"));
}

void HowToGetItemModal::OnInitialize() {
  SetButtonListener(getTreeButton, {this, &HowToGetItemModal::OnClickCardTree});
}

void HowToGetItemModal::Set(Collection collection) {
  itemParam = std::move(collection);
  if (!itemParam) return;
  SetText(itemNameText, itemParam->title);
  SetActive(itemIconImage, false);
  Shop::Utility::LoadCostumeImage(itemParam->collection_id, itemIconImage, itemIconDefault);
}

void HowToGetItemModal::OnClickCardTree() {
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

void BigScaleIllustrationModal::SetIllustration(Ref<Texture> texture) {
  SetTexture(illustration, texture);
  SetActive(illustration, static_cast<bool>(texture));
}

}  // namespace TAVRO::SceneVestaire::Modal
