/*
 * Stages three presentations: a card's rank-up, its blooming, and a present. In the first two a
 * small relay component passes an animation clip's event to the modal, which changes the card at
 * that moment, so the card is first built in its earlier state. The present is filled by Set and
 * takes two presses, one to open it and one to close it. The modals share the back key's stack,
 * adding their actions while shown and clearing them up in OnDisable. Each reports its end through
 * the closing callback given to Init.
 */
#include "cards/modal/tree_presentations.h"

#include <algorithm>

#include "backgrounds/entry.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/anim/clip_event_call.h"
#include "engine/base/format.h"
#include "net/response_cache.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/costume_icon_loader.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using CardType = Common::Card::CardLUI::Type;

constexpr int kCapLevelsPerRank = 10;
constexpr int kCollectionReward = 3;
constexpr std::string_view kStarClip = "RankUp_Star";
constexpr std::string_view kMemoryStarClip = "RankUp_Star2";
constexpr std::string_view kFloweringOut = "Flowering_Out";
constexpr std::string_view kPresentAdd = "Present_Add";
constexpr std::string_view kPresentOpen = "Present_Open";

std::string Counted(int value) { return Format("{0:#,0}", value); }

// The picture of a background or still reward, loaded on the scene manager's host so that it
// lands even when the present has closed first; the placeholder stays until it is there.
void LoadBackgroundIcon(const OptionalRef<RawImage>& image, const OptionalRef<GameObject>& standIn,
                        const std::string& code) {
  if (!image) return;
  // The callback has no owner, so it captures its own copies of both references and nothing that
  // belongs to the modal.
  const Ref<RawImage> picture = image;
  const OptionalRef<GameObject> placeholder = standIn;
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      SceneVestaire::UI::LoadBackGroundIcon(picture, code, {kNoOwner, [picture, placeholder] {
                                                              UIBase::SetActive(picture, true);
                                                              UIBase::SetActive(placeholder, false);
                                                            }}));
}

Shared<Data::CardData> OwnedCard(int cardId, bool isChara) {
  if (isChara) return CardDataManager::GetCharaCardByCardID(cardId);
  return CardDataManager::GetMemoryCardByCardID(cardId);
}

// Tells whether action is the newest entry on the back stack; an empty stack gives false before
// back() is reached.
bool IsTop(const Action<>& action) {
  const auto& stack = BackButtonManager::backActions();
  return !stack.empty() && stack.back() == action;
}

}  // namespace

COMPONENT(ContactsRankUpCardAnim)
COMPONENT(ContactsRankUpCardModal)
COMPONENT(ContactsFloweringCardModalAnim)
COMPONENT(ContactsFloweringCardModal)
COMPONENT(ContactsPresentModal)
CLIP_EVENT(ContactsRankUpCardAnim, RankChange)
CLIP_EVENT(ContactsFloweringCardModalAnim, CardChange)

void ContactsRankUpCardAnim::RankChange() {
  if (changeRankAct) changeRankAct();
}

// With 5 places and a maxRank of 5, rank 5 takes place 0 and rank 4 takes place 1. The upper bound
// is kept at 0 or more because std::clamp needs a low bound that doesn't exceed the high one, even
// when there are no places.
int ContactsRankUpCardModal::StarPlace(int maxRank, int rank, int places) {
  return std::clamp(maxRank - rank, 0, std::max(0, places - 1));
}

void ContactsRankUpCardModal::Init(Action<> endAction, Ref<BehaviourBase> stepHost) {
  closeAction = std::move(endAction);
  host = std::move(stepHost);
  SetActive(starObj, false);
  anim_rankup->Init({this, &ContactsRankUpCardModal::RankChange});
  SetText(titleText, LocalizeManager::Get("CONTACTS_CARD_RANK_UP_TITLE"));
  SetText(levelInfoText, LocalizeManager::Get("CONTACTS_CARD_LEVEL_MAX_UP"));
  SetText(btnText, LocalizeManager::Get("CONTACTS_OK_BTN"));
  SetButtonListener(btn, {this, &ContactsRankUpCardModal::Close});
}

// The card shows the rank before; the new star lights at the clip's moment.
void ContactsRankUpCardModal::Set(int cardId, bool isChara,
                                  Shared<Network::Response::ItemGain> reward) {
  // Set can run again on the same modal, so the earlier card object goes before a new one is made.
  if (card) Destroy(card->gameObject());
  const Ref<GameObject> made = Instantiate(cardPrefab, cardRootObj);
  made->SetActive(true);
  card = made->GetComponent<Common::Card::CardLUI>();
  const auto owned = OwnedCard(cardId, isChara);
  const int maxLevel = owned ? owned->maxLevel() : 0;
  rank = owned ? owned->row().rank : 0;
  maxRank = owned ? owned->master().rarity : 0;
  card->Init(isChara ? CardType::Character : CardType::Memory, cardId, -1, host, -1, false, true);
  // The star's local scale is saved before the change of parent and put back afterwards, and its
  // anchored position is zeroed so that it sits at the chosen place's anchor.
  const Vec3 scale = starObj->localScale;
  card->RankChange(rank - 1);
  if (!starRootObj.empty()) {
    starObj->SetParent(starRootObj[StarPlace(maxRank, rank, static_cast<int>(starRootObj.size()))],
                       false);
  }
  SetActive(starObj, true);
  starObj->anchoredPosition = {0, 0};
  starObj->localScale = scale;
  // Runs on the modal manager because this object may still be inactive; the coroutine itself
  // waits for it to be shown.
  Modal::ModalManager::StartCoroutineByInstance(WaitThenStar(isChara));
  if (onImage) SetSprite(onImage, Resources::Load<Sprite>("Contacts/icon_star/Rank_On"));
  // maxLevel is taken as the cap after the rank-up, so the earlier one is ten lower: a cap of 60
  // shows 50 before and 60 after.
  SetText(levelNumText_before, Format(LocalizeManager::Get("CONTACTS_LEVEL_UP_TEXT"),
                                      Counted(maxLevel - kCapLevelsPerRank)));
  SetText(levelNumText_after,
          Format(LocalizeManager::Get("CONTACTS_LEVEL_UP_TEXT"), Counted(maxLevel)));
  SetActive(itemObj, static_cast<bool>(reward));
  if (!reward) return;
  const auto master = Network::ResponseCache::GetMasterItem(reward->item_id);
  SetText(itemInfoText, Format(LocalizeManager::Get("CONTACTS_RANK_UP_ITEM_GET"),
                               master ? master->title : "", reward->get_count));
  // The held count must already include the reward when Set runs: 12 held after gaining 3 shows 9
  // before and 12 after.
  const int held = Data::ItemDataManager::TotalCountByItemId(reward->item_id);
  SetText(itemNumText_before, Counted(held - reward->get_count));
  SetText(itemNumText_after, Counted(held));
  if (master) {
    OrbisUtil::GeneralImageManager::Load(master->ItemHeaderIconPath(),
                                         Ref<RawImage>(itemIcon_before));
    OrbisUtil::GeneralImageManager::Load(master->ItemHeaderIconPath(),
                                         Ref<RawImage>(itemIcon_after));
  }
}

// Waits twice: until the modal is active, and then, with the star clip started, until anim has
// finished. Both waits cross frames, so self is tested after each to notice a modal destroyed in
// the meantime.
Step ContactsRankUpCardModal::WaitThenStar(bool isChara) {
  const Ref<ContactsRankUpCardModal> self = this;
  while (self && !gameObject()->activeInHierarchy()) co_await NextFrame();
  if (!self) co_return;
  if (anim_star) anim_star->Play(isChara ? kStarClip : kMemoryStarClip);
  while (self && anim && anim->IsPlaying()) co_await NextFrame();
  // Close is registered only if the modal is still showing; once OnDisable has run, a new entry
  // would miss its removal there.
  if (self && gameObject()->activeInHierarchy())
    BackButtonManager::SetBackAction({this, &ContactsRankUpCardModal::Close});
}

// Reached from the clip's event through anim_rankup. It raises the card from rank - 1, where Set
// left it, to rank, and picks a different star sprite when that is the highest rank.
void ContactsRankUpCardModal::RankChange() {
  if (card) card->RankChange(rank);
  if (onImage)
    SetSprite(onImage, Resources::Load<Sprite>(rank == maxRank ? "Contacts/icon_star/Rank_On_Max"
                                                               : "Contacts/icon_star/Rank_On"));
}

void ContactsRankUpCardModal::Close() { host->StartCoroutine(CloseProc()); }

Step ContactsRankUpCardModal::CloseProc() {
  const Ref<ContactsRankUpCardModal> self = this;
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeAction();
}

// The back key does nothing until the star has lit.
void ContactsRankUpCardModal::OnEnable() {
  UIBase::OnEnable();
  if (anim) anim->In();
  BackButtonManager::BackStop(true);
}

void ContactsRankUpCardModal::OnDisable() {
  if (BackButtonManager::IsExistInstance()) {
    BackButtonManager::DelItemBackAction({this, &ContactsRankUpCardModal::Close});
    BackButtonManager::BackStop(false);
  }
  UIBase::OnDisable();
}

void ContactsFloweringCardModalAnim::CardChange() {
  if (cardChangeAction) cardChangeAction();
}

void ContactsFloweringCardModalAnim::OutAnim() { anim->Play(kFloweringOut); }

bool ContactsFloweringCardModalAnim::isPlaying() const { return anim && anim->isPlaying(); }

// Looks the card up on each call, so ImageChange sees the owned record as it is at that moment; a
// card that isn't found gives 0.
int ContactsFloweringCardModal::MaxImageNo() const {
  const auto owned = OwnedCard(cardID, isChara);
  return owned ? owned->row().max_image_no : 0;
}

void ContactsFloweringCardModal::Init(int cardId, bool IsChara, Action<> CloseAction,
                                      Action<> ReloadAction) {
  cardID = cardId;
  isChara = IsChara;
  closeAction = std::move(CloseAction);
  reloadAction = std::move(ReloadAction);
  if (cardL) Destroy(cardL->gameObject());
  const Ref<GameObject> made = Instantiate(cardPrefab, cardRoot);
  made->SetActive(true);
  cardL = made->GetComponent<Common::Card::CardLUI>();
  // Starts one image before the last: with a max_image_no of 2 the card opens on 1, and
  // ImageChange later turns it to 2. The owned record must therefore already hold the number after
  // blooming.
  cardL->Init(isChara ? CardType::Character : CardType::Memory, cardID, MaxImageNo() - 1, this, -1,
              false, true);
  anim->Init({this, &ContactsFloweringCardModal::ImageChange});
  SetButtonListener(backGroundButton, {this, &ContactsFloweringCardModal::Close});
}

void ContactsFloweringCardModal::ImageChange() {
  if (cardL)
    cardL->Init(isChara ? CardType::Character : CardType::Memory, cardID, MaxImageNo(), this, -1,
                false, true);
  if (reloadAction) reloadAction();
}

// A press during the blooming is spent on nothing.
void ContactsFloweringCardModal::Close() {
  if (anim->isPlaying()) {
    BackButtonManager::SetBackAction({this, &ContactsFloweringCardModal::Close});
    return;
  }
  Modal::ModalManager::StartCoroutineByInstance(CloseProc());
}

Step ContactsFloweringCardModal::CloseProc() {
  const Ref<ContactsFloweringCardModal> self = this;
  anim->OutAnim();
  // One frame passes before the first isPlaying test, giving the out clip time to start; otherwise
  // the loop could end at once.
  co_await NextFrame();
  while (self && anim->isPlaying()) co_await NextFrame();
  co_await NextFrame();
  if (!self) co_return;
  if (cardL) Destroy(cardL->gameObject());
  cardL = nullptr;
  if (closeAction) closeAction();
  gameObject()->SetActive(false);
}

void ContactsFloweringCardModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ContactsFloweringCardModal::Close});
}

void ContactsFloweringCardModal::OnDisable() {
  const Action<> close{this, &ContactsFloweringCardModal::Close};
  // The action is removed only while it is on top of the stack; when a newer one lies above it,
  // the stack is left as it is.
  if (BackButtonManager::IsExistInstance() && IsTop(close)) BackButtonManager::DelBackAction(close);
  UIBase::OnDisable();
}

void ContactsPresentModal::Init(Action<> endAction) {
  closeAction = std::move(endAction);
  SetButtonListener(backGroundButton, {this, &ContactsPresentModal::Close});
}

// Switches on whichever of the four groups equals shown and switches off the others. SetCollection
// passes nullptr to hide these groups before it turns on the user icon, still or frame itself.
// userIconObj isn't in the list, so it is switched off separately, and callers must turn it on
// after this call.
void ContactsPresentModal::ShowOnly(const OptionalRef<GameObject>& shown) {
  for (const auto& group : {itemRootObj, costumeObj, bgObj, iconObj})
    SetActive(group, group == shown);
  SetActive(userIconObj, false);
}

// A collection shows its own picture where it has one, else its kind's; the placeholders stay
// until a picture arrives.
bool ContactsPresentModal::Set(Shared<Network::Response::CardTree::Tree> data, int charaId) {
  node = std::move(data);
  // Each present starts wrapped, so the first tap opens it; OpenPresent then hands the button over
  // to Close.
  SetButtonListener(backGroundButton, {this, &ContactsPresentModal::OpenPresent});
  // ShowOnly doesn't touch the still, the frame or the movie mark, so they are switched off here
  // to keep an earlier present's from showing.
  SetActive(stillObj, false);
  SetActive(goUserIconFrameRoot, false);
  SetActive(goMarkMovie, false);
  if (node->node_type == kCollectionReward) {
    SetCollection(charaId);
  } else if (node->reward.empty()) {
    closeAction();
    return false;
  } else {
    ShowOnly(itemRootObj);
    SetItems();
  }
  if (anim) anim->Play(kPresentAdd);
  return true;
}

void ContactsPresentModal::SetCollection(int charaId) {
  using Type = Network::CollectionType;
  const auto collection = Network::ResponseCache::GetMasterCollection(node->collection_id);
  const int type = collection ? collection->collection_type : 0;
  // rewardTex must follow the numbering of the cases below: phone, chat, voice, Bgm, movie and
  // movie still at 0 to 5. An index past its end gives a null texture instead of a read outside
  // the vector.
  const auto showIcon = [this](size_t index) {
    ShowOnly(iconObj);
    SetTexture(iconImage, index < rewardTex.size() ? rewardTex[index] : nullptr);
  };
  const auto placeholder = [](const OptionalRef<RawImage>& image,
                              const OptionalRef<GameObject>& standIn) {
    SetActive(image, false);
    SetActive(standIn, true);
  };
  switch (static_cast<Type>(type)) {
    case Type::Phone:
      showIcon(0);
      break;
    case Type::Chat:
      showIcon(1);
      break;
    case Type::Voice:
      showIcon(2);
      break;
    case Type::Bgm:
      showIcon(3);
      break;
    case Type::Movie:
      showIcon(4);
      break;
    case Type::MovieStill:
      showIcon(5);
      break;
    case Type::Costume:
      ShowOnly(costumeObj);
      placeholder(costumeImage, costumeImageDefault);
      // This callback uses the modal's own fields, so it names the modal as its owner, unlike the
      // one in LoadBackgroundIcon. A null texture leaves the placeholder showing.
      SceneVestaire::UI::CostumeIconLoader::Load(collection, charaId,
                                                 {this, [this](Ref<Texture> texture) {
                                                    if (!texture) return;
                                                    SetTexture(costumeImage, texture);
                                                    SetActive(costumeImage, true);
                                                    SetActive(costumeImageDefault, false);
                                                  }});
      break;
    case Type::Image:
      ShowOnly(bgObj);
      placeholder(bgImage, bgImageDefault);
      // The load starts only when a home image record exists for the id; otherwise the placeholder
      // stays.
      if (Network::ResponseCache::GetMasterHomeImage(collection->collection_id))
        LoadBackgroundIcon(bgImage, bgImageDefault, collection->collection_code);
      SetActive(goMarkMovie, Common::IsMovingBackground(collection->collection_id));
      break;
    case Type::Icon:
      ShowOnly(nullptr);
      SetActive(userIconObj, true);
      Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Large,
                                   collection->collection_id, userIconImage, userIconDefault);
      break;
    case Type::Still:
      ShowOnly(nullptr);
      SetActive(stillObj, true);
      placeholder(stillImage, stillDefault);
      LoadBackgroundIcon(stillImage, stillDefault, collection->collection_code);
      break;
    case Type::Frame:
      ShowOnly(nullptr);
      SetActive(goUserIconFrameRoot, true);
      Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Large,
                                        collection->collection_id, imageFrame, goFrameDefault);
      break;
    default:
      break;
  }
}

void ContactsPresentModal::SetItems() {
  if (!itemRootObj) return;
  // Walks a copy of the child list, so destroying the children can't disturb the iteration.
  for (const Ref<Transform>& child : std::vector(itemRootObj->transform()->children()))
    Destroy(child->gameObject());
  if (!itemSPrefab) return;
  for (const auto& reward : node->reward) {
    // Null rewards, ids of 0 or below and items without master data make no icon; the remaining
    // rewards still get theirs.
    if (!reward || reward->item_id <= 0) continue;
    const auto item = Data::ItemDataManager::Get(reward->item_id);
    if (!item || !item->MasterData()) continue;
    const bool fragment = item->MasterData()->item_type == ToInt(Network::ItemType::CardFragment);
    if (fragment && !cardPartsSPrefab) continue;
    const Ref<GameObject> made = Instantiate(
        Ref<GameObject>(fragment ? cardPartsSPrefab : itemSPrefab), itemRootObj->transform());
    made->SetActive(true);
    // The component found on the new object, not the fragment flag, decides how it is initialised.
    // The card-part form takes only the id, so the count isn't passed to it.
    if (const auto parts = made->GetComponent<Common::Card::CardPartsSUI>()) {
      parts->Init(reward->item_id);
    } else if (const auto icon = made->GetComponent<Common::Item::ItemSUI>()) {
      icon->Init(reward->item_id, reward->get_count, -1, -1, false, false, -1, "");
    }
  }
}

// Moves the present from wrapped to opened: the back key and the background button both change
// from OpenPresent to Close, so the next press of either one closes it. The old back action is
// taken off before the new one is added, so the two stages don't both stay registered.
void ContactsPresentModal::OpenPresent() {
  BackButtonManager::DelBackAction({this, &ContactsPresentModal::OpenPresent});
  BackButtonManager::SetBackAction({this, &ContactsPresentModal::Close});
  SePlayer::PlaySE(SeId::DecideSmall);
  if (anim) anim->Play(kPresentOpen);
  SetButtonListener(backGroundButton, {this, &ContactsPresentModal::Close});
}

void ContactsPresentModal::Close() {
  SePlayer::PlaySE(SeId::Cancel);
  closeAction();
}

void ContactsPresentModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ContactsPresentModal::OpenPresent});
}

void ContactsPresentModal::OnDisable() {
  if (BackButtonManager::IsExistInstance()) {
    // The modal may be hidden while wrapped or after opening, so both possible actions are
    // removed.
    BackButtonManager::DelItemBackAction({this, &ContactsPresentModal::OpenPresent});
    BackButtonManager::DelItemBackAction({this, &ContactsPresentModal::Close});
  }
  UIBase::OnDisable();
}

}  // namespace TAVRO::SceneContacts
