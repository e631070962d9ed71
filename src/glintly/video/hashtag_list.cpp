/*
 * Shows a video's tags in a fixed set of slots and, when they do not fit, in a full list built
 * from a template. HashtagList::Init closes the full list, fills the slots and rebuilds the items,
 * and DispList switches between the two views. A tap on a Hashtag item asks the manager for the
 * videos of its tag.
 */
#include "glintly/video/hashtag_list.h"

#include "glintly/glintly_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

using Network::ResponseCache;
using TagRow = Network::Response::MasterFlickreelTag::List;

Shared<TagRow> MasterTag(int tagId) {
  const auto& rows = ResponseCache::Tables().master_flickreel_tag.list;
  return rows.Find([&](auto& row) { return row->flickreel_tag_id == tagId; });
}

}  // namespace

COMPONENT(::TAVRO::Glintly::Hashtag)
COMPONENT(::TAVRO::Glintly::HashtagList)

std::string HashtagList::TagLabel(int tagId) {
  const auto row = MasterTag(tagId);
  return row ? "#" + row->title : "";
}

void Hashtag::Awake() { SetButtonListener(m_button, {this, &Hashtag::OnSelect}); }

void Hashtag::Init(const Shared<TagElement>& tag) {
  // A null tag or one without master data leaves the item as it was; OnSelect does nothing as long
  // as no tag has been set.
  if (!tag || !MasterTag(tag->flickreel_tag_id)) return;
  m_tag = tag;
  SetText(m_nameText, HashtagList::TagLabel(tag->flickreel_tag_id));
}

void Hashtag::OnSelect() {
  if (!m_tag) return;
  if (const auto manager = GlintlyManager::Instance())
    manager->OpenMovieList(m_tag->flickreel_tag_id);
}

void HashtagList::Awake() { m_layout.Cache(gameObject()); }

void HashtagList::Init(Array<Shared<TagElement>> tags) {
  m_tagIds = std::move(tags);
  InitList();
}

void HashtagList::DispList(bool disp) {
  for (const auto& object : m_enableObjects) SetActive(object, disp);
  for (const auto& object : m_disableObjects) SetActive(object, !disp);
}

void HashtagList::InitList() {
  DispList(false);
  const int count = m_tagIds.size();
  const int slots = static_cast<int>(m_tagObject.size());
  for (int i = 0; i < slots; ++i) {
    // With 3 slots, 2 tags hide the last slot, while 5 tags fill all three and the full list then
    // holds all five, not just the remaining two.
    const bool shown = i < count;
    SetActive(m_tagObject[i], shown);
    if (shown)
      SetText(m_tagObject[i]->GetComponentInChildren<Text>(),
              TagLabel(m_tagIds[i]->flickreel_tag_id));
  }
  const bool more = count > slots;
  SetActive(m_moreInfoObject, more);
  if (more) {
    for (const Ref<Hashtag>& item : m_listRoot->GetComponentsInChildren<Hashtag>(true)) {
      // The template can itself lie under the list root, and later copies are made from it, so it
      // has to survive.
      if (item == m_itemTemplate) continue;
      // Detached first, so that the old item is out of the list root at once, whenever Destroy
      // takes effect.
      item->transform()->SetParent(nullptr);
      Destroy(item->gameObject());
    }
    for (const auto& tag : m_tagIds) {
      const Ref<Hashtag> item = Instantiate(m_itemTemplate, m_listRoot);
      item->gameObject()->SetActive(true);
      item->Init(tag);
    }
  }
  // The layout runs right away and, through the flag, once more in the next LateUpdate.
  m_updateLayout = true;
  CalcLayout();
}

void HashtagList::LateUpdate() {
  if (!std::exchange(m_updateLayout, false)) return;
  CalcLayout();
}

void HashtagList::CalcLayout() { m_layout.Run(transform()); }

}  // namespace TAVRO::Glintly
