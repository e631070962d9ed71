/*
 * Shows the draw rates of a gacha's prizes on a normal page and, where there are ticket modes, a
 * ticket page. `ModalLot` sorts the modes into the two pages and builds the normal one at once;
 * the ticket page only stores its data and is built when first enabled. On each page
 * `LotViewController` groups and orders the prizes, computes every place up front and gives the
 * places to a lazy scroller, which takes `LotInfo` rows and `LotSubTitle` headings from pools as
 * they come into view. The warning text must be set before the layout, because its height shifts
 * all places.
 */
#include "gacha/lot/modal_lot.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/assets/resources.h"
#include "gacha/card_list/card_list_rows.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/reward_codes.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_s_ui.h"

namespace TAVRO::Gacha {
namespace {

using namespace Codes;

using Localize::LocalizeManager;
using Network::GachaModeFilterType;

// Prizes of other lot types are left out of the list by `GetLotInfo`.
constexpr int kItemLotType = 1;
constexpr int kCardLotType = 2;
/// Rates arrive as floats, and most hundredths have no exact float: 0.29 arrives as 0.28999…, which
/// cut to two decimals would show as 0.28. So a rate is read to the fifth decimal before it is cut.
constexpr double kRateSteps = 100000.0;
// 100,000 steps make 1, so 1,000 make a hundredth: 0.29 is 29,000 steps, or 29 hundredths.
constexpr long long kStepsPerHundredth = 1000;

const Network::Response::MasterTables& Tables() { return Network::ResponseCache::Tables(); }

/// A card prize's rank: its rarity, one above for UR+; 0 for a card the master lacks.
int RankOfCard(const MasterGachaList::Lot& lot) {
  if (lot.card_type == kMemoryCard) {
    const auto card = Tables().GetMemoryCard(lot.card_id);
    return card ? card->rarity : 0;
  }
  const auto card = Tables().GetCharaCard(lot.card_id);
  // A UR+ card of rarity 5 ranks 6, which keeps it out of the plain rarity 5 group. `GetLotInfo`
  // drops rank 0.
  return card ? card->rarity + (card->RarityPlusValue() ? 1 : 0) : 0;
}

// The lot id settles equal weights: lots 7 and 3 of weight 50 and lot 1 of weight 30 come out as
// 3, 7, 1.
bool HeavierThenLower(const Shared<MasterGachaList::Lot>& a,
                      const Shared<MasterGachaList::Lot>& b) {
  if (a->weight != b->weight) return a->weight > b->weight;
  return a->lot_id < b->lot_id;
}

}  // namespace

namespace UI {

COMPONENT(LotInfo)
COMPONENT(LotSubTitle)

std::string LotInfo::RateText(float rate) {
  // The division cuts and does not round: 12.345 becomes 1,234,500 steps, then 1,234 hundredths,
  // and shows as 12.34. The decimals are padded to two digits, so 0.05 keeps its zero.
  const long long steps = std::llround(static_cast<double>(rate) * kRateSteps);
  const long long hundredths = steps / kStepsPerHundredth;
  return Format("{0}.{1:D2}", hundredths / 100, std::llabs(hundredths % 100));
}

Vec2 LotInfo::ItemSize() {
  // Zero means not read yet. The pages take their row places from this size, so it is kept after
  // the first reading.
  if (itemSize == Vec2{}) itemSize = transform()->sizeDelta;
  return itemSize;
}

void LotInfo::SetRarity(int rarity, bool bURPlus) {
  SetText(rairityText, RarityText(rarity, bURPlus));
}

// Sins start at 1; a lower value, or a sin without a picture, has no icon. `hideWithout` then
// hides the image, and without it the image stays as it was.
void LotInfo::SetAttribute(int sin, bool hideWithout) {
  const Ref<Texture> icon = sin >= 1 ? Resources::Load<Texture>(Format(
                                           SceneContacts::CardInfoAttrUIIcon::kIconPathFormat, sin))
                                     : nullptr;
  if (icon) {
    SetTexture(imageIconAttribute, icon);
    SetActive(imageIconAttribute, true);
  } else if (hideWithout) {
    SetActive(imageIconAttribute, false);
  }
}

// `lot` gives the rate and `masterLot` the prize. Rows are reused, so each kind of prize must both
// show the parts it uses and hide those it does not: the character name and slash are switched in
// every branch.
void LotInfo::Init(const Shared<LotRate>& lot, const Shared<MasterGachaList::Lot>& masterLot) {
  if (!lot || !masterLot) return;
  if (masterLot->card_type == kMemoryCard) {
    if (const auto card = Common::Card::WithMaster(
            Data::CardDataManager::GetMemoryCardByCardID_NoUser(masterLot->card_id, kViewLevel))) {
      // Memory cards have no UR+ form here, so the flag is fixed.
      SetRarity(card->master().rarity, false);
      SetText(cardNameText, card->master().card_name);
      SetActive(charaNameText, false);
      SetActive(slashObj, false);
      SetAttribute(card->GoodSin(), true);
    }
  } else if (masterLot->card_type == kCharaCard) {
    if (const auto card = Common::Card::WithMaster(
            Data::CardDataManager::GetCharaCardByCardID_NoUser(masterLot->card_id, kViewLevel))) {
      const auto& master = *card->master_charaCard();
      SetRarity(master.rarity, master.IsURPlus());
      SetText(cardNameText, master.card_name);
      const auto chara = Data::CharacterManager::GetById(master.chara_id);
      const auto character = chara ? chara->MasterCharacter() : nullptr;
      // A character the data lacks gives an empty name; the card's own name and rarity still show.
      SetText(charaNameText, character ? character->title : "");
      SetActive(charaNameText, true);
      SetActive(slashObj, true);
      SetAttribute(card->GoodSin(), true);
    }
  } else if (masterLot->item_id > 0) {
    const auto item = Data::ItemDataManager::Get(masterLot->item_id);
    const auto master = item ? item->MasterData() : nullptr;
    if (master) {
      // A card fragment takes its name and sin from the fragment data. Without that data it falls
      // back to the item's title and shows no attribute, but is still labelled a fragment.
      const bool fragment = master->item_type == kCardFragment;
      const auto parts =
          fragment ? Data::CardDataManager::GetCardFragmentByItemId(master->item_id) : nullptr;
      SetText(cardNameText, parts ? parts->fragment_name() : master->title);
      SetText(rairityText, LocalizeManager::Get(fragment ? "INFO_FRAGMENT" : "INFO_ITEM"));
      SetActive(charaNameText, false);
      SetActive(slashObj, false);
      SetAttribute(parts ? parts->GoodSin() : 0, true);
    }
  }
  // Written for each kind of prize, as it depends on the rate alone.
  SetText(lotText, Format(LocalizeManager::Get("GACHA_MODAL_LOT_RATE"), RateText(lot->rate)));
}

// Lets go of the attribute picture before the base class tears the row down.
void LotInfo::OnDestroy() {
  SetTexture(imageIconAttribute, nullptr);
  UIBase::OnDestroy();
}

Vec2 LotSubTitle::ItemSize() {
  if (itemSize == Vec2{}) itemSize = transform()->sizeDelta;
  return itemSize;
}

// Heads a section of the ticket page with the ticket's name and picture. A null mode, or a kind
// without a ticket, gives an empty heading and no picture.
void LotSubTitle::Init(const Shared<MasterGachaList::Mode>& mode) {
  std::string_view key;
  std::string_view picture;
  switch (mode ? mode->GachaModeFilterType() : GachaModeFilterType::None) {
    case GachaModeFilterType::SSR:
      key = "GACHA_MODAL_LOT_SUBTITLE_SSR", picture = "IconItemH/icon_item_H_173001";
      break;
    case GachaModeFilterType::UR:
      key = "GACHA_MODAL_LOT_SUBTITLE_UR", picture = "IconItemH/icon_item_H_173002";
      break;
    case GachaModeFilterType::URPlus:
      key = "GACHA_MODAL_LOT_SUBTITLE_URP", picture = "IconItemH/icon_item_H_173003";
      break;
    default:
      break;
  }
  SetText(textTitle, key.empty() ? "" : LocalizeManager::Get(key));
  // Hidden until the picture arrives, so a reused heading does not show the ticket of its previous
  // section meanwhile.
  SetActive(imageIconTicket, false);
  if (picture.empty() || !imageIconTicket) return;
  const Weak<LotSubTitle> self = this;
  OrbisUtil::GeneralImageManager::Load(std::string(picture),
                                       {this, [self](Ref<Texture> texture) {
                                          const Ref<LotSubTitle> title = self;
                                          // The heading may be gone by the time the load ends, and
                                          // a load without a picture leaves the icon hidden.
                                          if (!title || !texture) return;
                                          SetTexture(title->imageIconTicket, texture);
                                          SetActive(title->imageIconTicket, true);
                                        }});
}

}  // namespace UI

COMPONENT(LotViewController)

void LotViewController::Awake() {
  UIBase::Awake();
  // Both templates are only copied and measured; the list shows pooled copies.
  lotInfoClone->gameObject()->SetActive(false);
  lotSubTitleClone->gameObject()->SetActive(false);
  // The lazy list places every row and title itself and only reads the group's margin and
  // spacing: left on, the group would stack the pooled rows over the places the list gave them.
  verticalLayoutGroup->SetEnabled(false);
}

// Builds the page from what `LazyInit` stored, the first time it is shown. The flag is cleared
// first, so switching back and forth later keeps the list and does not build it again. Stored data
// is always laid out as a ticket page.
void LotViewController::OnEnable() {
  UIBase::OnEnable();
  if (!bLazyInit) return;
  bLazyInit = false;
  Init(_masterGacha, _modeLots, _textWarning, true);
}

void LotViewController::OnDestroy() {
  Clear();
  if (lazyScrollController) lazyScrollController->Dispose();
  lotSubtitlePool.Dispose();
  UIBase::OnDestroy();
}

// Only stores the data. On a view that is already enabled nothing happens until it is disabled and
// enabled again.
void LotViewController::LazyInit(Shared<MasterGachaList> masterGacha,
                                 std::vector<Shared<ModeLot>> modeLots, std::string textWarning) {
  _masterGacha = std::move(masterGacha);
  _modeLots = std::move(modeLots);
  _textWarning = std::move(textWarning);
  bLazyInit = true;
}

void LotViewController::Init(Shared<MasterGachaList> masterGacha,
                             std::vector<Shared<ModeLot>> modeLots, std::string textWarning,
                             bool bTicket) {
  // Made once and kept, so a second `Init` refills the same pools and scroller.
  if (!lazyScrollController) {
    lazyScrollController = New<::UI::LazyScrollController>(
        scrollRect, verticalLayoutGroup->padding.top, lotInfoClone->ItemSize().y, true);
    lotInfoPool = OrbisUtil::ObjectPool<UI::LotInfo>(lotInfoClone->gameObject());
    lotSubtitlePool = OrbisUtil::ObjectPool<UI::LotSubTitle>(lotSubTitleClone->gameObject());
  }
  // Old rows go even when the new gacha has no prizes; the page then shows just the warning.
  Clear();
  SetText(warningText, textWarning);
  if (masterGacha && !masterGacha->lot.empty())
    GachaCoroutineManager::StartCoroutineByInstance(
        LayoutSetup(std::move(masterGacha), std::move(modeLots), bTicket));
}

void LotViewController::Clear() {
  lotInfoPool.Clear();
  lotSubtitlePool.Clear();
  if (lazyScrollController) lazyScrollController->SetItem({});
}

void LotViewController::ResetScrollPosition() { scrollRect->SetVerticalNormalizedPosition(1); }

// The height follows the text, so it is right only after `Init` has set the warning.
float LotViewController::WarningHeight() const {
  return warningText ? warningText->preferredHeight() : 0.0f;
}

// Centre of an entry with `i` rows above it; `k` counts headings, and -1 means the page has none.
// With rows of 100, spacing 10, padding 20 and a warning 40 high at y 0, row 0 without headings is
// at -50 - 50 - 20 = -120 and row 1 at -230. With headings of 60, the first heading is at -50 - 30
// - 50 - 20 = -150.
Vec2 LotViewController::GetItemPos(int i, int k, bool isTitle) {
  const float x =
      (isTitle ? lotSubTitleClone->transform() : lotInfoClone->transform())->anchoredPosition.x;
  float y = -(static_cast<float>(i) + 0.5f) * lotInfoClone->ItemSize().y;
  if (k >= 0) y -= (static_cast<float>(k) + 0.5f) * lotSubTitleClone->ItemSize().y;
  // The warning's own offset is part of the sum, so moving it moves the whole list.
  if (warningText) y += warningText->transform()->anchoredPosition.y;
  y -= WarningHeight() + verticalLayoutGroup->spacing;
  y -= verticalLayoutGroup->spacing * static_cast<float>(k >= 0 ? i + k : i) +
       verticalLayoutGroup->padding.top;
  return {x, y};
}

// Splits the rates into cards by rank and items. Rates whose lot the master lacks are skipped, as
// are cards of rank 0 and lots of any other type.
LotViewController::Grouped LotViewController::GetLotInfo(const MasterGachaList& masterGacha,
                                                         const Array<Shared<LotRate>>& lots) {
  Grouped grouped;
  for (const auto& lot : lots) {
    const auto master = lot ? masterGacha.GetLot(lot->id) : nullptr;
    if (!master) continue;
    if (master->lot_type == kItemLotType) {
      grouped.items.push_back(master);
    } else if (master->lot_type == kCardLotType && master->card_id > 0) {
      if (const int rank = RankOfCard(*master); rank > 0) grouped.cards[rank].push_back(master);
    }
  }
  for (auto& [rank, group] : grouped.cards) std::ranges::stable_sort(group, HeavierThenLower);
  // Items have no rank groups, so their sort rarity comes first, then weight and lot id as for
  // cards.
  std::ranges::stable_sort(grouped.items, [](const auto& a, const auto& b) {
    const int ra = SortRarityOfItem(a->item_id), rb = SortRarityOfItem(b->item_id);
    if (ra != rb) return ra > rb;
    return HeavierThenLower(a, b);
  });
  return grouped;
}

// Merges the modes' prizes for the normal page, where each prize is listed once. The first mode to
// name a prize gives its rate: modes with lots 1, 2 and 2, 3 yield 1, 2, 3, with the rate of 2
// from the first mode.
Array<Shared<LotRate>> LotViewController::UnionOfPrizes(
    const std::vector<Shared<ModeLot>>& modeLots) {
  Array<Shared<LotRate>> prizes;
  std::set<int> seen;
  for (const auto& modeLot : modeLots) {
    if (!modeLot) continue;
    for (const auto& lot : modeLot->lot) {
      if (lot && seen.insert(lot->id).second) prizes.Add(lot);
    }
  }
  return prizes;
}

// Appends the rows of one section, cards before items. `rows` is shared by all sections and runs
// on, which puts each section below the last; `titles` is the number of headings so far, or -1 on
// the normal page.
void LotViewController::AddRows(Array<Shared<::UI::LazyScrollItem>>& items,
                                const MasterGachaList& masterGacha,
                                const Array<Shared<LotRate>>& lots, int& rows, int titles) {
  const Grouped grouped = GetLotInfo(masterGacha, lots);
  std::vector<Shared<MasterGachaList::Lot>> ordered;
  for (const auto& [rank, group] : grouped.cards)
    ordered.insert(ordered.end(), group.begin(), group.end());
  ordered.insert(ordered.end(), grouped.items.begin(), grouped.items.end());
  const Vec2 size = lotInfoClone->ItemSize();
  for (const auto& master : ordered) {
    // The groups hold master lots, so the rate is looked up again by lot id.
    const auto lot = FindRow(lots, &LotRate::id, master->lot_id);
    if (!lot) continue;
    // Counted only after the lookup has succeeded, so a skipped prize leaves no gap.
    const Vec2 center = GetItemPos(rows++, titles, false);
    auto item = MakeShared<::UI::LazyScrollItem>();
    // The scroller works with the top edge, the pooled row with its centre; both come from the
    // same `center`.
    item->pos = {center.x, center.y + size.y / 2, 0};
    item->size = size;
    // Rate, master lot and centre are captured by value, since the row may enter the view long
    // after this call.
    item->onEnter = {this, [this, lot, master, center](Vec3) -> Ref<Component> {
                       return AddItem(lot, master, Vec3(center, 0));
                     }};
    item->onExit = {this, [this](Ref<Component> view) { ReturnItem(view.As<UI::LotInfo>()); }};
    items.Add(std::move(item));
  }
}

void LotViewController::AddTitle(Array<Shared<::UI::LazyScrollItem>>& items,
                                 const Shared<MasterGachaList::Mode>& mode, int rows, int& titles) {
  // The heading is placed with the count before it, and the increment makes its own rows count it:
  // the first heading uses 0 and its rows use 1.
  const Vec2 center = GetItemPos(rows, titles++, true);
  const Vec2 size = lotSubTitleClone->ItemSize();
  auto item = MakeShared<::UI::LazyScrollItem>();
  item->pos = {center.x, center.y + size.y / 2, 0};
  item->size = size;
  item->onEnter = {this, [this, mode, center](Vec3) -> Ref<Component> {
                     return AddItemSubtitle(mode, Vec3(center, 0));
                   }};
  item->onExit = {this,
                  [this](Ref<Component> view) { ReturnItemSubtitle(view.As<UI::LotSubTitle>()); }};
  items.Add(std::move(item));
}

Ref<UI::LotInfo> LotViewController::AddItem(const Shared<LotRate>& lot,
                                            const Shared<MasterGachaList::Lot>& masterLot,
                                            Vec3 pos) {
  const Ref<UI::LotInfo> row = lotInfoPool.Get(lotInfoClone->transform()->parent());
  row->Init(lot, masterLot);
  // A pooled row may still stand where it was last used, so its place and scale are set each time.
  row->transform()->anchoredPosition = Vec2(pos);
  row->transform()->localScale = {1, 1, 1};
  return row;
}

Ref<UI::LotSubTitle> LotViewController::AddItemSubtitle(const Shared<MasterGachaList::Mode>& mode,
                                                        Vec3 pos) {
  const Ref<UI::LotSubTitle> title = lotSubtitlePool.Get(lotSubTitleClone->transform()->parent());
  title->Init(mode);
  title->transform()->anchoredPosition = Vec2(pos);
  title->transform()->localScale = {1, 1, 1};
  return title;
}

void LotViewController::ReturnItem(const Ref<UI::LotInfo>& row) { lotInfoPool.Return(row); }

void LotViewController::ReturnItemSubtitle(const Ref<UI::LotSubTitle>& title) {
  lotSubtitlePool.Return(title);
}

// Computes the places one frame step after `Init`, which therefore returns before the list is
// filled. The parameters are taken by value because the coroutine outlives the caller's.
Step LotViewController::LayoutSetup(Shared<MasterGachaList> masterGacha,
                                    std::vector<Shared<ModeLot>> modeLots, bool bTicket) {
  const Ref<LotViewController> self = this;
  co_await EndOfFrame();
  // The view may have been destroyed during the wait.
  if (!self) co_return;
  Array<Shared<::UI::LazyScrollItem>> items;
  int rows = 0;
  int titles = 0;
  if (!bTicket) {
    // All modes become one list without headings, hence -1.
    AddRows(items, *masterGacha, UnionOfPrizes(modeLots), rows, -1);
  } else {
    // The sections by the ticket's raw kind, the rarest first; modes the master lacks are skipped.
    const auto filterOf = [&](const Shared<ModeLot>& modeLot) {
      // Modes the master lacks sort as kind 0 and are skipped in the loop below.
      const auto mode = modeLot ? masterGacha->GetMode(modeLot->mode_id) : nullptr;
      return mode ? mode->gacha_mode_filter_type : 0;
    };
    // Stable, so modes of the same ticket kind keep the order they came in.
    std::ranges::stable_sort(modeLots, std::greater{}, filterOf);
    for (const auto& modeLot : modeLots) {
      const auto mode = modeLot ? masterGacha->GetMode(modeLot->mode_id) : nullptr;
      if (!mode) continue;
      // The heading must come before its rows, as it advances `titles`, which the rows' places
      // depend on.
      AddTitle(items, mode, rows, titles);
      // Each section lists its own mode's prizes and rates, so a prize may appear under more than
      // one heading.
      AddRows(items, *masterGacha, modeLot->lot, rows, titles);
    }
  }
  const int entries = rows + titles;
  lazyScrollController->SetItem(std::move(items));
  // The content's own height, not its stretch beyond the viewport: the last rows stay reachable.
  if (entries > 0) {
    // With a warning of 40, spacing 10 and padding 20, `top` is 70. On the normal page 3 rows of
    // 100 then give 70 + 330 = 400. The ticket page counts two spacings more than it has entries:
    // 3 rows and 2 headings of 60 give 70 + 300 + 120 + 70 = 560. The warning, spacing and padding
    // must match those in `GetItemPos`.
    const float spacing = verticalLayoutGroup->spacing;
    const float top = WarningHeight() + spacing + verticalLayoutGroup->padding.top;
    scrollRect->content->SetHeight(
        bTicket ? top + static_cast<float>(rows) * lotInfoClone->ItemSize().y +
                      static_cast<float>(titles) * lotSubTitleClone->ItemSize().y +
                      static_cast<float>(entries + 2) * spacing
                : top + static_cast<float>(entries) * (lotInfoClone->ItemSize().y + spacing));
  }
  // Needs the new height, and the scroll event after it needs the new position to pick the rows in
  // view.
  ResetScrollPosition();
  lazyScrollController->OnScrollValueChanged();
}

}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::Modal {

COMPONENT(ModalLot)

void ModalLot::Init(const Shared<Data::GachaData>& gachaData, Action<> onCloseFinished) {
  // The close button and the background are armed before the gacha is looked at: a gacha gone
  // from the store would leave a dialog that only the back key closes.
  InitFrame("GACHA_MODAL_LOT_TITLE", std::move(onCloseFinished));
  // The dialog then has its title and can be closed, but its pages are not filled.
  if (!gachaData || !gachaData->Data) return;
  const auto master = gachaData->MasterData();
  std::vector<Shared<ModeLot>> normal;
  std::vector<Shared<ModeLot>> ticket;
  for (const auto& mode : Data::NonNullRows(gachaData->Data->mode)) {
    // A mode is listed only when both the master and the server's data know it. Without a master
    // both lists stay empty, and the normal page shows only its warning.
    const auto masterMode = master ? master->GetMode(mode->id) : nullptr;
    const auto modeLot = gachaData->Data->GetModeLot(mode->id);
    if (!masterMode || !modeLot) continue;
    (masterMode->GachaModeFilterType() != GachaModeFilterType::None ? ticket : normal)
        .push_back(modeLot);
  }
  lotViewNormal->Init(master, normal, LocalizeManager::Get("GACHA_MODAL_CARDLIST_WARNING"), false);
  // The ticket page is switched off before `LazyInit` stores its data, so the first switch to it
  // enables it and thereby builds it.
  ShowPage(false);
  // Without ticket modes there is nothing to switch to, so the toggle is hidden and gets no
  // listener.
  if (ticket.empty()) {
    SetActive(toggleChange, false);
    return;
  }
  lotViewTicket->LazyInit(master, ticket, LocalizeManager::Get("GACHA_MODAL_LOT_CAUTION"));
  SetTicketImage(gachaData, ticket);
  // The toggle shows one page or the other.
  if (toggleChange) toggleChange->onValueChanged.AddListener({this, &ModalLot::ShowPage});
}

// Keeps exactly one page active. Showing the ticket page runs its `OnEnable`, which does the
// delayed layout.
void ModalLot::ShowPage(bool ticket) {
  lotViewTicket->gameObject()->SetActive(ticket);
  lotViewNormal->gameObject()->SetActive(!ticket);
}

// Sets the ticket pictures by the first UR or UR+ mode in the given order, which is not yet sorted
// by kind: SSR, UR, UR+ gives the UR picture. With neither kind present the images keep what they
// had.
void ModalLot::SetTicketImage(const Shared<Data::GachaData>& gachaData,
                              const std::vector<Shared<ModeLot>>& modeLots) {
  const auto master = gachaData ? gachaData->MasterData() : nullptr;
  if (!master) return;
  for (const auto& modeLot : modeLots) {
    const auto mode = modeLot ? master->GetMode(modeLot->mode_id) : nullptr;
    if (!mode) continue;
    const auto kind = mode->GachaModeFilterType();
    const Ref<Texture> picture = kind == GachaModeFilterType::URPlus
                                     ? Ref<Texture>(textureTicketURPlus)
                                 : kind == GachaModeFilterType::UR ? Ref<Texture>(textureTicketUR)
                                                                   : nullptr;
    if (kind != GachaModeFilterType::URPlus && kind != GachaModeFilterType::UR) continue;
    for (const Ref<RawImage>& image : imageTickets) SetTexture(image, picture);
    return;
  }
}

}  // namespace TAVRO::Gacha::Modal
