/*
 * Turns the results of a gacha draw into a list of records and plays them one after another as
 * cut-ins in a single view. BuildRecords tallies the whole draw first, then walks it in order so
 * that each record gets its own before and after numbers. PlayRecords preloads the card art, then
 * for each record starts a coroutine, waits for it to end and then for a tap. The coroutine, the
 * current record and the view are kept on the single controller instance, where Skip and Stop
 * reach them. As the view is reused from record to record, each setup must also undo what the one
 * before left on.
 */
#include "gacha/cutin/card_cutin_controller.h"

#include <map>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/characters/character_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "gacha/cutin/card_cutin_loader.h"
#include "gacha/entry.h"
#include "gacha/reward_codes.h"
#include "gacha/voice_manager.h"
#include "ui_common/card/card_parts_l_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::CardCutin {
namespace {

using namespace Gacha::Codes;

using Common::Loading::LoadingManager;
using Gacha::VoiceManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr std::string_view kViewTemplate = "CardCutin/Cutin_Card_UI";
// Passed to GetRaritySprite in place of the card's rarity when its master data says UR+.
constexpr int kUrPlusBadge = 6;
/// A memory card without a character speaks with this one's voice.
constexpr int kMemoryVoiceChara = 8;

/// What is still to come of each card or item in the run, counted down as records are made.
struct Remaining {
  // Keyed by card id: overlaid results of that card not yet turned into a record.
  std::map<int, int> skillUps;
  // Keyed by item id: the amount that released cards still have to turn into.
  std::map<int, int> itemChanges;
  // Keyed by item id: the amount still to come from lots that name an item directly.
  std::map<int, int> itemLots;
};

// One pass over the whole run before any record is made, since the step shown for the first reward
// depends on how many of the same follow it. Several lots of one item add up: 10 and 20 leave 30
// here.
Remaining Count(const CardCutinController::Lots& lots) {
  Remaining remaining;
  for (const auto& lot : lots) {
    if (!lot) continue;
    if (lot->item_id > 0) remaining.itemLots[lot->item_id] += lot->get_count;
    const auto& result = lot->card_result;
    if (!result) continue;
    if (result->result_type == kOverlaid) ++remaining.skillUps[result->card_id];
    // Counts the first item alone, the same one CardRecord later shows and takes off.
    if (result->result_type == kRelease && !result->item.empty() && result->item[0])
      remaining.itemChanges[result->item[0]->id] += result->item[0]->count;
  }
  return remaining;
}

int SkillLevelOf(const CardCutinData& record) {
  if (record.CharaCardData) return record.CharaCardData->row().skill_level;
  if (record.MemoryCardData) return record.MemoryCardData->row().skill_level;
  return 0;
}

/// The count before and after one of `table`'s rewards of `id`, which it then takes off.
std::pair<int, int> CountStep(std::map<int, int>& table, int id, int amount) {
  // The total is read as already holding the whole run, so what is still to come is subtracted to
  // get back to the count before this reward. With a total of 100 and rewards of 10 and 20, the
  // table starts at 30: the first call gives 70 to 80 and leaves 20, the second gives 80 to 100.
  // Callers check that the id is in the table, as table[id] would otherwise add it.
  const int total = Data::ItemDataManager::TotalCountByItemId(id);
  const int before = total - table[id];
  table[id] -= amount;
  return {before, before + amount};
}

// Null means that there is nothing to show, and BuildRecords then leaves the result out: this
// happens to a released card whose item is absent or has no item data.
Shared<CutinData> CardRecord(const Network::Response::CardResult& result, bool noUser,
                             Remaining& remaining) {
  auto record = MakeShared<CardCutinData>(result, noUser);
  if (result.result_type == kOverlaid) {
    if (const auto left = remaining.skillUps.find(record->CardId);
        left != remaining.skillUps.end()) {
      // The level read here is the one after all the overlaps of the run. At level 5 with two
      // left, the first record shows 3 to 4 and the second 4 to 5, as the tally drops by one each
      // time.
      const int level = SkillLevelOf(*record);
      record->PrevSkillLV = level - left->second;
      record->NextSkillLV = record->PrevSkillLV + 1;
      --left->second;
    }
    record->IsSkillUP = true;
  } else if (result.result_type == kRelease) {
    if (result.item.empty() || !result.item[0]) return nullptr;
    const auto& converted = *result.item[0];
    record->ItemData = Data::ItemDataManager::Get(converted.id);
    if (!record->ItemData) return nullptr;
    if (remaining.itemChanges.contains(converted.id))
      std::tie(record->PrevCount, record->NextCount) =
          CountStep(remaining.itemChanges, converted.id, converted.count);
    record->IsItemChange = true;
  }
  return record;
}

// One body for fragments and plain items, which differ in record type alone; the type chosen here
// decides which cut-in PlayRecords starts.
template <class Record>
Shared<CutinData> ItemRecord(Shared<Data::ItemData> item,
                             const Network::Response::GachaResult::Lot& lot, Remaining& remaining) {
  auto record = MakeShared<Record>(std::move(item));
  if (remaining.itemLots.contains(lot.item_id))
    std::tie(record->PrevCount, record->NextCount) =
        CountStep(remaining.itemLots, lot.item_id, lot.get_count);
  return record;
}

// Wraps bare card results as card lots so that both forms of input go through BuildRecords. Null
// results are dropped and the order is kept.
CardCutinController::Lots AsLots(const CardCutinController::Results& results) {
  CardCutinController::Lots lots;
  for (const auto& result : results) {
    if (!result) continue;
    auto lot = MakeShared<Network::Response::GachaResult::Lot>();
    lot->lot_type = kCardLot;
    lot->card_result = result;
    lots.push_back(lot);
  }
  return lots;
}

VoiceManager::GachaVoiceId VoiceOf(const CardCutinData& record) {
  using Voice = VoiceManager::GachaVoiceId;
  const bool chara = static_cast<bool>(record.CharaCardData);
  // Tested from the top down: this takes SSR and whatever ranks above it, the next line SR alone,
  // and the last one the rest.
  if (record.Rarity >= kSsrRarity) return chara ? Voice::CHARA_SSR : Voice::MEMORY_SSR;
  if (record.Rarity == kSrRarity) return chara ? Voice::CHARA_SR : Voice::MEMORY_SR;
  return chara ? Voice::CHARA_COMMON : Voice::MEMORY_COMMON;
}

/// A fragment's or an item's cut-in shows none of the card's parts; the card's art goes too, as the
/// view may still hold that of the card shown before.
void HideCardParts(const Ref<CardCutinView>& view) {
  UIBase::SetActive(view->skillLvupInfo, false);
  UIBase::SetActive(view->itemChangeInfo, false);
  UIBase::SetActive(view->imageRarity, false);
  UIBase::SetActive(view->imageAttribute, false);
  UIBase::SetActive(view->newMarkObj, false);
  UIBase::SetActive(view->textCardName, false);
  UIBase::SetActive(view->objBgURPlus, false);
  UIBase::SetActive(view->objRarityURPlus, false);
  for (const OptionalRef<RawImage>& art : view->CutinTextures()) UIBase::SetActive(art, false);
  // Leaves the first background on, the one Init uses for rarity 1, so the view still has a
  // backdrop.
  for (size_t i = 0; i < view->bgRarityObjs.size(); ++i)
    UIBase::SetActive(view->bgRarityObjs[i], i == 0);
}

}  // namespace

COMPONENT(CardCutinController)

std::vector<Shared<CutinData>> CardCutinController::BuildRecords(const Lots& lotData, bool noUser) {
  // Must be complete before the loop, which counts it down; records therefore have to be made in
  // the order in which they are shown.
  Remaining remaining = Count(lotData);
  std::vector<Shared<CutinData>> records;
  for (const auto& lot : lotData) {
    if (!lot) continue;
    Shared<CutinData> record;
    if (lot->lot_type == kCardLot && lot->card_result) {
      record = CardRecord(*lot->card_result, noUser, remaining);
    } else if (lot->lot_type == kItemLot) {
      // An item without data gets no record and so no cut-in.
      if (auto item = Data::ItemDataManager::Get(lot->item_id)) {
        record = item->ItemType() == kCardFragment
                     ? ItemRecord<CardPartsCutinData>(item, *lot, remaining)
                     : ItemRecord<ItemCutinData>(item, *lot, remaining);
      }
    }
    if (record) records.push_back(record);
  }
  return records;
}

Step PlayCardCutins(CardCutinController::Results results, Ref<Transform> parent) {
  return CardCutinController::Proc(std::move(results), std::move(parent), false);
}

void StopCardCutins() { CardCutinController::Stop(); }

Step CardCutinController::Proc(Results cardResultData, Ref<Transform> parent, bool noUser) {
  // An empty run ends here, before the template is loaded or the loading display comes up.
  if (cardResultData.empty()) co_return;
  co_await RunTemplate(parent, BuildRecords(AsLots(cardResultData), noUser));
}

Step CardCutinController::Proc(Lots lotData, Ref<Transform> parent, bool noUser) {
  if (lotData.empty()) co_return;
  co_await RunTemplate(parent, BuildRecords(lotData, noUser));
}

Step CardCutinController::RunTemplate(Ref<Transform> parent,
                                      std::vector<Shared<CutinData>> records) {
  const Ref<GameObject> original = Resources::Load<GameObject>(kViewTemplate);
  if (!original) co_return;
  // The view made here belongs to the run: it is destroyed at once if it lacks its component,
  // otherwise by PlayRecords, which is told to do so by the final true.
  const Ref<GameObject> made = Instantiate(original, parent);
  const Ref<CardCutinView> view = made->GetComponent<CardCutinView>();
  if (!view) {
    Destroy(made);
    co_return;
  }
  co_await Instance()->PlayRecords(view, std::move(records), true);
}

// For a view the caller already has; isDestroy says whether the run destroys it at the end or
// leaves it in place.
Step CardCutinController::Proc(Ref<CardCutinView> view, Results cardResultData, bool isDestroy,
                               bool noUser) {
  co_await Instance()->PlayRecords(view, BuildRecords(AsLots(cardResultData), noUser), isDestroy);
}

Step CardCutinController::Proc(Ref<CardCutinView> view, Lots lotData, bool isDestroy, bool noUser) {
  co_await Instance()->PlayRecords(view, BuildRecords(lotData, noUser), isDestroy);
}

Step CardCutinController::PlayRecords(Ref<CardCutinView> shown,
                                      std::vector<Shared<CutinData>> records, bool isDestroy) {
  // Returns before Stop, so a call without a view leaves a cut-in that is already playing alone.
  if (!shown) co_return;
  // A run stopped from outside may have left its cut-in playing: left on, it would go on moving
  // and sounding in the view that this run now fills.
  Stop();
  // Set after Stop, which clears this field; Skip reads the view from here.
  view = shown;
  // Hidden while the art loads, so that the contents of the template or of an earlier run don't
  // show; the loop turns it on again.
  shown->gameObject()->SetActive(false);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  // All the art is loaded up front, so no cut-in has to wait for its own. Init later asks for it
  // by the same card code and image id. Fragments and items are passed over here.
  for (const auto& record : records) {
    if (const auto card = record.As<CardCutinData>())
      co_await Loader::CardCutinLoader::LoadCutInData(card->CardCode, card->ImageId);
  }
  LoadingManager::SetSimpleLoading(false, false, true, false);
  tapped = false;
  // The run spans many frames, in which the view may be destroyed. It is held weakly between
  // records and locked again after each wait; once it is gone, the loop ends.
  const Weak<CardCutinView> weakView = shown;
  for (const auto& record : records) {
    const Ref<CardCutinView> live = weakView;
    if (!live) break;
    if (!live->gameObject()->activeSelf()) live->gameObject()->SetActive(true);
    // While a cut-in plays, a tap means skip. The handler is replaced below once it has ended, and
    // must be set again here for each record.
    if (live->eventTrigger) live->eventTrigger->onClick = {this, &CardCutinController::Skip};
    currentData = record;
    if (const auto card = record.As<CardCutinData>()) {
      coCurrentProc = StartCoroutine(PlayCardCutin(live, card));
    } else if (const auto parts = record.As<CardPartsCutinData>()) {
      coCurrentProc = StartCoroutine(PlayCardPartsCutin(live, parts));
    } else if (const auto item = record.As<ItemCutinData>()) {
      coCurrentProc = StartCoroutine(PlayItemCutin(live, item));
    }
    // Ends both when the coroutine runs out and when Skip or Stop takes it away, as the field is
    // then null.
    co_await While([this] { return coCurrentProc.IsRunning(); });
    // The handler is swapped a frame later, so the tap that skipped a cut-in doesn't also count as
    // the tap that moves on to the next. A tap in between still goes to Skip, which ignores it as
    // nothing is running.
    co_await NextFrame();
    const Ref<CardCutinView> still = weakView;
    // Without a trigger no tap could arrive, so the run goes on without waiting for one.
    if (!still || !still->eventTrigger) continue;
    still->eventTrigger->onClick = {this, [this](const PointerEventData&) {
                                      tapped = true;
                                      SePlayer::PlaySE(SeId::Select);
                                    }};
    co_await Until([this] { return tapped; });
    tapped = false;
  }
  currentData = nullptr;
  std::exchange(coCurrentProc, nullptr).Stop();
  // Otherwise the view stays with the caller, still showing the last record.
  if (isDestroy) {
    if (const Ref<CardCutinView> made = weakView) Destroy(made->gameObject());
    view = nullptr;
  }
}

// Clearing the coroutine and the record makes a later Skip return at its first check. PlayRecords
// calls this before it takes over a view.
void CardCutinController::Stop() {
  if (!IsExistInstance()) return;
  const Ref<CardCutinController> controller = Instance();
  std::exchange(controller->coCurrentProc, nullptr).Stop();
  controller->currentData = nullptr;
  controller->view = nullptr;
}

Step CardCutinController::PlayCardCutin(Ref<CardCutinView> shown, Shared<CardCutinData> data) {
  // Has to come first: it fills the view and may clear IsSkillUP, which is read again further
  // down.
  Init(shown, *data);
  SePlayer::PlaySE(data->Rarity == kUrRarity    ? SeId::CardCutinUR
                   : data->Rarity == kSsrRarity ? SeId::CardCutinSSR
                                                : SeId::CardCutinNormal);
  if (data->CharaCardData) {
    VoiceManager::PlayVoice(data->CharaId, VoiceOf(*data), true);
  } else if (data->MemoryCardData) {
    // Memory cards may have no character, seen here as an id below 1; the fallback speaks for
    // them.
    VoiceManager::PlayVoice(data->CharaId < 1 ? kMemoryVoiceChara : data->CharaId, VoiceOf(*data),
                            true);
  }
  const Ref<CardCutinAnimation> anim = shown->anim;
  // Sound and voice have been started above without waiting, so they run alongside the entrance.
  if (data->Rarity > kSrRarity) {
    co_await anim->PlayCardRareIn(nullptr, false);
  } else {
    co_await anim->PlayCardNormalIn(nullptr, false);
  }
  // CardRecord sets at most one of the two flags, so at most one of these clips follows the
  // entrance, and it starts when the entrance has ended.
  if (data->IsSkillUP) co_await anim->PlaySkillLvUp(nullptr, false);
  if (data->IsItemChange) co_await anim->PlayItemChange(nullptr, false);
}

Step CardCutinController::PlayCardPartsCutin(Ref<CardCutinView> shown,
                                             Shared<CardPartsCutinData> data) {
  InitItemView(shown, data->ItemData, data->PrevCount, data->NextCount, true);
  SePlayer::PlaySE(SeId::CardCutinNormal);
  co_await shown->anim->PlayCardPartsIn(nullptr, false);
}

Step CardCutinController::PlayItemCutin(Ref<CardCutinView> shown, Shared<ItemCutinData> data) {
  InitItemView(shown, data->ItemData, data->PrevCount, data->NextCount, false);
  SePlayer::PlaySE(SeId::CardCutinNormal);
  co_await shown->anim->PlayItemIn(nullptr, false);
}

// A card's entrance clips leave the fragment's and the item's groups as they found them: one left
// on by the cut-in before would stand over this card, so both go here.
void CardCutinController::Init(const Ref<CardCutinView>& shown, const CardCutinData& data) {
  UIBase::SetActive(shown->skillLvupInfo, false);
  UIBase::SetActive(shown->itemChangeInfo, false);
  UIBase::SetActive(shown->cardPartsObj, false);
  UIBase::SetActive(shown->itemObj, false);
  // Rarities count from 1 and the backgrounds from 0: rarity 3 turns on index 2 and turns the
  // others off. A rarity beyond the list leaves them all off.
  for (size_t i = 0; i < shown->bgRarityObjs.size(); ++i)
    UIBase::SetActive(shown->bgRarityObjs[i], static_cast<int>(i) == data.Rarity - 1);
  const bool urPlus = data.CharaCardData && data.CharaCardData->master_charaCard() &&
                      data.CharaCardData->master_charaCard()->IsURPlus();
  UIBase::SetSprite(shown->imageRarity,
                    Loader::CardCutinLoader::GetRaritySprite(urPlus ? kUrPlusBadge : data.Rarity));
  UIBase::SetActive(shown->imageRarity, true);
  UIBase::SetActive(shown->objBgURPlus, urPlus);
  UIBase::SetActive(shown->objRarityURPlus, urPlus);
  UIBase::SetSprite(shown->imageAttribute, Loader::CardCutinLoader::GetAttributeSprite(data.Sin));
  UIBase::SetActive(shown->imageAttribute, true);
  shown->SetAttributeIconColor(data.Sin);
  const auto art = Loader::CardCutinLoader::GetCutInCardResource(data.CardCode, data.ImageId);
  for (const OptionalRef<RawImage>& image : shown->CutinTextures()) {
    // Cleared first, so that a card whose art is not there doesn't show that of the card before.
    UIBase::SetTexture(image, nullptr);
    if (!art || !art->cutInTex) continue;
    UIBase::SetTexture(image, art->cutInTex);
    // Needed after a fragment or an item, for which HideCardParts turned the art off.
    UIBase::SetActive(image, true);
  }
  UIBase::SetActive(shown->newMarkObj, data.IsNew);
  UIBase::SetText(shown->textCharaName, data.CharaName);
  UIBase::SetText(shown->textCardName, data.CardName);
  UIBase::SetActive(shown->textCharaName, true);
  UIBase::SetActive(shown->textCardName, true);
  // The record is shared with the run, which reads the flags after this.
  auto& record = const_cast<CardCutinData&>(data);
  // The panel's Init reports whether it has something to show. On false the flag is cleared, so
  // PlayCardCutin leaves out the level-up clip and Skip doesn't open the panel.
  if (data.IsSkillUP && shown->skillLvupInfo) {
    if (data.CharaCardData) {
      record.IsSkillUP =
          shown->skillLvupInfo->Init(data.CharaCardData, data.PrevSkillLV, data.NextSkillLV);
    } else if (data.MemoryCardData) {
      record.IsSkillUP =
          shown->skillLvupInfo->Init(data.MemoryCardData, data.PrevSkillLV, data.NextSkillLV);
    }
  }
  if (data.IsItemChange && data.ItemData && shown->itemChangeInfo)
    shown->itemChangeInfo->Init(data.ItemData, data.PrevCount, data.NextCount);
}

void CardCutinController::InitItemView(const Ref<CardCutinView>& shown,
                                       const Shared<Data::ItemData>& item, int prevCount,
                                       int nextCount, bool isFragment) {
  // Comes before the rest, since InitFragmentView turns some of these parts, such as the card name
  // and the attribute icon, back on for a fragment.
  HideCardParts(shown);
  // The view is shared by every kind of reward: the group of an item shown before a fragment, or of
  // a fragment before an item, would otherwise stand over this one.
  UIBase::SetActive(shown->cardPartsObj, isFragment);
  UIBase::SetActive(shown->itemObj, !isFragment);
  const std::string before = Format(LocalizeManager::Get("GACHA_CARDCUTIN_ITEM_NUM"), prevCount);
  const std::string after = Format(LocalizeManager::Get("GACHA_CARDCUTIN_ITEM_NUM"), nextCount);
  const auto master = item ? item->MasterData() : nullptr;
  if (isFragment) {
    UIBase::SetText(shown->textCardPartsBeforeNum, before);
    UIBase::SetText(shown->textCardPartsAfterNum, after);
    if (item)
      InitFragmentView(shown, Data::CardDataManager::GetCardFragmentByItemId(item->ItemId()));
    // Fragments and items have separate count texts and groups, so nothing below applies to a
    // fragment.
    return;
  }
  UIBase::SetText(shown->textItemBeforeNum, before);
  UIBase::SetText(shown->textItemAfterNum, after);
  UIBase::SetText(shown->textItemName, master ? master->title : "");
  UIBase::SetActive(shown->textItemName, true);
  if (master && shown->imageItem) {
    OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(), shown->imageItem,
                                         OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                         "", true);
    UIBase::SetActive(shown->imageItem, true);
  }
}

// The fragment's own picture, the name of the card it makes, that card's character and its sin.
void CardCutinController::InitFragmentView(const Ref<CardCutinView>& shown,
                                           const Shared<Data::CardFragmentData>& fragment) {
  // Without fragment data the card's parts stay as HideCardParts left them, while the counts set
  // by the caller still show.
  if (!fragment) return;
  if (shown->cardPartsL) {
    shown->cardPartsL->Init(fragment, nullptr, true);
    UIBase::SetActive(shown->cardPartsL, true);
  }
  UIBase::SetText(shown->textCardName, fragment->fragment_name());
  UIBase::SetActive(shown->textCardName, true);
  const auto card = fragment->master_charaCard();
  const auto chara = card ? Data::CharacterManager::GetById(card->chara_id) : nullptr;
  if (chara) {
    const auto master = chara->MasterCharacter();
    UIBase::SetText(shown->textCharaName, master ? master->title : "");
  }
  // Hidden if either the card or its character can't be found, as the text would still hold the
  // name from an earlier cut-in.
  UIBase::SetActive(shown->textCharaName, static_cast<bool>(chara));
  const int sin = fragment->GoodSin();
  UIBase::SetSprite(shown->imageAttribute, Loader::CardCutinLoader::GetAttributeSprite(sin));
  UIBase::SetActive(shown->imageAttribute, true);
  shown->SetAttributeIconColor(sin);
}

void CardCutinController::Skip(const PointerEventData& /*eventData*/) {
  const Ref<CardCutinController> controller = Instance();
  // Taps that come after the cut-in has ended, or after Stop, do nothing.
  if (!controller->coCurrentProc.IsRunning() || !controller->currentData) return;
  const auto card = controller->currentData.As<CardCutinData>();
  // A card that is new has to be watched to the end; repeated cards, fragments and items can be
  // skipped.
  if (card && card->IsNew) return;
  // Stopped before the animation is moved on, or the coroutine could carry on into the level-up or
  // item clip. PlayRecords sees that it has ended and goes on to wait for a tap.
  std::exchange(controller->coCurrentProc, nullptr).Stop();
  const Ref<CardCutinView> shown = controller->view;
  if (!shown) return;
  if (shown->anim) {
    shown->anim->Skip();
    if (card && card->IsSkillUP) {
      shown->anim->SkipSkillUp();
    } else if (card && card->IsItemChange) {
      shown->anim->SkipItemChange();
    }
  }
  // Init hid these panels, and the stopped coroutine may not have reached the clip that follows
  // the entrance, so the panel is turned on here. This is done even if the view has no animation.
  if (card && card->IsSkillUP) {
    UIBase::SetActive(shown->skillLvupInfo, true);
  } else if (card && card->IsItemChange) {
    UIBase::SetActive(shown->itemChangeInfo, true);
  }
}

}  // namespace TAVRO::CardCutin
