/*
 * Fills the entries of the gacha's card list: a large one with art, skills and attributes, and a
 * small one for a card, an item or a card fragment. Entries are reused, so an Init first wipes
 * what the last prize left, then looks for master data and returns early where there is none. Both
 * kinds remember their card in cardId, which OnDisable uses to cancel loading. The event band
 * decides for itself whether it shows, and the large entry takes its height from that decision.
 */
#include "gacha/card_list/card_info_entries.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "data/cards/sins.h"
#include "data/characters/character_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "gacha/loader/gacha_loader.h"
#include "gacha/reward_codes.h"
#include "gacha/widgets/card_type_info.h"
#include "gacha/widgets/icon_holder.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_reward_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::Gacha::UI {
namespace {

using Localize::LocalizeManager;
using Network::CardType;
using SceneBattle::PassiveSkillController;
using Type = Common::Card::CardLUI::Type;

// These tell GetSkillIconNo which skill the icon is for: a character's passive, a memory's passive
// or a character's active skill.
constexpr int kTieChara = 0;
constexpr int kTieMemory = 1;
constexpr int kTieActive = 2;

// Empty when the character or its master row is not there; SetCharaName then hides the label.
std::string CharaTitle(int charaId) {
  const auto chara = Data::CharacterManager::GetById(charaId);
  const auto master = chara ? chara->MasterCharacter() : nullptr;
  return master ? master->title : std::string();
}

}  // namespace

COMPONENT(CardListEventBand)
COMPONENT(PickupCardInfo)
COMPONENT(NormalCardInfo)

void CardListEventBand::Set(int eventId, DateTime time, bool bRevival, std::string_view key) {
  // A re-run hides the band even while its event is on. AddPickups sizes the slot in the list with
  // the same test, so the two have to change together or entries and slots differ in height.
  const bool shown = eventId >= 1 && !bRevival && IsEventNow(eventId, time);
  SetActiveEventInfo(shown);
  if (!shown) return;
  SetText(textEvent, LocalizeManager::Get(key));
  SetText(textEventName, EventTitle(eventId));
}

void CardListEventBand::SetActiveEventInfo(bool flag) {
  SetActive(gameObject(), flag);
  SetActive(textEvent, flag);
  SetActive(textEventName, flag);
}

void PickupCardInfo::Awake() {
  UIBase::Awake();
  SetText(textMarkGet, LocalizeManager::Get("GACHA_MODAL_CARDLIST_GET"));
  if (skillObjClone) skillObjClone->gameObject()->SetActive(false);
}

Vec2 PickupCardInfo::ItemSize() {
  // A zero size means not read yet. The first read has to come before SetEventInfo changes
  // sizeDelta, or the size without the band would be kept as the full one.
  if (itemSize == Vec2{}) itemSize = transform()->sizeDelta;
  return itemSize;
}

Vec2 PickupCardInfo::NonEventItemSize() {
  if (nonEventItemSize == Vec2{}) {
    // Worked out from the remembered full size, not from the transform, which may already be
    // shrunk: 300 high with a band of 40 gives 260. Without a band both sizes are equal.
    nonEventItemSize = ItemSize();
    if (eventObj) nonEventItemSize.y -= eventObj->transform()->sizeDelta.y;
  }
  return nonEventItemSize;
}

// A pooled entry keeps the art of the card it showed last until the new art has come.
void PickupCardInfo::ResetArt() {
  if (nonAwakenCardLS) nonAwakenCardLS->ResetImage();
  if (awakenCardLS) awakenCardLS->ResetImage();
}

// Skill rows are made anew for each card, so the old ones are destroyed. The exchange empties
// skillObjs first, so a second Clear, such as the one in OnDestroy, does not destroy a row twice.
void PickupCardInfo::Clear() {
  for (const Ref<SceneContacts::CardInfoSkillUI>& row : std::exchange(skillObjs, {})) {
    if (row) Destroy(row->gameObject());
  }
  SetActive(goMarkGet, false);
}

// Copies the hidden template under the template's own parent and records the copy for Clear to
// destroy. The result is null without a template, so callers test it before they fill the row.
Ref<SceneContacts::CardInfoSkillUI> PickupCardInfo::AddSkillRow() {
  if (!skillObjClone) return nullptr;
  const Ref<SceneContacts::CardInfoSkillUI> row = Instantiate(
      Ref<SceneContacts::CardInfoSkillUI>(skillObjClone), skillObjClone->transform()->parent());
  row->gameObject()->SetActive(true);
  skillObjs.push_back(row);
  return row;
}

void PickupCardInfo::SetParams(const Network::Response::MasterCard& master, bool loaderIcons) {
  // The place in kAllSins is also the place in both widget lists, so these have to be wired in the
  // same order. Either list may be shorter than seven; the values beyond its end are skipped.
  for (size_t i = 0; i < kSins; ++i) {
    const int sin = Data::kAllSins[i];
    if (i < paramTexts.size())
      SetText(paramTexts[i], Format("{0:#,0}", Data::Sins::BaseParam(master, sin)));
    if (i >= attributeImages.size()) continue;
    // A character's icons come from the gacha loader, a memory's from Resources. An icon that is
    // not found leaves the texture as it was.
    const Ref<Texture> icon = loaderIcons
                                  ? Loader::GachaLoader::GetAttributeIcon(sin)
                                  : Resources::Load<Texture>(Format(
                                        SceneContacts::CardInfoAttrUIIcon::kIconPathFormat, sin));
    if (icon) SetTexture(attributeImages[i], icon);
  }
}

void PickupCardInfo::SetCharaName(int charaId) {
  const std::string title = CharaTitle(charaId);
  SetActive(charaNameText, !title.empty());
  SetText(charaNameText, title);
}

void PickupCardInfo::SetEventInfo(int eventId, DateTime time, bool bRevival) {
  // Both sizes are read before the entry takes the one it needs now. It takes the size of its
  // slot in the list: an entry without its band would otherwise keep the band's height and lie
  // over the top of the entry below it.
  const Vec2 withBand = ItemSize();
  const Vec2 withoutBand = NonEventItemSize();
  if (eventObj) eventObj->Set(eventId, time, bRevival, "GACHA_MODAL_CARDLIST_PICKUP_EVENT");
  transform()->sizeDelta =
      eventObj && eventObj->gameObject()->activeSelf() ? withBand : withoutBand;
}

// The old skills and art go before the master check, so a card without master data does not show
// them either. The unnamed flag is not read.
void PickupCardInfo::Init(const CharaCardRow& row, DateTime time, bool, Ref<BehaviourBase> host,
                          bool bRevival) {
  Clear();
  ResetArt();
  const auto card = Common::Card::WithMaster(row.Data);
  if (!card) return;
  const auto& master = *card->master_charaCard();
  cardId = master.card_id;
  nonAwakenCardLS->Init(Type::CharacterNoUser, cardId, card->charaCard->image_no, host, cardId);
  // The awakened art has the number after the card's own: image_no 1 puts 1 in the first picture
  // and 2 in this one.
  if (awakenCardLS)
    awakenCardLS->Init(Type::CharacterNoUser, cardId, card->charaCard->image_no + 1, host, cardId);
  SetActive(awakenObj, true);
  SetText(nonAwakenText, LocalizeManager::Get("GACHA_MODAL_CARDLIST_PICKUP_NONAWAKEN"));
  SetText(awakenText, LocalizeManager::Get("GACHA_MODAL_CARDLIST_PICKUP_AWAKEN"));
  SetActive(nonAwakenText, true);
  SetCharaName(master.chara_id);
  SetCardName(master.card_name);
  SetRarity(master.rarity, master.IsURPlus());
  if (cardReward) cardReward->Init(card->master_charaCard());
  // The active skill's row is added before the passive's, and either may be absent. The linked
  // passive gives the long text, which is empty without it.
  if (const auto active = card->active()) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieActive);
    const auto linked = card->passive_inActive();
    if (const auto skill = AddSkillRow())
      skill->Init(*active, icon.categoryNo, icon.skillNo,
                  linked && linked->passiveSkill ? linked->passiveSkill->long_info : "",
                  master.active_skill_name);
  }
  if (const auto passive = card->passive(); passive && passive->passiveSkill) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieChara);
    if (const auto skill = AddSkillRow())
      skill->Init(*passive, false, icon.categoryNo, icon.skillNo, master.passive_skill_name);
  }
  SetParams(master, true);
  SetEventInfo(master.event_id, time, bRevival);
  if (cardTypeInfo) cardTypeInfo->Set(CardType::Character);
  SetActive(goMarkGet, Data::CardDataManager::IsHave(cardId));
}

// The same pool serves characters and memories. A memory has no second stage and no character
// name, so those widgets are switched off here, and the character's Init switches them on again; a
// widget hidden in one needs showing in the other.
void PickupCardInfo::Init(const MemoryCardRow& row, DateTime time, bool, Ref<BehaviourBase> host,
                          bool bRevival) {
  Clear();
  ResetArt();
  const auto card = Common::Card::WithMaster(row.Data);
  if (!card) return;
  const auto& master = card->master();
  cardId = master.card_id;
  nonAwakenCardLS->Init(Type::MemoryNoUser, cardId, -1, host, cardId);
  SetActive(nonAwakenText, false);
  SetActive(awakenObj, false);
  SetActive(charaNameText, false);
  SetCardName(master.card_name);
  SetRarity(master.rarity, false);
  if (cardReward) cardReward->Init(card->master_memoryCard());
  if (const auto passive = card->passive(); passive && passive->passiveSkill) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieMemory);
    if (const auto skill = AddSkillRow())
      skill->Init(*passive, true, icon.categoryNo, icon.skillNo, master.passive_skill_name);
  }
  SetParams(master, false);
  SetEventInfo(master.event_id, time, bRevival);
  if (cardTypeInfo) cardTypeInfo->Set(CardType::Memory);
  SetActive(goMarkGet, Data::CardDataManager::IsHave(cardId));
}

void PickupCardInfo::Cleanup() {
  for (const Ref<RawImage>& image : attributeImages) SetTexture(image, nullptr);
}

// The entry may still be waiting for its art when it is disabled. The id is -1 until a first card
// is set, hence the test.
void PickupCardInfo::OnDisable() {
  if (cardId > 0) Common::Card::CardLoader::Cancel(cardId);
  UIBase::OnDisable();
}

void PickupCardInfo::OnDestroy() {
  Clear();
  UIBase::OnDestroy();
}

void NormalCardInfo::Awake() {
  UIBase::Awake();
  SetText(textMarkGet, LocalizeManager::Get("GACHA_MODAL_CARDLIST_GET"));
}

Vec2 NormalCardInfo::ItemSize() {
  if (itemSize == Vec2{}) itemSize = transform()->sizeDelta;
  return itemSize;
}

void NormalCardInfo::Cleanup() {
  // Covers the widgets of all three kinds of prize, since the next one may be of another kind. The
  // icon objects are hidden, not destroyed, so a later Init can use them again.
  for (const auto& text : {textRarity, textName, textChara}) SetActive(text, false);
  if (cardTypeInfo) cardTypeInfo->Clear();
  SetActive(cardS, false);
  SetActive(itemS, false);
  SetActive(cardPartsS, false);
  // The id of -1 and the revival flag each make the band hide itself, so the time does not matter.
  SetEventInfo(-1, Network::Response::ServerNow(), true);
  SetActive(goMarkGet, false);
}

// Loading is cancelled under the old id, so that has to come before cardId goes back to -1. Items
// and fragments leave it at -1, and OnDisable then cancels nothing.
void NormalCardInfo::Reset() {
  Cleanup();
  if (cardId > 0) Common::Card::CardLoader::Cancel(cardId);
  cardId = -1;
  cardS->ResetImage();
}

void NormalCardInfo::SetEventInfo(int eventId, DateTime time, bool bRevival) {
  if (eventObj) eventObj->Set(eventId, time, bRevival, "GACHA_MODAL_CARDLIST_NORMAL_EVENT");
}

// Does what both kinds of card share; on false the entry stays as blank as Reset left it. The two
// kinds keep their record in differently named members, so the choice has to be made at compile
// time.
template <class Card>
bool NormalCardInfo::InitCard(const Shared<Card>& card) {
  if (!Common::Card::WithMaster(card)) return false;
  cardId = card->master().card_id;
  if constexpr (std::is_same_v<Card, Data::CharaCardData>) {
    cardS->Init(card->charaCard, -1, nullptr, nullptr, nullptr, true, nullptr, {}, 0, cardId);
  } else {
    cardS->Init(card->memoryCard, -1, nullptr, nullptr, nullptr, true, nullptr, {}, 0, cardId);
  }
  SetActive(cardS, true);
  SetText(textName, card->master().card_name);
  SetActive(textName, true);
  SetActive(textRarity, true);
  SetActive(goMarkGet, Data::CardDataManager::IsHave(cardId));
  return true;
}

void NormalCardInfo::Init(const CharaCardRow& row, DateTime time, bool bRevival) {
  Reset();
  if (!InitCard(row.Data)) return;
  const auto& master = *row.Data->master_charaCard();
  SetText(textRarity, RarityText(master.rarity, master.IsURPlus()));
  SetText(textChara, LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(master.chara_id)));
  SetActive(textChara, true);
  SetEventInfo(master.event_id, time, bRevival);
  if (cardTypeInfo) cardTypeInfo->Set(CardType::Character);
  if (cardReward) cardReward->Init(row.Data->master_charaCard());
}

void NormalCardInfo::Init(const MemoryCardRow& row, DateTime time, bool bRevival) {
  Reset();
  if (!InitCard(row.Data)) return;
  const auto& master = row.Data->master();
  SetText(textRarity, RarityText(master.rarity, false));
  SetEventInfo(master.event_id, time, bRevival);
  if (cardTypeInfo) cardTypeInfo->Set(CardType::Memory);
  if (cardReward) cardReward->Init(row.Data->master_memoryCard());
}

void NormalCardInfo::InitByItem(const Shared<Data::ItemData>& item,
                                const Ref<GameObject>& itemTemplate) {
  Reset();
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  // Made the first time this entry shows an item and then kept. Cleanup hides it, so it has to be
  // switched on after each Init.
  if (!itemS) itemS = MakeIconIn<Common::Item::ItemSUI>(itemTemplate, parentTransform);
  itemS->Init(item);
  SetActive(itemS, true);
  SetText(textName, master->title);
  SetText(textRarity, LocalizeManager::Get("INFO_ITEM"));
  SetActive(textName, true);
  SetActive(textRarity, true);
}

void NormalCardInfo::InitByFragment(const Shared<Data::ItemData>& item,
                                    const Ref<GameObject>& partsTemplate) {
  Reset();
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  const int itemId = master->item_id;
  if (!cardPartsS)
    cardPartsS = MakeIconIn<Common::Card::CardPartsSUI>(partsTemplate, parentTransform);
  cardPartsS->Init(itemId);
  SetActive(cardPartsS, true);
  const auto fragment = Data::CardDataManager::GetCardFragmentByItemId(itemId);
  // Without fragment data the icon is shown alone, and the labels stay hidden from Reset.
  if (!fragment) return;
  const auto chara = fragment->master_charaCard();
  SetText(textRarity, RarityText(fragment->rarity(), chara && chara->IsURPlus()));
  SetText(textName, fragment->fragment_name());
  SetActive(textRarity, true);
  SetActive(textName, true);
  if (cardTypeInfo && chara) {
    cardTypeInfo->Set(CardType::Character);
  } else if (cardTypeInfo && fragment->master_memoryCard()) {
    cardTypeInfo->Set(CardType::Memory);
  }
}

void NormalCardInfo::OnDisable() {
  if (cardId > 0) Common::Card::CardLoader::Cancel(cardId);
  UIBase::OnDisable();
}

}  // namespace TAVRO::Gacha::UI
