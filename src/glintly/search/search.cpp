/*
 * Fills the search tab with one row for each listed tag. InitList takes the ids from ListedTags,
 * reuses the rows that Awake found under the tab, adds copies of the template once those run out,
 * and gives each row its tag.
 */
#include "glintly/search/search.h"

#include "core/time/game_timer.h"
#include "core/ui/ui_base.h"
#include "net/enums/social.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

constexpr float kTop = 1;

}  // namespace

COMPONENT(::TAVRO::Glintly::Search)

void Search::Awake() {
  // Passing true also collects rows that are switched off, which InitList turns on when it needs
  // them.
  m_list = GetComponentsInChildren<VideoListByTag>(true);
  UIBase::SetButtonListener(m_gotoTopButton, {this, &Search::OnGotoTopButton});
}

std::vector<int> Search::ListedTags(DateTime now) {
  auto tags = Network::ResponseCache::Tables().master_flickreel_tag.list.FindAll([&](auto& tag) {
    // Both ends are exclusive, so a tag is not in pickup at the exact start or end time.
    const bool inPickup = now > tag->PickupStartDatetime() && now < tag->PickupEndDatetime();
    return inPickup || tag->flickreel_tag_type == ToInt(Network::FlickreelTagType::Character);
  });
  // Type decides first, then id: tags 5 (type 2), 9 and 3 (both type 1) come out as 3, 9, 5.
  tags.Sort([](const auto& a, const auto& b) {
    if (a->flickreel_tag_type != b->flickreel_tag_type)
      return a->flickreel_tag_type < b->flickreel_tag_type;
    return a->flickreel_tag_id < b->flickreel_tag_id;
  });
  std::vector<int> ids;
  for (const auto& tag : tags) ids.push_back(tag->flickreel_tag_id);
  return ids;
}

void Search::InitList() {
  const std::vector<int> tags = ListedTags(App::GameTimer::Now());
  for (size_t i = 0; i < tags.size(); ++i) {
    if (i >= m_list.size())
      m_list.push_back(BehaviourBase::Instantiate(m_rowTemplate, m_scrollRect->content));
    m_list[i]->gameObject()->SetActive(true);
    m_list[i]->gameObject()->name = Format("Tag{0}", tags[i]);
    m_list[i]->ParentScrollRect(m_scrollRect);
    m_list[i]->Init(tags[i]);
  }
}

void Search::OnGotoTopButton() { m_scrollRect->SetVerticalNormalizedPosition(kTop); }

}  // namespace TAVRO::Glintly
