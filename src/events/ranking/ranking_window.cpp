/*
 * Offers the player's own range, a friends switch and a scrolling list of range buttons, and
 * passes the choice on through callbacks. The handlers settle IsFriend and its tick before they
 * call out, because RankingBottom reads the flag during the call. Awake makes the scroll
 * controller and the pool; OnEnable then fills the list from the event that Init stored. Range
 * buttons are set up as their entries scroll in and reset as they leave.
 */
#include "events/ranking/ranking_window.h"

#include "content/localize/localize_manager.h"
#include "events/ranking/ranking_bottom.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

COMPONENT(RankButton)
COMPONENT(RankingSelectFriendButton)
COMPONENT(RankingWindow)

namespace {

using Localize::LocalizeManager;

constexpr float kBottomPadding = 100;

}  // namespace

void RankButton::Awake() {
  UIBase::Awake();
  // The colour the button starts with, kept so that ResetState can put it back.
  textButtonColorOrig = button ? button->TextColor() : Color::White();
}

void RankButton::Init(const Shared<Range>& range, Action<int> onSelect) {
  if (!button || !range) return;
  // Copied out, so that the tap needs only the number and not the range itself.
  const int no = range->no;
  button->Init(FormatList(LocalizeManager::Get("RANKING_MODAL_RANK_RANGE_TEXT"), {range->rank_top}),
               {this, [onSelect, no] {
                  if (onSelect) onSelect(no);
                }});
}

void RankButton::ResetState() {
  if (button) button->SetTextColor(textButtonColorOrig);
  SetColor(image.get(), Color::White());
  transform()->localScale = {1, 1, 1};
}

void RankingWindow::Awake() {
  UIBase::Awake();
  SetActive(rankingSelectButtonPrefab->gameObject(), false);
  if (buttonMyRanking)
    buttonMyRanking->Init(LocalizeManager::Get("RANKING_MODAL_MY_RANK_TAB_TEXT"),
                          {this, &RankingWindow::OnMyRank});
  if (buttonFriendRanking)
    buttonFriendRanking->Init(LocalizeManager::Get("RANKING_MODAL_FRIEND_RANK_TAB_TEXT"),
                              {this, &RankingWindow::OnFriendSwitch});
  if (eventTrigger)
    SetEventTriggerOnClick(eventTrigger.get(), {this, [this] {
                                                  if (OnClose) OnClose();
                                                }});
  if (scrollRect)
    lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, kBottomPadding, true);
  pool = OrbisUtil::ObjectPool<RankButton>(rankingSelectButtonPrefab->gameObject());
}

void RankingWindow::OnDestroy() {
  if (lazyScrollController) lazyScrollController->Dispose();
  UIBase::OnDestroy();
}

void RankingWindow::Init(Shared<Data::EventData> event) {
  eventData = std::move(event);
  IsFriend = false;
  // Only a player who has joined can choose his own range; RankingBottom::Init likewise starts the
  // others at range 1.
  if (buttonMyRanking) buttonMyRanking->SetButtonInteractable(eventData && eventData->IsJoining());
  if (buttonFriendRanking) {
    buttonFriendRanking->SetCheckBox(true);
    buttonFriendRanking->SetTick(IsFriend);
  }
}

void RankingWindow::SetFriendButton() {
  if (buttonFriendRanking) buttonFriendRanking->SetTick(IsFriend);
}

void RankingWindow::OnEnable() {
  UIBase::OnEnable();
  // The list is built afresh at each enabling, so the views of the last one are dropped first.
  pool.Clear();
  AddItems();
  if (anim) anim->Play();
}

void RankingWindow::OnMyRank() {
  IsFriend = false;
  SetFriendButton();
  if (OnSelect) OnSelect(RankingBottom::kMyRank);
}

void RankingWindow::OnFriendSwitch() {
  // The one choice that flips the flag; the other two clear it. No number goes along, as
  // RankingBottom remembers the last one itself.
  IsFriend = !IsFriend;
  SetFriendButton();
  if (OnFriend) OnFriend();
}

void RankingWindow::OnRange(int no) {
  // Picking a range must also leave the friends list, or RankingBottom::SetPage would report
  // kFriends whatever the number.
  IsFriend = false;
  SetFriendButton();
  if (OnSelect) OnSelect(no);
}

// The centre of the k-th button, counted down from the top. With height 80, spacing 10 and top
// padding 20, k = 2 gives -40 - 160 - (20 + 20) = -240.
Vec3 RankingWindow::GetItemPos(int k) const {
  const Ref<Transform> rect = rankingSelectButtonPrefab->transform();
  const float h = rect->rect().height;
  const auto i = static_cast<float>(k);
  float y = -h / 2 - h * i;
  if (layoutGroup) y -= layoutGroup->spacing * i + layoutGroup->padding.top;
  return {rect->localPosition().x, y, 0};
}

void RankingWindow::AddItems() {
  const auto ranges = eventData ? eventData->RankingList() : nullptr;
  if (ranges.IsNull() || ranges.empty() || !lazyScrollController) return;
  const Vec2 size = rankingSelectButtonPrefab->transform()->rect().size();
  const float spacing = layoutGroup ? layoutGroup->spacing : 0;
  Array<Shared<::UI::LazyScrollItem>> items;
  int k = 0;
  for (const auto& range : ranges) {
    // A range numbered 0 could not be told from kMyRank, so it gets no button. Since k rises only
    // for ranges that are kept, it leaves no gap: of 0, 1 and 2, range 1 takes the first place.
    if (!range || range->no == 0) continue;
    auto item = MakeShared<::UI::LazyScrollItem>();
    const Vec3 centre = GetItemPos(k++);
    // The lazy list places an entry by its top edge; the button itself by its centre.
    item->pos = {centre.x, centre.y + size.y / 2, 0};
    item->size = {size.x, size.y + spacing};
    item->onEnter = {
        this, [this, range, centre](Vec3) -> Ref<Component> { return AddItem(range, centre); }};
    item->onExit = {this, [this](Ref<Component> view) {
                      const auto button = view.As<RankButton>();
                      if (button) button->ResetState();
                      pool.Return(button);
                    }};
    items.Add(std::move(item));
  }
  lazyScrollController->SetItem(std::move(items));
  if (layoutGroup && scrollRect && scrollRect->content && k > 0) {
    const auto n = static_cast<float>(k);
    // k counts the buttons made, so skipped ranges add no height: four of 80 with spacing 10 and
    // top padding 20 need 320 + 20 + 30 = 370.
    scrollRect->content->SetHeight(n * size.y + layoutGroup->padding.top + (n - 1) * spacing);
  }
  lazyScrollController->OnScrollValueChanged({0, 0});
}

Ref<RankButton> RankingWindow::AddItem(const Shared<RankButton::Range>& range, Vec3 position) {
  if (!scrollRect || !scrollRect->content) return nullptr;
  const Ref<RankButton> button = pool.Get(scrollRect->content);
  if (!button) return nullptr;
  // Awake switched the prefab off, so a copy of it may start out hidden.
  SetActive(button, true);
  // A button from the pool may still carry another range, so its text and its tap are set each
  // time.
  button->Init(range, {this, &RankingWindow::OnRange});
  button->transform()->anchoredPosition = {position.x, position.y};
  return button;
}

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
