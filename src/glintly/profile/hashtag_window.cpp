/*
 * Fills a window with one thumbnail for each video of a tag. Init stores the tag and shows its
 * label, then InitList reuses the thumbnails already under the list root and clones the template
 * only when they run out.
 */
#include "glintly/profile/hashtag_window.h"

#include "glintly/profile/thumbnail.h"
#include "glintly/video/hashtag_list.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

constexpr float kTop = 1;

}  // namespace

COMPONENT(::TAVRO::Glintly::HashtagWindow)

void HashtagWindow::Init(const Param& param) {
  WindowBase::Init(param);
  m_tagId = param.m_hashtagId;
  m_nameText->text = HashtagList::TagLabel(m_tagId);
  InitList();
}

void HashtagWindow::InitList() {
  if (!m_listBuilt) {
    m_listItem = m_listRoot->GetComponentsInChildren<Thumbnail>(true);
    m_listBuilt = true;
  }
  // Hiding all first keeps leftovers out of a shorter list: after five videos, a tag with three
  // leaves two thumbnails hidden for later use.
  for (const auto& item : m_listItem) item->gameObject()->SetActive(false);
  const auto videos = Network::ResponseCache::Tables().GetMasterFlickreelByTag(m_tagId);
  for (int i = 0; i < videos.size(); ++i) {
    if (i >= static_cast<int>(m_listItem.size()))
      m_listItem.push_back(BehaviourBase::Instantiate(m_thumbnailTemplate, m_listRoot));
    m_listItem[i]->gameObject()->SetActive(true);
    m_listItem[i]->Init(videos[i]->flickreel_id);
    m_listItem[i]->gameObject()->name = Format("Thumbnail{0}", videos[i]->flickreel_id);
  }
  m_scrollRect->SetVerticalNormalizedPosition(kTop);
}

// Spare thumbnails still hold an old video id, so only active ones count.
std::vector<int> HashtagWindow::ShownVideos() const {
  std::vector<int> ids;
  for (const auto& item : m_listItem) {
    if (item->gameObject()->activeSelf()) ids.push_back(item->MovieId());
  }
  return ids;
}

}  // namespace TAVRO::Glintly
