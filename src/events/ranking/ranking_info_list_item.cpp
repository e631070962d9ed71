/*
 * Fills a reusable row with one player's data, part of which arrives later as pictures. Init notes
 * the icon and frame ids before it starts the loads, and each picture callback compares the id it
 * was started for with the noted one, so a late picture for a former player is dropped. The rank
 * and frame parts begin by hiding what that player may have left.
 */
#include "events/ranking/ranking_info_list_item.h"

#include "content/localize/localize_manager.h"
#include "core/ui/text/text_button.h"
#include "events/ranking/friend_obj.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

COMPONENT(RankingInfoListItem)

namespace {

using Common::UserIconFrameLoader;
using Common::UserIconLoader;
using Localize::LocalizeManager;

// Up to this rank the row shows a picture from textureRanks instead of a number.
constexpr int kMedalRanks = 3;
constexpr int kSmallRanks = 10;

}  // namespace

void RankingInfoListItem::OnDisable() {
  // A row that leaves the view drops its icon download, which another row may need sooner.
  if (currentIconId > 0) UserIconLoader::Cancel(currentIconId);
  UIBase::OnDisable();
}

void RankingInfoListItem::Init(const Shared<Row>& ranking, const Ref<Texture>& hantIconTex,
                               bool bMine) {
  // Cleared even when no row is given, so that a picture still loading for the former player's
  // positive id finds no match.
  currentIconId = 0;
  currentFrameId = 0;
  if (!ranking) return;
  currentIconId = ranking->icon_id;
  currentFrameId = ranking->frame_id;
  // A row taken from the pool is named for the player it shows now.
  gameObject()->name = Format("RankingPlayer{0}", ranking->player_id);
  SetActive(goNowRankMark.get(), bMine);
  // Groups the digits by thousands: 1234567 becomes 1,234,567, and 0 still shows as 0.
  SetText(textItemNum.get(), Format("{0:#,0}", ranking->point));
  SetRank(ranking->rank);
  SetPlainText(textPlayerName.get(), ranking->name);
  SetText(textPlayerLevel.get(),
          FormatList(LocalizeManager::Get("RANKING_MODAL_PLAYER_LEVEL_TEXT"), {ranking->lv}));
  const int iconId = ranking->icon_id;
  // A row from the pool would show the player it held before until the new icon arrives.
  SetActive(imagePlayerIcon.get(), false);
  UserIconLoader::Load(UserIconLoader::IconType::Small, iconId,
                       {this, [this, iconId](Ref<Texture> picture) {
                          // The row may show another player by now.
                          if (currentIconId != iconId || !picture) return;
                          SetTexture(imagePlayerIcon.get(), picture);
                          SetActive(imagePlayerIcon.get(), true);
                        }});
  LoadFrame(ranking->frame_id);
  SetTexture(imageItemIcon.get(), hantIconTex);
  SetActive(goVipMark.get(), ranking->is_vip != 0);
  if (friend_) {
    SetActive(friend_->gameObject(), !bMine);
    friend_->Init(ranking);
  }
  if (buttonIcon) {
    buttonIcon->SetButtonInteractable(true);
    // The icon id is looked up at the tap, and OnClickIcon is told the collection's id, not the
    // card's.
    buttonIcon->SetButtonListener({this, [this, iconId] {
                                     const auto collection =
                                         Network::ResponseCache::GetMasterCollection(iconId);
                                     // An icon that is no card's leads nowhere.
                                     if (collection && collection->card_id != 0 && OnClickIcon)
                                       OnClickIcon(collection->collection_id);
                                   }});
  }
}

void RankingInfoListItem::LoadFrame(int frameId) {
  // Picture and effect are hidden before the id is tested, so a player without a frame, with an id
  // of 0 or less, does not keep the former player's.
  SetActive(imageFrame.get(), false);
  SetActive(goEffect.get(), false);
  if (frameId <= 0) return;
  UserIconFrameLoader::Load(UserIconFrameLoader::IconType::Small, frameId,
                            {this, [this, frameId](Ref<Texture> picture) {
                               if (currentFrameId != frameId || !picture) return;
                               SetTexture(imageFrame.get(), picture);
                               SetActive(imageFrame.get(), true);
                               const auto frame =
                                   Network::ResponseCache::Tables().GetFrame(frameId);
                               // Switched on only after the picture is in place, so the effect
                               // does not play round an empty frame while it loads.
                               SetActive(goEffect.get(), frame && frame->IsEffect());
                             }});
}

// At most one of the three displays is left on. Rank 2 shows textureRanks[1], 7 uses textRank4_10,
// 1500 appears in textRankOver11 as 1,500, and 0 or less puts the text for not taking part there.
void RankingInfoListItem::SetRank(int rank) {
  SetActive(imageRank1_3.get(), false);
  SetActive(textRank4_10.get(), false);
  SetActive(textRankOver11.get(), false);
  if (rank <= 0) {
    SetActive(textRankOver11.get(), true);
    SetText(textRankOver11.get(), LocalizeManager::Get("EVENT_RANKING_NOJOIN"));
  } else if (rank <= kMedalRanks) {
    // With fewer pictures than medal ranks, a rank without one shows nothing instead of reading
    // past the end.
    if (static_cast<size_t>(rank) <= textureRanks.size()) {
      SetTexture(imageRank1_3.get(), textureRanks[static_cast<size_t>(rank - 1)]);
      SetActive(imageRank1_3.get(), true);
    }
  } else {
    const Ref<Text> text = rank <= kSmallRanks ? textRank4_10.get() : textRankOver11.get();
    SetActive(text, true);
    SetText(text, Format("{0:#,0}", rank));
  }
}

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
