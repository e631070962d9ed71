/*
 * Fills a card details view for either a character card or a memory card, with the isChara flag
 * choosing which of the two held pointers is in use. Init stores the card, sets the listeners and
 * fixed labels, and ends in ViewInfo, which redraws the card's values and can be run again by
 * Reload. Skills, stars and sin values are rows copied from templates, and the old rows are
 * cleared before each redraw. The chosen picture number lives both in imageID and in the card's
 * record, and ImageChange moves the two together. Taps lead on to the full-size picture, the movie
 * still or the enhance tree.
 */
#include "ui_common/card/card_info_ui_base.h"

#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "data/cards/sins.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/teams/team_data_manager.h"
#include "engine/scene/instantiate.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_star_ui.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/card/contacts_movie_still_modal.h"

namespace TAVRO::SceneContacts {
namespace {

using Common::Card::CardLUI;
using Localize::LocalizeManager;
using SceneBattle::PassiveSkillController;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kCollectionTypeMovieStill = 9;
constexpr int kTieChara = 0;
constexpr int kTieMemory = 1;
constexpr int kTieActive = 2;

// Types 1 to 4 go with picture 0 and types 5 to 8 with picture 1, as GetMovieStillCollectionId
// pairs them.
bool IsBeforeBlooming(int stillType) { return stillType >= 1 && stillType <= 4; }
bool IsAfterBlooming(int stillType) { return stillType >= 5 && stillType <= 8; }

CardInfoUIBase::SinValues RecordSins(const Network::Response::OwnedCard& row) {
  CardInfoUIBase::SinValues values{};
  for (const int sin : Data::kAllSins) values[sin] = Data::Sins::Param(row, sin);
  return values;
}

// Single precision and truncated, as the battle scales them.
CardInfoUIBase::SinValues TeamScaled(const Data::CardData& card) {
  CardInfoUIBase::SinValues values{};
  for (const int sin : Data::kAllSins) {
    const float rate =
        Data::TeamDataManager::MagnificationAppealBySin(sin, Data::Sins::Rank(card.master(), sin));
    // The cast drops the fraction: a value of 1005 at a rate of 1.5 gives 1507.5 and is shown as
    // 1507.
    values[sin] = static_cast<int>(static_cast<float>(Data::Sins::Param(card.row(), sin)) * rate);
  }
  return values;
}

}  // namespace

// Stores the card without redrawing. The flag must change along with the pointer, because Card()
// and the branches on card kind rely on it; a memory card held earlier stays in its own pointer,
// unused.
void CardInfoUIBase::SetCardDataOnly(Shared<Data::CharaCardData> data) {
  charaCardData = std::move(data);
  isChara = true;
}

void CardInfoUIBase::SetCardDataOnly(Shared<Data::MemoryCardData> data) {
  memoryCardData = std::move(data);
  isChara = false;
}

void CardInfoUIBase::Init(Shared<Data::CharaCardData> data, bool useTeamDataSin_) {
  SetCardDataOnly(std::move(data));
  // Set before Init(), whose ViewInfo reads it to choose between recorded and team-scaled values.
  // Init() is virtual, so a dialog built on this class adds its own set-up here.
  useTeamDataSin = useTeamDataSin_;
  Init();
}

void CardInfoUIBase::Init(Shared<Data::MemoryCardData> data, bool useTeamDataSin_) {
  SetCardDataOnly(std::move(data));
  useTeamDataSin = useTeamDataSin_;
  Init();
}

// The card must be stored first: ViewInfo reads it without a null check.
void CardInfoUIBase::Init() {
  SetButtonListener(bigButton, {this, &CardInfoUIBase::Big});
  SetButtonListener(cardBtn, {this, &CardInfoUIBase::Big});
  SetButtonListener(imageChangeButton, {this, &CardInfoUIBase::ImageChange});
  SetButtonListener(fullScreenButton, {this, &CardInfoUIBase::MovieStill});
  SetText(imageChangeText, LocalizeManager::Get("CONTACTS_IMAGE_CHANGE_BTN"));
  SetText(TreeProgressTitleText, LocalizeManager::Get("CONTACTS_ENHANCE_PROGRESS"));
  SetText(bigBtnText, LocalizeManager::Get("CONTACTS_BIG_BTN"));
  SetText(TreeTitleText, LocalizeManager::Get("CONTACTS_ENHANCE_TREE"));
  ViewInfo();
}

Shared<Data::CardData> CardInfoUIBase::Card() const {
  if (isChara) return charaCardData;
  return memoryCardData;
}

// Removes the active children that carry a T; inactive ones are skipped, so a switched-off
// template under the same root survives. Each child is hidden before Destroy so that it can't show
// beside the new rows if it outlives the call.
template <class T>
void CardInfoUIBase::ClearChildren(const Ref<Transform>& root) {
  if (!root) return;
  for (const Ref<T>& child : root->GetComponentsInChildren<T>(false)) {
    child->gameObject()->SetActive(false);
    Destroy(child->gameObject());
  }
}

void CardInfoUIBase::ViewInfo() {
  const Shared<Data::CardData> card = Card();
  const auto& row = card->row();
  const auto& master = card->master();
  // Starts from the picture saved in the record, and must be set before the card is drawn and
  // before MovieStillBtnChange looks for the matching still.
  imageID = row.image_no;
  using Type = CardLUI::Type;
  // Reward views use the NoUser types, for characters and memory cards alike.
  const Type type = isChara ? (isRewardInfo ? Type::CharacterNoUser : Type::Character)
                            : (isRewardInfo ? Type::MemoryNoUser : Type::Memory);
  if (cardL) cardL->Init(type, row.card_id, imageID, nullptr, -1, true, true);

  if (isChara) {
    SetActive(charaName, true);
    SetText(charaName,
            "/" + LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(master.chara_id)));
  } else {
    SetText(charaName, "");
  }
  SetText(cardName, master.card_name);

  if (isChara) {
    ViewSins(useTeamDataSin ? GetCharaParam_UseTeamDataSin(*charaCardData) : RecordSins(row));
  } else {
    ViewSins(useTeamDataSin ? GetMemoryParam_UseTeamDataSin(*memoryCardData) : RecordSins(row));
  }
  ViewSkills();

  SetText(levelText, std::to_string(row.level));
  SetText(levelMaxText, "/" + std::to_string(row.max_level));
  ViewExp(row, isChara);
  SetText(TreeProgressText, Format(LocalizeManager::Get("CONTACTS_ENHANCE_PROGRESS_NUM"),
                                   std::to_string(row.unlock_progress)));
  ViewStars(master.rarity, row.rank);

  if (isChara) {
    // A highest picture number below 1 leaves only picture 0. The button then stays visible but
    // can't be pressed, whereas memory cards hide it altogether.
    const bool single = row.max_image_no < 1;
    SetActive(imageChangeDisable, single);
    SetActive(imageChangeDisableBase, single);
    SetActive(imageChangeButton, true);
    SetButtonInteractable(imageChangeButton, !single);
  } else {
    const bool single = row.image_no < 1;
    SetActive(imageChangeDisable, single);
    SetActive(imageChangeDisableBase, single);
    SetActive(imageChangeButton, false);
  }
  MovieStillBtnChange();
  // Badge 0 is for characters and 1 for memory cards; a shorter sprite list leaves the picture
  // unchanged.
  const size_t badge = isChara ? 0 : 1;
  if (cardTypeImage && badge < cartTypeTex.size()) SetSprite(cardTypeImage, cartTypeTex[badge]);
}

void CardInfoUIBase::ViewSins(const SinValues& values) {
  ClearChildren<CardInfoAttrUIIcon>(sinRootObj);
  if (!sinParamObj || !sinRootObj) return;
  for (const int sin : Data::kAllSins) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(sinParamObj), Ref(sinRootObj));
    copy->SetActive(true);
    if (const auto icon = copy->GetComponent<CardInfoAttrUIIcon>()) icon->Init(sin, values[sin]);
  }
}

// A character gets up to two rows, the active skill above the passive one, and a memory card at
// most one. Skills that are absent add no row.
void CardInfoUIBase::ViewSkills() {
  ClearChildren<CardInfoSkillUI>(skillRootObj);
  if (!skillObj || !skillRootObj) return;
  const auto addRow = [this] {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(skillObj), Ref(skillRootObj));
    copy->SetActive(true);
    return copy->GetComponent<CardInfoSkillUI>();
  };
  const int cardId = Card()->row().card_id;
  if (isChara) {
    if (const auto active = charaCardData->active()) {
      const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieActive);
      // The active skill's long text comes from the passive skill linked to it, and is empty when
      // there is no such link.
      const auto linked = charaCardData->passive_inActive();
      const std::string text =
          linked && linked->passiveSkill ? linked->passiveSkill->long_info : "";
      if (const auto skill = addRow())
        skill->Init(*active, icon.categoryNo, icon.skillNo, text,
                    charaCardData->master_charaCard()->active_skill_name);
    }
    const auto passive = charaCardData->passive();
    if (passive && passive->passiveSkill) {
      const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieChara);
      if (const auto skill = addRow())
        skill->Init(*passive, false, icon.categoryNo, icon.skillNo,
                    charaCardData->master().passive_skill_name);
    }
    return;
  }
  const auto passive = memoryCardData->passive();
  if (passive && passive->passiveSkill) {
    const auto icon = PassiveSkillController::GetSkillIconNo(cardId, kTieMemory);
    if (const auto skill = addRow())
      skill->Init(*passive, true, icon.categoryNo, icon.skillNo,
                  memoryCardData->master().passive_skill_name);
  }
}

// Character cards space the slash; memory cards do not.
void CardInfoUIBase::ViewExp(const Network::Response::OwnedCard& row, bool spaced) {
  // The record holds what is still needed, not the goal, so the goal is the sum, widened to 64
  // bits before adding. With 1200 gained and 300 needed, a character shows "1,200 / 1,500" and the
  // gauge stands at 1200 of 1500.
  const int64_t next = static_cast<int64_t>(row.exp) + row.next_need_exp;
  SetText(expText, Format("{0:#,0}", row.exp) + (spaced ? " / " : "/") + Format("{0:#,0}", next));
  if (expGauge) {
    expGauge->maxValue = static_cast<float>(next);
    // The gauge only displays, so its change listeners are not run.
    expGauge->SetValueWithoutNotify(static_cast<float>(row.exp));
  }
}

// Rarity sets how many stars there are and rank how many are lit: rarity 5 at rank 3 gives three
// lit and two unlit. The top-rank look needs rank and rarity to be equal.
void CardInfoUIBase::ViewStars(int rarity, int rank) {
  ClearChildren<CardInfoStarUI>(starRootObj);
  if (!starObj || !starRootObj) return;
  for (int i = 1; i <= rarity; ++i) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(starObj), Ref(starRootObj));
    copy->SetActive(true);
    if (const auto star = copy->GetComponent<CardInfoStarUI>())
      star->Init(rank >= i, true, rank == rarity, CardInfoStarUI::starSize::s);
  }
}

// Finds the character's entry for a still, whether or not it has been obtained: callers must check
// is_get themselves. Ids of 0 or less mean that there is no still, and give null.
Shared<Network::Response::DressupItem> CardInfoUIBase::ObtainedStill(int collectionId) const {
  if (collectionId <= 0) return nullptr;
  const auto entry = Data::DressupCollectionManager::GetDataFromCharaID(Card()->master().chara_id);
  if (!entry) return nullptr;
  for (const auto& still : entry->MovieStillList())
    if (still && still->id == collectionId) return still;
  return nullptr;
}

// An obtained still makes the button pressable, and one listed but not obtained shows the disabled
// picture. With no entry at all the button can't be pressed and that picture is hidden. Visibility
// is decided apart from this, by the caller's setting and the card's master data.
void CardInfoUIBase::MovieStillBtnChange() {
  SetActive(fullScreenButton, false);
  const auto& master = Card()->master();
  const auto still = ObtainedStill(GetMovieStillCollectionId(master.card_id, imageID));
  SetButtonInteractable(fullScreenButton, still && still->is_get == 1);
  SetActive(fullScreenButton, isMovieStillBtn && master.is_movie_still == 1);
  SetActive(fullScreenDisable, still && still->is_get == 0);
}

// Returns 0 when nothing matches, which is the case for picture numbers other than 0 and 1. If
// several collections match, the last in the table wins.
int CardInfoUIBase::GetMovieStillCollectionId(int cardId, int imageId) {
  const auto& tables = Network::ResponseCache::Tables();
  int result = 0;
  for (const auto& entry : tables.master_collection.list) {
    if (!entry || entry->card_id != cardId || entry->collection_type != kCollectionTypeMovieStill)
      continue;
    const auto still = Data::FindFirst(tables.master_movie_still.list,
                                       &Network::Response::MasterMovieStill::List::collection_id,
                                       entry->collection_id);
    if (!still) continue;
    const int type = still->movie_still_type;
    if ((imageId == 0 && IsBeforeBlooming(type)) || (imageId == 1 && IsAfterBlooming(type)))
      result = entry->collection_id;
  }
  return result;
}

CardInfoUIBase::SinValues CardInfoUIBase::GetCharaParam_UseTeamDataSin(
    const Data::CharaCardData& card) {
  return TeamScaled(card);
}

CardInfoUIBase::SinValues CardInfoUIBase::GetMemoryParam_UseTeamDataSin(
    const Data::MemoryCardData& card) {
  return TeamScaled(card);
}

// Looks the card up again by the id of its record, not by card_id. If it is no longer found, the
// old data and the current view stay.
void CardInfoUIBase::Reload() {
  const Shared<Data::CardData> card = Card();
  if (!card) return;
  const int id = card->row().id;
  if (isChara) {
    const auto fresh = Data::CardDataManager::GetCharaCardByID(id);
    if (!fresh) return;
    charaCardData = fresh;
  } else {
    const auto fresh = Data::CardDataManager::GetMemoryCardByID(id);
    if (!fresh) return;
    memoryCardData = fresh;
  }
  ViewInfo();
}

// Virtual, so that a dialog can arrange to hide and return around the visit to the tree.
// `cardType` is true for a character card.
void CardInfoUIBase::GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId) {
  EnhanceTreeOption::PlayEnhanceTree(cardId, cardType, collectionId);
}

void CardInfoUIBase::Big() {
  const Shared<Data::CardData> card = Card();
  if (!card) return;
  SePlayer::PlaySE(SeId::ShowPopup);
  // The viewer gets ImageChange as its callback, so switching the picture there also updates this
  // view and the record.
  bigImage({.cardId = card->row().card_id,
            .IsChara = isChara,
            .imageId = card->row().image_no,
            .sortingOrder = layerSortNo,
            .imageChange = {this, &CardInfoUIBase::ImageChange}});
}

void CardInfoUIBase::ImageChange() {
  const Shared<Data::CardData> card = Card();
  if (card && card->row().max_image_no > 0) {
    SePlayer::PlaySE(SeId::Select);
    // Steps through the pictures and wraps round: with a highest number of 2 the order is 0, 1, 2,
    // 0.
    imageID = imageID < card->row().max_image_no ? imageID + 1 : 0;
    // Written to the record before the request starts, so that Big and MovieStill use the new
    // picture without waiting for it.
    card->row().image_no = imageID;
    if (cardL)
      cardL->Init(isChara ? CardLUI::Type::Character : CardLUI::Type::Memory, card->row().card_id,
                  imageID, nullptr, -1, true, true);
    StartCoroutine(ContactsApiManager::CardSetImage(card->row().card_id, imageID));
  }
  // The still depends on the picture, so the button is worked out again after a switch.
  MovieStillBtnChange();
}

void CardInfoUIBase::MovieStill() {
  const Shared<Data::CardData> card = Card();
  if (!card) return;
  SePlayer::PlaySE(SeId::Select);
  const auto& master = card->master();
  const int cardId = master.card_id;
  // Cards without a movie still get 0, which finds no entry below and ends the tap after its
  // sound.
  const int collectionId =
      master.is_movie_still == 1 ? GetMovieStillCollectionId(cardId, card->row().image_no) : 0;
  const auto still = ObtainedStill(collectionId);
  // Only an obtained still opens, and only if its template is assigned; otherwise a known
  // collection leads to its place in the enhance tree.
  if (still && still->is_get == 1 && movieStillObj) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(movieStillObj));
    copy->SetActive(true);
    if (const auto dialog = copy->GetComponent<ContactsMovieStillModal>())
      dialog->Init(cardId, isChara, master.chara_id, master.card_code,
                   {this, &CardInfoUIBase::ImageChange});
    return;
  }
  if (collectionId != 0) GoEnhanceTree_Collection(cardId, isChara, collectionId);
}

}  // namespace TAVRO::SceneContacts
