/*
 * Lists the effects and reports the one the player taps. Init stores the selected id and the
 * callback, then InitList fills the scroll view from the master data, reusing item objects from
 * earlier openings. A tap goes from the item to the window's OnSelect, which refuses locked items,
 * informs the owner and moves the mark. Closing plays the animation first and deactivates the
 * window after a short delay.
 */
#include "glintly/effects/effect_select_window.h"

#include "glintly/effects/effect_textures.h"
#include "glintly/unlocked_lists.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

constexpr const char* kInClip = "GltModal2_In";
constexpr const char* kOutClip = "GltModal2_Out";

}  // namespace

COMPONENT(::TAVRO::Glintly::EffectSelectItem)
COMPONENT(::TAVRO::Glintly::EffectSelectWindow)

void EffectSelectItem::Awake() { SetButtonListener(m_button, {this, &EffectSelectItem::OnSelect}); }

void EffectSelectItem::Init(bool isSelect, bool unlock, int id,
                            Action<Ref<EffectSelectItem>> onSelect) {
  // An id without master data leaves the picture as it was.
  if (const auto code = EffectCode(id)) SetTexture(m_image, EffectTexture(m_effectIcon, *code));
  m_id = id;
  m_lockMark->SetActive(!unlock);
  SetColor(m_image, unlock ? Color::White() : m_lockColor);
  m_onSelect = std::move(onSelect);
  SetSelect(isSelect);
}

void EffectSelectItem::OnSelect() {
  if (m_onSelect) m_onSelect(Ref<EffectSelectItem>(this));
}

void EffectSelectItem::SetSelect(bool isSelect) {
  for (const auto& mark : m_selectMark) SetActive(mark, isSelect);
  m_isSelect = isSelect;
}

void EffectSelectWindow::Awake() {
  m_closeEvent->onClick = {this, &EffectSelectWindow::OnClose};
  m_itemTemplate->gameObject()->SetActive(false);
}

void EffectSelectWindow::Init(int select, Action<int> onSelectEvent) {
  m_selectId = select;
  m_onSelectEvent = std::move(onSelectEvent);
  InitList();
}

void EffectSelectWindow::InitList() {
  const std::vector<int> unlocked = UnlockedEffects();
  const Ref<Transform> content = m_scrollRect->content;
  // Old items are hidden and collected first, then handed out again by position. With 3 old items
  // and 5 effects, two more are made; with 3 effects after 5, the last two old items stay hidden.
  std::vector<Ref<EffectSelectItem>> reusable;
  for (const auto& item : content->GetComponentsInChildren<EffectSelectItem>(true)) {
    if (item == m_itemTemplate) continue;
    item->gameObject()->SetActive(false);
    reusable.push_back(item);
  }
  auto rows = Network::ResponseCache::Tables().master_flickreel_effect.list.Clone();
  const auto isUnlocked = [&](int id) { return std::ranges::count(unlocked, id) > 0; };
  // Unlocked effects come first, and each group is ordered by id.
  rows.Sort([&](const auto& a, const auto& b) {
    const bool ua = isUnlocked(a->flickreel_effect_id), ub = isUnlocked(b->flickreel_effect_id);
    if (ua != ub) return ua;
    return a->flickreel_effect_id < b->flickreel_effect_id;
  });
  m_selectItemList.clear();
  for (int i = 0; i < rows.size(); ++i) {
    const int id = rows[i]->flickreel_effect_id;
    const Ref<EffectSelectItem> item =
        i < static_cast<int>(reusable.size()) ? reusable[i] : Instantiate(m_itemTemplate, content);
    item->gameObject()->SetActive(true);
    item->gameObject()->name = Format("Effect{0}", id);
    // The item is reused for whatever effect now falls in its place, so Init has to set its id,
    // picture, lock and mark anew.
    item->Init(m_selectId == id, isUnlocked(id), id, {this, &EffectSelectWindow::OnSelect});
    m_selectItemList.push_back(item);
  }
}

void EffectSelectWindow::OnSelect(Ref<EffectSelectItem> item) {
  if (!item || item->IsLock()) return;
  if (m_onSelectEvent) m_onSelectEvent(item->Id());
  // Every item is visited, so the mark leaves the old choice as it reaches the new one.
  for (const auto& shown : m_selectItemList) shown->SetSelect(shown == item);
}

void EffectSelectWindow::In() {
  gameObject()->SetActive(true);
  if (m_animation) m_animation->Play(kInClip);
}

void EffectSelectWindow::OnClose(const PointerEventData& /*data*/) {
  if (m_animation) m_animation->Play(kOutClip);
  StartCoroutine(HideLater());
}

Step EffectSelectWindow::HideLater() {
  // Deactivating the object at once would cut off the closing clip.
  co_await Seconds(kHideDelaySeconds);
  Hide();
}

}  // namespace TAVRO::Glintly
