/*
 * Fills a ranking row in two stages: the texts and item icon at once, the frame and its effect
 * only when the frame's texture arrives.
 */
#include "home/popups/ranking_user.h"

#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::Modal::Ranking {

using Common::UserIconFrameLoader;
using Common::UserIconLoader;

COMPONENT(RankingUser)

void RankingUser::Init(const Entry& ranking, const Ref<Texture>& textureItemIcon, bool bIconL) {
  // Cleared before the null check, so a row filled earlier and now given no entry drops its old
  // texts and frame.
  for (const auto& text : {textLv, textPlayerName, textItemNum, textRankNum}) SetText(text, "");
  SetTexture(imageItemIcon, textureItemIcon);
  SetActive(imageItemIcon, static_cast<bool>(textureItemIcon));
  SetActive(imageFrame, false);
  SetActive(goEffect, false);
  if (!ranking) return;

  SetText(textLv, Format("{0}", ranking->lv));
  SetPlainText(textPlayerName, ranking->name);
  // Groups the thousands: 1234567 points read 1,234,567, and 0 still reads 0.
  SetText(textItemNum, Format("{0:#,0}", ranking->point));
  SetText(textRankNum, Format("{0}", ranking->rank));
  UserIconLoader::Load(bIconL ? UserIconLoader::IconType::Large : UserIconLoader::IconType::Small,
                       ranking->icon_id, imagePlayerIcon, nullptr);
  const int frameId = ranking->frame_id;
  UserIconFrameLoader::Load(
      bIconL ? UserIconFrameLoader::IconType::Large : UserIconFrameLoader::IconType::Small, frameId,
      {this, [this, frameId](Ref<Texture> frame) {
         // With no texture, frame and effect both stay hidden as set above.
         if (!frame) return;
         SetTexture(imageFrame, frame);
         SetActive(imageFrame, true);
         const auto master = Network::ResponseCache::Tables().GetFrame(frameId);
         SetActive(goEffect, master && master->IsEffect());
       }});
}

}  // namespace TAVRO::Modal::Ranking
