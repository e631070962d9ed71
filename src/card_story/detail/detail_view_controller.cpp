#include "card_story/detail/detail_view_controller.h"

#include "card_story/order/card_order.h"
#include "card_story/still/still_manager.h"
#include "card_story/top/empty_list_texts.h"
#include "core/input/event_system_instance.h"
#include "core/scroll/scroll_rect_extension.h"

namespace TAVRO::SceneCardStory::Detail {
namespace {

constexpr float kBottomMargin = 50;

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Detail::DetailViewController)

void DetailViewController::Awake() {
  UIBase::Awake();
  detailBarPrefab->gameObject()->SetActive(false);
  Top::EmptyListTexts{textNone, textFavoriteNone}.Init(this, buttonScrollTop, {this, [this] {
                                                                                 if (OnTop) OnTop();
                                                                               }});
  // Only the bars in view exist, so the page places them itself.
  layoutGroup->SetEnabled(false);
  lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, kBottomMargin, true);
  pool = OrbisUtil::ObjectPool<CardDetail>(detailBarPrefab->gameObject());
}

void DetailViewController::Update() {
  if (IsStillUpdatable && StillManager) StillManager->UpdateStill(scrollRect, &pool);
}

void DetailViewController::OnDestroy() {
  pool.Dispose();
  if (lazyScrollController) lazyScrollController->Dispose();
  UIBase::OnDestroy();
}

void DetailViewController::RemoveAll() {
  lazyScrollController->SetItem({});
  pool.Clear();
}

// The bars hang from the content's top centre, so x 0 is the middle of the layout.
Vec2 DetailViewController::GetItemPos(int index) const {
  const auto i = static_cast<float>(index);
  return {0,
          -(detailBarPrefab->Size().y * i) - (layoutGroup->spacing * i + layoutGroup->padding.top)};
}

void DetailViewController::SetItems(const std::vector<Shared<CardData>>& cards,
                                    Shared<CardData> selectedCard, int tab,
                                    float verticalPosition) {
  RemoveAll();
  IsStillUpdatable = true;
  if (StillManager) StillManager->Reset();
  currentCards = CardOrder::Sort(CardOrder::Filter(cards, "", CardOrder::CurrentFilterType),
                                 CardOrder::CurrentSortType);
  // The chosen card leads, the others follow in the list's order. Cards are matched by id, as a
  // reply that came meanwhile makes new records of the same cards.
  const int selectedId =
      selectedCard && selectedCard->responseCard ? selectedCard->responseCard->card_id : -1;
  const auto isSelected = [selectedId](const Shared<CardData>& card) {
    return card && card->responseCard && card->responseCard->card_id == selectedId;
  };
  std::vector<Shared<CardData>> shown;
  if (const auto found = std::ranges::find_if(currentCards, isSelected);
      found != currentCards.end())
    shown.push_back(*found);
  for (const auto& card : currentCards) {
    if (card && !isSelected(card)) shown.push_back(card);
  }
  const Vec2 size = detailBarPrefab->Size();
  Array<Shared<::UI::LazyScrollItem>> items;
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    auto item = MakeShared<::UI::LazyScrollItem>();
    const Vec2 position = GetItemPos(i);
    item->pos = {position, 0};
    item->size = {size.x, size.y + layoutGroup->spacing};
    item->onEnter = {this, [this, card = shown[static_cast<size_t>(i)], position](Vec3) {
                       return Ref<Component>(AddItem(card, position));
                     }};
    item->onExit = {this, [this](Ref<Component> bar) { pool.Return(bar.As<CardDetail>()); }};
    items.Add(std::move(item));
  }
  lazyScrollController->SetItem(std::move(items));
  const auto n = static_cast<float>(shown.size());
  scrollRect->content->SetHeight(n == 0 ? layoutGroup->padding.top
                                        : size.y * n + layoutGroup->padding.top +
                                              layoutGroup->spacing * (n - 1));
  scrollRect->SetVerticalNormalizedPosition(verticalPosition);
  lazyScrollController->OnScrollValueChanged();
  Top::EmptyListTexts{textNone, textFavoriteNone}.Show(tab, shown.empty());
}

Ref<CardDetail> DetailViewController::AddItem(const Shared<CardData>& card, Vec2 position) {
  const Ref<CardDetail> bar = pool.Get(scrollRect->content);
  bar->CameraShare = CameraShare;
  bar->Init(card);
  bar->OnBondsList = {this, [this](Ref<CardDetail> pressed) {
                        if (OnBondsList) OnBondsList(std::move(pressed));
                      }};
  bar->OnMore = {this, [this](Shared<CardData> chosen, int index) {
                   if (OnMore) OnMore(std::move(chosen), index);
                 }};
  bar->OnHashtag = {this, [this](std::string tag) {
                      if (OnHashtag) OnHashtag(std::move(tag));
                    }};
  bar->transform()->anchoredPosition = position;
  return bar;
}

Step DetailViewController::Open(bool bImmediate) {
  EventSystemInstance::SetEnabled(false);
  gameObject()->SetActive(true);
  if (anmInOut) co_await anmInOut->In(nullptr, bImmediate, 1);
  EventSystemInstance::SetEnabled(true);
}

Step DetailViewController::Close() {
  EventSystemInstance::SetEnabled(false);
  if (anmInOut) co_await anmInOut->Out(nullptr, false, 1);
  EventSystemInstance::SetEnabled(true);
}

Step DetailViewController::ResetScrollPos() {
  const Ref<DetailViewController> self = this;
  EventSystemInstance::SetEnabled(false);
  co_await ScrollRectExtension::MoveVertical(scrollRect, 1);
  // The ease only runs with a visible scroll bar, which this page has none of: without the jump
  // the top button would leave the list where it was.
  if (self) scrollRect->SetVerticalNormalizedPosition(1);
  EventSystemInstance::SetEnabled(true);
}

void DetailViewController::UpdateCostNum(const Shared<CardData>& card, int index) {
  for (const Ref<CardDetail>& bar : pool.All()) {
    if (bar && bar->gameObject()->activeSelf() && bar->Card() && card &&
        bar->Card()->responseCard == card->responseCard)
      bar->UpdateCostNum(index);
  }
}

void DetailViewController::UpdateCostNumAll() {
  for (const Ref<CardDetail>& bar : pool.All()) {
    if (bar && bar->gameObject()->activeSelf()) bar->UpdateCostNumAll();
  }
}

// The topmost active bar, not the first child: a bar the pool hands out again keeps its old
// sibling place, so after a scroll the first child can be a bar far down the list and the lesson
// would point at a story off screen.
Ref<Transform> DetailViewController::GetFirstMoreRt() const {
  Ref<CardDetail> first;
  for (const Ref<CardDetail>& bar : pool.All()) {
    if (!bar || !bar->gameObject()->activeSelf()) continue;
    if (!first || bar->transform()->anchoredPosition.y > first->transform()->anchoredPosition.y)
      first = bar;
  }
  return first ? first->GetFirstMoreRt() : nullptr;
}

}  // namespace TAVRO::SceneCardStory::Detail
