/*
 * Shows one tag as a row: its name, its icon, a mark for new videos and a strip of thumbnails.
 * Init looks up the tag's videos and restarts the strip, which then calls OnUpdateItem with the
 * item number each recycled object has to show. Layout waits for the next LateUpdate.
 */
#include "glintly/search/video_list_by_tag.h"

#include "data/videos/flickreel_data_manager.h"
#include "glintly/glintly_manager.h"
#include "glintly/profile/thumbnail.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

using Network::ResponseCache;

constexpr float kStripStart = 0;

}  // namespace

COMPONENT(::TAVRO::Glintly::VideoListByTag)

void VideoListByTag::Awake() {
  m_layout.Cache(gameObject());
  // The strip places its items itself; its groups only lend it their margins.
  std::erase_if(m_layout.groups, [](const Ref<LayoutGroup>& group) {
    return static_cast<bool>(group->GetComponent<InfiniteScrollGlintly>());
  });
  m_infiniteScroll->onUpdateItem.AddListener({this, &VideoListByTag::OnUpdateItem});
  SetButtonListener(m_button, {this, &VideoListByTag::OnSelect});
}

void VideoListByTag::Init(int tagId) {
  m_tagId = tagId;
  InitList();
}

void VideoListByTag::InitList() {
  m_list = ResponseCache::Tables().GetMasterFlickreelByTag(m_tagId);
  // A tag without videos gives no list: left missing, the strip would take no item numbers and keep
  // showing the videos of the tag the row showed before.
  if (m_list.IsNull()) m_list = decltype(m_list)::Empty();
  // Counts the tag's videos that the player holds (is_get 1) and whose status is still 0; one is
  // enough to show the mark.
  int notice = 0;
  for (const auto& row : Data::FlickreelDataManager::Movie()) {
    const bool listed = m_list.FindIndex([&](auto& video) {
      return video->flickreel_id == row->flickreel_id;
    }) >= 0;
    if (listed && row->is_get == 1 && row->status == 0) ++notice;
  }
  const auto tags = ResponseCache::Tables().master_flickreel_tag.list;
  const auto tag = tags.Find([&](auto& row) { return row->flickreel_tag_id == m_tagId; });
  if (tag) {
    SetText(m_nameText, tag->title);
    // Types count from 1 and icons from 0, so type 2 takes m_tagIcon[1]. A type without an icon
    // leaves the present picture.
    const int icon = tag->flickreel_tag_type - 1;
    if (icon >= 0 && icon < static_cast<int>(m_tagIcon.size())) SetTexture(m_icon, m_tagIcon[icon]);
  }
  m_noticeMark->SetActive(notice > 0);
  m_scrollRect->SetHorizontalNormalizedPosition(kStripStart);
  m_infiniteScroll->SetItemCount(m_list.size());
  m_infiniteScroll->ResetPosition();
  m_updateLayout = true;
}

void VideoListByTag::OnUpdateItem(int itemCount, Ref<GameObject> obj) {
  if (m_list.IsNull() || !obj) return;
  obj->name = std::to_string(itemCount);
  // The strip may ask for a number outside the list: with 3 videos, item 3 or -1 is hidden. The
  // same object is switched on again once it gets a number from 0 to 2.
  if (itemCount < 0 || itemCount >= m_list.size()) {
    obj->SetActive(false);
    return;
  }
  obj->SetActive(true);
  if (const auto thumbnail = obj->GetComponent<Thumbnail>())
    thumbnail->Init(m_list[itemCount]->flickreel_id);
}

void VideoListByTag::OnSelect() {
  if (const auto manager = GlintlyManager::Instance()) manager->OpenHashtagList(m_tagId);
}

void VideoListByTag::LateUpdate() {
  // The exchange clears the flag as it reads it, so each InitList leads to one layout run here and
  // idle frames cost nothing.
  if (std::exchange(m_updateLayout, false)) CalcLayout();
}

void VideoListByTag::CalcLayout() { m_layout.Run(transform()); }

}  // namespace TAVRO::Glintly
