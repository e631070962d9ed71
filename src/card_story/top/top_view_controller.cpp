/*
 * Runs a tabbed card list and the pair of detail pages that open over it. A tab change, by tap or
 * swipe, ends in OnSelectTab, which gives the tab's cards to the list while no detail is open and
 * to the incoming detail page while one is. CurrentSelectTabIndex is the shared position, and it
 * changes only after the views have been told. swipeDir and bSetRecommend are set just before the
 * strip is asked to select, for OnSelectTab to read. Prepare has to run first, as it connects the
 * callbacks and fills the first list.
 */
#include "card_story/top/top_view_controller.h"

#include "card_story/order/card_order.h"
#include "card_story/still/still_manager.h"
#include "card_story/top/card_story_tab_toggle.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/characters/character_manager.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/pages/page_pair.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::SceneCardStory::Top {
namespace {

using Common::Loading::LoadingManager;
using Data::CardStoryData;
using Localize::LocalizeManager;
using SceneQuest::UI::MakePagePair;
using SceneQuest::UI::PlaceIncoming;
using SceneQuest::UI::SlidePages;

// Values of a server tab's card_type. SetTabs gives a tab of a further type neither picture nor
// title.
constexpr int kCharacterCard = 1;
constexpr int kMemoryCard = 2;
/// The character whose tab the first-run lesson points at, by roster number.
constexpr int kLessonCharaNo = 2;
constexpr float kDetailSlideSeconds = 0.25f;

// One coroutine for both directions lets TabOn and TabOff share a single handle. The animation is
// taken by value because the coroutine still needs it after its first wait.
Step PlayStrip(Ref<OrbisUtil::Animation::AnimationInOut> anim, bool in) {
  if (in) {
    co_await anim->In(nullptr, false, 1);
  } else {
    co_await anim->Out(nullptr, false, 1);
  }
}

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Top::TopViewController)

void TopViewController::Awake() {
  UIBase::Awake();
  MakePagePair(detailViewOrig, buffDetail);
}

// Without a strip the positions are the usual fifteen, Favorite last.
int TopViewController::LastTab() const {
  // Positions count from 0, so a strip of 15 toggles gives 14.
  return tabVC ? tabVC->TabCount() - 1 : ToInt(TabKind::Favorite);
}

// Only 13 tabs have places between Recommend and Favorite: the server's later tabs are left out
// rather than taking Favorite's place.
int TopViewController::ServerTabCount() const {
  return std::min(static_cast<int>(CardStoryData::Tabs().size()), ToInt(TabKind::Chara13));
}

// Position 0 is Recommend, the server's tabs follow from 1, and a later position gives the
// favorites. With 5 server tabs, position 5 reads Tabs()[4] and position 14 the favorites. The
// tests for negative and Recommend must stay ahead of the index, since tabIndex - 1 would be
// negative there and turn into a huge size_t.
std::vector<Shared<Data::CardData>> TopViewController::GetCards(int tabIndex) const {
  if (tabIndex < 0) return {};
  if (tabIndex == ToInt(TabKind::Recommend)) return CardStoryData::TabRecommend().cards;
  if (tabIndex - 1 >= ServerTabCount()) return CardStoryData::GetFavorites();
  return CardStoryData::Tabs()[static_cast<size_t>(tabIndex - 1)].cards;
}

Step TopViewController::Prepare(Shared<ResumeData::Data> resumeData, Ref<engine::Camera> camera,
                                Ref<::TAVRO::SceneCardStory::StillManager> manager) {
  cameraShare = camera;
  stillManager = manager;
  // No tab counts as selected yet. Without this a second Prepare on the same tab would take
  // OnSelectTab's early return and only scroll the old list.
  CurrentSelectTabIndex = -1;
  const int index = resumeData ? resumeData->selectedTab : ToInt(TabKind::Recommend);
  if (tabVC) {
    tabVC->SetSelect(index, false);
    tabVC->OnSelect = {this, &TopViewController::OnSelectTab};
    tabVC->SetTabText(ToInt(TabKind::Recommend), LocalizeManager::Get("CARDSTORY_RECOMMEND"));
    tabVC->SetTabText(LastTab(), LocalizeManager::Get("CARDSTORY_FAVORITE"));
    SetTabs();
  }
  // Called directly, so the first list is filled even in a view without a strip.
  OnSelectTab(index);
  // The saved position is a fraction of the strip's scroll range, so it is applied after SetTabs
  // has shown and hidden the tabs.
  if (resumeData && tabScroll) tabScroll->SetHorizontalNormalizedPosition(resumeData->scrollPos);
  if (tabWindow) {
    tabWindow->OnTabOn = {this, &TopViewController::TabOn};
    tabWindow->OnTabOff = {this, &TopViewController::TabOff};
    tabWindow->OnTop = {this, &TopViewController::SelectRecommend};
    tabWindow->OnSwipe = {this, &TopViewController::OnSwipe};
  }
  // Both pages start hidden, and a swipe on either changes the tab just as one on the list does.
  for (const Ref<Detail::DetailViewController>& page : buffDetail.Buffer) {
    if (!page) continue;
    page->gameObject()->SetActive(false);
    page->ScrollRect()->OnSwipe = {this, &TopViewController::OnSwipe};
  }
  SetActive(bondsList, false);
  SetText(textSortFilter, CardOrder::GetSortText(CardOrder::CurrentSortType));
  // OnSort is looked up at the tap, so the owner may set it after Prepare.
  SetButtonListener(buttonSortFilter, {this, [this] {
                                         if (OnSort) OnSort();
                                       }});
  // Despite its name, true means the strip is in view. From here the first TabOff plays and a
  // TabOn does nothing.
  bTabReduced = true;
  co_return;
}

// Puts server tab i on toggle i + 1, behind Recommend, and hides the toggles left over before
// Favorite. With 15 toggles and 5 server tabs, toggles 1 to 5 are filled and 6 to 13 hidden. The
// caller must have checked tabVC.
void TopViewController::SetTabs() {
  const auto& tabs = CardStoryData::Tabs();
  const int serverTabs = ServerTabCount();
  for (int i = 0; i < serverTabs && i + 1 < LastTab(); ++i) {
    const auto toggle = tabVC->Toggles()[static_cast<size_t>(i + 1)];
    const Ref<CardStoryTabToggle> tab =
        toggle ? toggle->gameObject()->GetComponent<CardStoryTabToggle>() : nullptr;
    if (!tab) continue;
    const auto& row = tabs[static_cast<size_t>(i)].responseTab;
    tab->gameObject()->SetActive(true);
    if (row->card_type == kMemoryCard) {
      tab->Init(tabTextures.empty() ? nullptr : tabTextures.back(),
                LocalizeManager::Get("CARDSTORY_MORTIMES"));
      continue;
    }
    // The character id is looked up for character tabs alone; a failed lookup leaves the tab with
    // no picture and an empty title.
    const auto chara = row->card_type == kCharacterCard
                           ? TAVRO::Data::CharacterManager::GetById(row->character_id)
                           : nullptr;
    const auto master = chara ? chara->MasterCharacter() : nullptr;
    tab->Init(chara ? TabTexture(chara->CharaNo()) : nullptr, master ? master->title : "");
  }
  for (int position = serverTabs + 1; position < LastTab(); ++position) {
    if (const auto toggle = tabVC->Toggles()[static_cast<size_t>(position)])
      toggle->gameObject()->SetActive(false);
  }
}

void TopViewController::OnSelectTab(int index) {
  const Ref<Detail::DetailViewController> page = buffDetail.Current();
  // Choosing the current tab again resets the scroll of whichever is in front, the detail page or
  // the list.
  if (index == CurrentSelectTabIndex) {
    if (isOpenDetail && !bSetRecommend) {
      if (page) StartCoroutine(page->ResetScrollPos());
    } else if (!isOpenDetail) {
      if (tabWindow) StartCoroutine(tabWindow->ResetScrollPos());
    }
    return;
  }
  const auto cards = GetCards(index);
  // With a detail open and bSetRecommend set, neither branch runs: only the index moves on, and
  // CloseDetail later fills the list from it.
  if (isOpenDetail && !bSetRecommend) {
    // The outgoing page stops its stills before the swap; afterwards Current() is the incoming
    // page.
    if (page) page->IsStillUpdatable = false;
    buffDetail.Swap();
    // A swipe's direction wins over the index difference, which would be wrong on a wrap: a left
    // swipe from tab 14 to tab 0 differs by -14, yet must slide as +1. A tap from 2 to 6 gives 4,
    // clamped to 1.
    const int dir = std::clamp(swipeDir != 0 ? swipeDir : index - CurrentSelectTabIndex, -1, 1);
    const Ref<Detail::DetailViewController> incoming = buffDetail.Current();
    PlaceIncoming(incoming, dir);
    // The chosen card is passed only on the tab where the detail was opened.
    incoming->SetItems(cards, index == detailTabIndex ? selectedCard : nullptr, index, 1.0f);
    if (dir != 0) StartCoroutine(MoveWindow(dir));
  } else if (!isOpenDetail) {
    // Scrolling the old list may have hidden the strip, so it is brought back for the new one.
    TabOn();
    if (tabWindow) tabWindow->ChangeWindow(CurrentSelectTabIndex, index, cards, swipeDir);
  }
  // Listeners run before the index changes, so CurrentSelectTabIndex still holds the old tab for
  // them.
  if (OnChangeTab) OnChangeTab();
  // Cleared so that the next tap takes its direction from the indexes.
  swipeDir = 0;
  CurrentSelectTabIndex = index;
}

// Left goes to the next tab and right to the previous one, wrapping at both ends: with 15 tabs,
// left from 14 gives 0 and right from 0 gives 14. An index of -1 counts as 0.
void TopViewController::OnSwipe(SwipeDir dir) {
  if (!tabVC) return;
  const int current = std::max(CurrentSelectTabIndex, 0);
  if (dir == SwipeDir::Left) {
    swipeDir = 1;
    tabVC->SetSelect(current >= LastTab() ? 0 : current + 1, false);
  } else if (dir == SwipeDir::Right) {
    swipeDir = -1;
    tabVC->SetSelect(current <= 0 ? LastTab() : current - 1, false);
  }
}

// Touches stay blocked for the whole slide, so that another swipe cannot swap the buffer while
// both pages are moving.
Step TopViewController::MoveWindow(int dir) {
  LoadingManager::SetTouchBlock(true);
  co_await SlidePages(buffDetail, dir, kDetailSlideSeconds);
  LoadingManager::SetTouchBlock(false);
}

// The flag changes when the animation starts, not when it ends, so repeated calls during a scroll
// do not start it again. Stopping the handle first keeps an opposite run from going on beside the
// new one.
void TopViewController::TabOn() {
  coTabOnOff.Stop();
  if (bTabReduced || !anmInOutTab) return;
  bTabReduced = true;
  coTabOnOff = StartCoroutine(PlayStrip(anmInOutTab, true));
}

void TopViewController::TabOff() {
  coTabOnOff.Stop();
  if (!bTabReduced || !anmInOutTab) return;
  bTabReduced = false;
  coTabOnOff = StartCoroutine(PlayStrip(anmInOutTab, false));
}

Step TopViewController::OpenDetail(Shared<CardData> card, float vertical) {
  const Ref<TopViewController> self = this;
  // With a detail already open the new card is ignored, but DidOpenDetail still fires for a caller
  // that waits on it.
  if (isOpenDetail) {
    if (DidOpenDetail) DidOpenDetail();
    co_return;
  }
  // Set before the opening animation, so a tab chosen meanwhile already goes to the detail pages.
  isOpenDetail = true;
  detailTabIndex = CurrentSelectTabIndex;
  selectedCard = card;
  // Both pages get the callbacks, because a tab change swaps which of them is in front. The page
  // is captured weakly, since a strong reference inside its own callback would make it refer to
  // itself.
  for (const Ref<Detail::DetailViewController>& page : buffDetail.Buffer) {
    if (!page) continue;
    page->OnMore = {this, [this, weak = Weak<Detail::DetailViewController>(page)](
                              Shared<CardData> chosen, int index) {
                      const Ref<Detail::DetailViewController> shown = weak;
                      if (OnSelectStory && shown)
                        OnSelectStory(std::move(chosen), index, shown->VerticalPosition());
                    }};
    page->OnHashtag = {this,
                       [this, weak = Weak<Detail::DetailViewController>(page)](std::string tag) {
                         const Ref<Detail::DetailViewController> shown = weak;
                         if (OnHashtag && shown)
                           OnHashtag(std::move(tag), shown->VerticalPosition());
                       }};
    page->OnBondsList = {this, [this](Ref<Detail::CardDetail> detail) {
                           StartCoroutine(OpenBondsList(std::move(detail)));
                         }};
    page->CameraShare = cameraShare;
    page->StillManager = stillManager;
    page->OnTop = {this, [this] {
                     SelectRecommend();
                     if (OnTop) OnTop();
                   }};
  }
  const Ref<Detail::DetailViewController> page = buffDetail.Current();
  page->gameObject()->SetActive(true);
  page->SetItems(GetCards(detailTabIndex), selectedCard, detailTabIndex, vertical);
  // Only the page in front may play stills.
  if (const Ref<Detail::DetailViewController> back = buffDetail.Back())
    back->IsStillUpdatable = false;
  TabOff();
  co_await page->Open(false);
  // The view may have been destroyed during the wait, so self is tested before members are
  // touched. The list is hidden only now, as it can be seen behind the page until that has opened.
  if (!self) co_return;
  if (tabWindow) tabWindow->SetVisible(false);
  if (DidOpenDetail) DidOpenDetail();
}

Step TopViewController::CloseDetail() {
  const Ref<TopViewController> self = this;
  if (WillCloseDetail) WillCloseDetail();
  for (const Ref<Detail::DetailViewController>& page : buffDetail.Buffer) {
    if (!page) continue;
    page->IsStillUpdatable = false;
    page->OnMore = nullptr;
    page->OnHashtag = nullptr;
    page->OnBondsList = nullptr;
  }
  // Tab changes made under the detail never reached the list, so it is refilled for the current
  // tab, and shown before the page starts to leave.
  if (tabWindow) {
    tabWindow->ChangeWindow(CurrentSelectTabIndex, CurrentSelectTabIndex,
                            GetCards(CurrentSelectTabIndex), 0);
    tabWindow->SetVisible(true);
  }
  TabOn();
  // Held across the wait, so the page that was closed is also the one deactivated.
  const Ref<Detail::DetailViewController> page = buffDetail.Current();
  co_await page->Close();
  if (!self) co_return;
  page->gameObject()->SetActive(false);
  // Until this point OpenDetail still treats the detail as open and does not open another card.
  isOpenDetail = false;
}

// Refills both the list and the front detail page with the current tab's cards, whether or not a
// detail is open.
void TopViewController::ChangeSort() {
  SetText(textSortFilter, CardOrder::GetSortText(CardOrder::CurrentSortType));
  if (tabWindow) {
    tabWindow->ChangeWindow(CurrentSelectTabIndex, CurrentSelectTabIndex,
                            GetCards(CurrentSelectTabIndex), 0);
  }
  if (const Ref<Detail::DetailViewController> page = buffDetail.Current()) {
    page->SetItems(GetCards(CurrentSelectTabIndex),
                   detailTabIndex == CurrentSelectTabIndex ? selectedCard : nullptr,
                   CurrentSelectTabIndex, 1.0f);
  }
}

void TopViewController::SelectRecommend() {
  if (CurrentSelectTabIndex != ToInt(TabKind::Recommend)) {
    // The flag is up only during SetSelect, so it works only if the strip reports the selection
    // within that call.
    bSetRecommend = true;
    if (tabVC) tabVC->SetSelect(ToInt(TabKind::Recommend), false);
    bSetRecommend = false;
    return;
  }
  if (!tabWindow) return;
  // Already on Recommend, so the back actions stacked above closeAction are dropped before the
  // list's scroll is reset.
  if (closeAction) BackButtonManager::DelRangeBackAction(closeAction);
  StartCoroutine(tabWindow->ResetScrollPos());
}

void TopViewController::UpdateDetailCostNum(const Shared<CardData>& card, int index) {
  if (const Ref<Detail::DetailViewController> page = buffDetail.Current())
    page->UpdateCostNum(card, index);
}

void TopViewController::UpdateDetailCostNumAll() {
  if (!isOpenDetail) return;
  if (const Ref<Detail::DetailViewController> page = buffDetail.Current()) page->UpdateCostNumAll();
}

void TopViewController::SetStillUpdatable(bool updatable) {
  if (const Ref<Detail::DetailViewController> page = buffDetail.Current())
    page->IsStillUpdatable = updatable;
}

Step TopViewController::OpenBondsList(Ref<Detail::CardDetail> detail) {
  co_await Detail::CardDetail::OpenBondsList(bondsList, std::move(detail));
}

void TopViewController::SetScrollable(bool scrollable) {
  if (tabScroll) tabScroll->horizontal = scrollable;
}

float TopViewController::tabScrollPos() const {
  return tabScroll ? tabScroll->horizontalNormalizedPosition() : 0;
}

Ref<Transform> TopViewController::GetTitleUpRt() const {
  return anmInOutTab ? anmInOutTab->transform() : nullptr;
}

// Finds the server tab of the lesson's character and returns its toggle, one place further on for
// Recommend: a match at i = 3 gives toggle 4. Null when the server sent no such tab.
Ref<Transform> TopViewController::GetCorvashTabRt() const {
  const auto& tabs = CardStoryData::Tabs();
  for (int i = 0; i < ServerTabCount(); ++i) {
    const auto& row = tabs[static_cast<size_t>(i)].responseTab;
    if (!row || row->card_type != kCharacterCard) continue;
    const auto chara = TAVRO::Data::CharacterManager::GetById(row->character_id);
    if (!chara || chara->CharaNo() != kLessonCharaNo) continue;
    if (!tabVC || i + 1 > LastTab()) return nullptr;
    const auto toggle = tabVC->Toggles()[static_cast<size_t>(i + 1)];
    return toggle ? toggle->transform() : nullptr;
  }
  return nullptr;
}

// Roster numbers start at 1: number 3 takes element 2, and 0 gives none.
Ref<Texture> TopViewController::TabTexture(int charaNo) const {
  return charaNo >= 1 && charaNo <= static_cast<int>(tabTextures.size())
             ? tabTextures[static_cast<size_t>(charaNo - 1)]
             : nullptr;
}

Ref<Transform> TopViewController::GetFirstMoreRt() const {
  const Ref<Detail::DetailViewController> page = buffDetail.Current();
  return page ? page->GetFirstMoreRt() : nullptr;
}

}  // namespace TAVRO::SceneCardStory::Top
