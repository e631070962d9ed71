/*
 * Fills the two kinds of row in the reward list: a card in detail, and a collection by icon and
 * title. The two card overloads run in nearly the same sequence: art, texts, skill rows, values,
 * mission block, type mark and reward panel. Skill rows are cloned from an object inside the
 * prefab, which is hidden once the clones are made. The rows keep no state besides their widgets,
 * so everything shown comes from the data passed in and from the localized texts.
 */
#include "missions/reward/mission_card_list_rows.h"

#include "content/localize/localize_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "data/cards/sins.h"
#include "data/characters/character_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_reward_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;
using SceneBattle::PassiveSkillController;
using Type = Common::Card::CardLUI::Type;

/// Which skill a skill icon is looked up for.
constexpr int kTieChara = 0;
// These are handed to GetSkillIconNo together with the card id, so one card can yield different
// icons for its active and its passive skill.
constexpr int kTieMemory = 1;
constexpr int kTieActive = 2;
// Positions in cartTypeTex. They must match the order in which the prefab lists the two marks.
constexpr size_t kCharaMark = 0;
constexpr size_t kMemoryMark = 1;
constexpr std::string_view kUrPlusKey = "MISSION_RARITY_06";
constexpr std::string_view kRarityKey = "MISSION_RARITY_{0:D2}";

/// A large card view that shows `imageNo` of a card the player need not own.
void ShowCard(const Ref<Common::Card::CardLSUI>& view, Type type, int cardId, int imageNo) {
  if (view) view->Init(type, cardId, imageNo, nullptr, -1, false, true);
}

}  // namespace

COMPONENT(MissionCardListPickUpInfoUI)
COMPONENT(MissionCardListNormalInfoUI)

void MissionCardListPickUpInfoUI::Init(const Shared<Data::CharaCardData>& card,
                                       const std::optional<std::string>& missionName,
                                       const std::string& missionNameHead) {
  // Without master data the row stays exactly as the template drew it, since nothing has been
  // written yet at this point.
  if (!card || !card->charaCard || !card->master_charaCard()) return;
  const auto& master = *card->master_charaCard();
  const int cardId = master.card_id;
  ShowCard(nonAwakenCard_LS, Type::CharacterNoUser, cardId, card->charaCard->image_no);
  SetText(nonAwakenText, LocalizeManager::Get("MISSION_MODAL_CARDLIST_PICKUP_NONAWAKEN"));
  // The awakened art is the image number after the card's own: a card with image_no 1 shows 1 on
  // the first view and 2 on the second.
  ShowCard(awakenCard_LS, Type::CharacterNoUser, cardId, card->charaCard->image_no + 1);
  SetText(awakenText, LocalizeManager::Get("MISSION_MODAL_CARDLIST_PICKUP_AWAKEN"));
  SetCharaName(master.chara_id, false);
  SetCardName(master.card_name);
  SetRarity(master.rarity, master.IsURPlus());
  if (card->active()) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieActive);
    // The active skill's row takes its long description from a separate linked passive. When that
    // link or its skill is absent the description is empty, but the row is still added.
    const auto linked = card->passive_inActive();
    if (const auto row = AddSkillRow())
      row->Init(*card->active(), icon.categoryNo, icon.skillNo,
                linked && linked->passiveSkill ? linked->passiveSkill->long_info : "",
                master.active_skill_name);
  }
  if (const auto passive = card->passive(); passive && passive->passiveSkill) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieChara);
    if (const auto row = AddSkillRow())
      row->Init(*passive, false, icon.categoryNo, icon.skillNo, master.passive_skill_name);
  }
  // Hidden after the clones are made, because the template sits under the same parent as the rows
  // and would otherwise show up as one more skill.
  SetActive(skillObjClone, false);
  SetParams(master);
  // An empty but present name still goes through SetMission, which hides both mission texts, while
  // the block itself stays visible. Only a missing name hides the block.
  if (missionName) SetMission(missionName, missionNameHead);
  SetActive(missionObj, missionName.has_value());
  SetCardType(kCharaMark);
  if (cardReward) cardReward->Init(card->master_charaCard());
}

void MissionCardListPickUpInfoUI::Init(const Shared<Data::MemoryCardData>& card,
                                       const std::optional<std::string>& missionName,
                                       const std::string& missionNameHead) {
  if (!card || !card->master_memoryCard()) return;
  const auto& master = *card->master_memoryCard();
  const int cardId = master.card_id;
  // A memory card has a single picture here, so the second stage's object is hidden and the first
  // stage's caption is switched off below.
  ShowCard(nonAwakenCard_LS, Type::MemoryNoUser, cardId, -1);
  SetActive(awakenObj, false);
  SetText(nonAwakenText, LocalizeManager::Get("MISSION_MODAL_CARDLIST_PICKUP_NONAWAKEN"));
  SetActive(nonAwakenText, false);
  // An id of -1 skips the character lookup, so together with the memory flag this hides the name
  // text.
  SetCharaName(-1, true);
  SetCardName(master.card_name);
  SetRarity(master.rarity, false);
  if (const auto passive = card->passive(); passive && passive->passiveSkill) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieMemory);
    if (const auto row = AddSkillRow())
      row->Init(*passive, true, icon.categoryNo, icon.skillNo, master.passive_skill_name);
  }
  SetActive(skillObjClone, false);
  SetParams(master);
  // A memory card fills its mission texts only for a name it has; they are left as they are
  // otherwise.
  if (missionName && !missionName->empty()) SetMission(missionName, missionNameHead);
  SetActive(missionObj, missionName.has_value());
  SetCardType(kMemoryMark);
  if (cardReward) cardReward->Init(card->master_memoryCard());
}

void MissionCardListPickUpInfoUI::SetMission(const std::optional<std::string>& missionName,
                                             const std::string& missionNameHead) {
  // Both texts are switched together, so a heading is not left standing without the name it
  // belongs to.
  const bool named = missionName && !missionName->empty();
  SetActive(missionText, named);
  SetActive(missionEventText, named);
  SetText(missionText, missionNameHead);
  SetText(missionEventText, missionName.value_or(""));
}

// Clones the template beside itself and switches the clone on, whatever state the template was in.
// Returns null when the prefab has no template, so callers test the result before filling it.
Ref<SceneContacts::CardInfoSkillUI> MissionCardListPickUpInfoUI::AddSkillRow() {
  if (!skillObjClone) return nullptr;
  const auto row = Instantiate(Ref<SceneContacts::CardInfoSkillUI>(skillObjClone),
                               skillObjClone->transform()->parent());
  SetActive(row, true);
  return row;
}

void MissionCardListPickUpInfoUI::SetParams(const Network::Response::MasterCard& master) {
  // Position i ties together the i-th entry of kAllSins, the i-th icon and the i-th value text.
  // Each list is checked for its own length, so a prefab with fewer icons or texts than kParams
  // fills just those it has.
  for (size_t i = 0; i < kParams; ++i) {
    const int sin = Data::kAllSins[i];
    if (i < attributeImages.size()) {
      // A missing picture leaves the icon as the template drew it.
      if (const auto icon = Resources::Load<Texture>(
              Format(SceneContacts::CardInfoAttrUIIcon::kIconPathFormat, sin)))
        SetTexture(attributeImages[i], icon);
    }
    // Values are grouped by thousands: 12345 becomes 12,345, and zero is still written as 0.
    if (i < paramTexts.size())
      SetText(paramTexts[i], Format("{0:#,0}", Data::Sins::BaseParam(master, sin)));
  }
}

void MissionCardListPickUpInfoUI::SetCardType(size_t index) {
  // An index beyond the configured sprites leaves the picture as it was.
  if (cardTypeImage && index < cartTypeTex.size()) SetSprite(cardTypeImage, cartTypeTex[index]);
}

void MissionCardListPickUpInfoUI::SetCharaName(int charaId, bool isMemoryCard) {
  // Ids of zero or below mean no character and are not looked up. An unknown character, or one
  // without master data, ends in the same fallbacks.
  const auto chara = charaId > 0 ? Data::CharacterManager::GetById(charaId) : nullptr;
  const auto master = chara ? chara->MasterCharacter() : nullptr;
  if (master) {
    SetText(charaNameText, master->title);
  } else if (isMemoryCard) {
    SetActive(charaNameText, false);
  } else {
    SetText(charaNameText, LocalizeManager::Get("INFO_NONE"));
  }
}

void MissionCardListPickUpInfoUI::SetRarity(int rarity, bool bURPlus) {
  // The number is padded to two digits, so rarity 5 reads MISSION_RARITY_05. The flag takes
  // precedence and picks its fixed key whatever the number is.
  SetText(rarityText,
          LocalizeManager::Get(bURPlus ? std::string(kUrPlusKey) : Format(kRarityKey, rarity)));
}

void MissionCardListNormalInfoUI::InitByCollectionId(int collectionId) {
  if (itemS) itemS->InitCollection(collectionId);
  // The title comes from the cached master data; a collection the cache does not know gets an
  // empty name rather than the template's text.
  const auto master = Network::ResponseCache::GetMasterCollection(collectionId);
  SetText(textName, master ? master->title : "");
}

}  // namespace TAVRO::SceneMission
