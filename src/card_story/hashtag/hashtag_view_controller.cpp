/*
 * Searches all cards for a hashtag and switches between the result list and the detail page by
 * moving them between a front and a back parent. The last tag is shared by the result order, the
 * detail's cards and the story choice sent to the owner, so each search stores it first. A flag
 * records whether the detail is open; opening and closing change it along with the header's back
 * action and the back key's. Prepare comes before Init, which may open a detail at once.
 */
#include "card_story/hashtag/hashtag_view_controller.h"

#include "card_story/header/header_view_controller.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::SceneCardStory::Hashtag {
namespace {

/// The search lists every card, laid out as the Recommend tab would be.
constexpr int kSearchTab = 0;
constexpr float kTop = 1.0f;

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Hashtag::HashtagViewController)

void HashtagViewController::Prepare(Ref<engine::Camera> camera, Ref<StillManager> manager) {
  // The page hands this camera to each bar as it makes it, so bars made earlier would not receive
  // it.
  detailVC->CameraShare = camera;
  detailVC->StillManager = manager;
  SetActive(bondsList, false);
}

void HashtagViewController::RaiseBack() {
  if (OnBack) OnBack();
}

void HashtagViewController::SetHeaderBackToSearch() {
  if (header) header->SetDetail({this, &HashtagViewController::RaiseBack});
}

void HashtagViewController::Init(const std::string& tag, Ref<HeaderViewController> screenHeader,
                                 Shared<CardData> selectDetailCard, float detailVertical) {
  header = screenHeader;
  lastTag = tag;
  order.SetOrder(Data::CardStoryData::All(), kSearchTab, lastTag);
  if (inputField) {
    inputField->SetTextWithoutNotify(tag);
    // Cleared first, since Init can run again on the same field and a second listener would answer
    // each edit twice.
    inputField->onEndEdit.RemoveAllListeners();
    inputField->onEndEdit.AddListener({this, [this](const std::string& text) { Search(text); }});
  }
  SetHeaderBackToSearch();
  detailVC->gameObject()->SetActive(false);
  bViewDetail = false;

  // Set ahead of the list's Init, which reports its count before it returns.
  resultVC->DidUpdate = {this, &HashtagViewController::SetSearchResultText};
  resultVC->Init(order);
  resultVC->OnSelect = {this,
                        [this](Shared<CardData> card) { OnSelectCard(std::move(card), false); }};
  resultVC->OnTop = {this, [this] {
                       if (OnTop) OnTop();
                     }};
  resultVC->OnSort = {this, [this] {
                        if (OnSort) OnSort();
                      }};
  resultVC->transform()->SetParent(transBack, true);
  if (resultVC->AnmInOut) resultVC->AnmInOut->In(nullptr, true, 1);

  detailVC->transform()->SetParent(transFront, true);
  detailVC->OnTop = {this, [this] {
                       if (OnTop) OnTop();
                     }};
  detailVC->OnHashtag = {this, [this](std::string chosen) { OnHashtag(chosen); }};
  detailVC->OnMore = {this, [this](Shared<CardData> card, int index) {
                        if (OnSelectStory)
                          OnSelectStory(std::move(card), index, detailVC->VerticalPosition(),
                                        lastTag);
                      }};
  detailVC->OnBondsList = {this, [this](Ref<Detail::CardDetail> detail) {
                             StartCoroutine(_OpenBondsList(std::move(detail)));
                           }};
  detailVC->IsStillUpdatable = true;
  if (selectDetailCard) {
    OnSelectCard(std::move(selectDetailCard), true);
    // Comes after OnSelectCard, which fills the page scrolled to the top and would overwrite a
    // position restored earlier.
    detailVC->SetVerticalPosition(detailVertical);
  }
}

void HashtagViewController::OnSelectCard(Shared<CardData> card, bool bImmediate) {
  resultVC->transform()->SetParent(transBack, true);
  detailVC->transform()->SetParent(transFront, true);
  detailVC->gameObject()->SetActive(true);
  // The tag is applied here because SetItems filters with an empty one. SetItems also moves the
  // chosen card to the front, so the page shows the same search with that card leading. The card
  // is passed as a copy, as the last line still needs it.
  detailVC->SetItems(
      CardOrder::Filter(Data::CardStoryData::All(), lastTag, CardOrder::CurrentFilterType), card,
      kSearchTab, kTop);
  StartCoroutine(detailVC->Open(bImmediate));
  if (header) header->SetDetail({this, &HashtagViewController::CloseDetail});
  // The same object and method must be named again to take this action back, which is why it is a
  // member function and not a lambda.
  BackButtonManager::SetBackAction({this, &HashtagViewController::closeAction});
  bViewDetail = true;
  if (DidSelectDetail) DidSelectDetail(std::move(card));
}

// The header's back and the back key close the detail in front alike, each taking the other's
// way back away, so that neither is left to close a detail already gone and the next back leaves
// the search.
void HashtagViewController::CloseDetail() {
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelItemBackAction({this, &HashtagViewController::closeAction});
  StartCoroutine(HideDetail());
  bViewDetail = false;
  SetHeaderBackToSearch();
}

// Once closed the page goes inactive: left active behind the list, it would go on loading the
// animated still of its centred bar unseen.
Step HashtagViewController::HideDetail() {
  const Ref<HashtagViewController> self = this;
  co_await detailVC->Close();
  // The wait may outlast this object, hence the check of self before any member is read. If a
  // detail was opened again meanwhile, bViewDetail is true and the page has to stay active.
  if (self && !bViewDetail) detailVC->gameObject()->SetActive(false);
}

void HashtagViewController::closeAction() { CloseDetail(); }

void HashtagViewController::Search(const std::string& text) {
  // Leaving the field with its text unchanged starts no search. OnHashtag has no such test: with
  // "#a" as the last tag, pressing "#a" on a detail bar searches again and so returns to the
  // results.
  if (text != lastTag) StartCoroutine(_Search(text));
}

void HashtagViewController::OnHashtag(const std::string& tag) {
  if (inputField) inputField->SetTextWithoutNotify(tag);
  StartCoroutine(_Search(tag));
}

// The tag is taken by value, since a coroutine can outlive the string its caller holds. The
// results are rebuilt in front before the detail starts to close, so they are already in place
// while it animates out. With no detail open nothing is awaited and only the header is set.
Step HashtagViewController::_Search(std::string tag) {
  const Ref<HashtagViewController> self = this;
  lastTag = tag;
  resultVC->transform()->SetParent(transFront, true);
  order.SetOrder(Data::CardStoryData::All(), kSearchTab, tag);
  resultVC->Init(order);
  if (bViewDetail) {
    detailVC->transform()->SetParent(transBack, true);
    if (resultVC->AnmInOut) resultVC->AnmInOut->In(nullptr, false, 1);
    if (BackButtonManager::IsExistInstance())
      BackButtonManager::DelItemBackAction({this, &HashtagViewController::closeAction});
    // Cleared before HideDetail, which deactivates the page only if it finds the flag false.
    bViewDetail = false;
    co_await HideDetail();
    if (!self) co_return;
  }
  SetHeaderBackToSearch();
}

void HashtagViewController::SetSearchResultText(int count) {
  // The localized pattern is known only at run time, so fmt cannot check it while compiling. It
  // may use the count alone; a placeholder for a second argument would throw.
  SetText(
      textSearchNum,
      fmt::format(fmt::runtime(Localize::LocalizeManager::Get("CARDSTORY_SEARCH_RESULT")), count));
}

// Keeps the tag and rebuilds only the results, which also renews the sort button's label and the
// count text. The cards of an open detail keep their order.
void HashtagViewController::ChangeSort() {
  order.SetOrder(Data::CardStoryData::All(), kSearchTab, lastTag);
  resultVC->Init(order);
}

Step HashtagViewController::_OpenBondsList(Ref<Detail::CardDetail> detail) {
  co_await Detail::CardDetail::OpenBondsList(bondsList, std::move(detail));
}

void HashtagViewController::OnDisable() {
  // The manager is looked for first because a disable can also come from teardown, when it may
  // already be gone.
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelBackAction({this, &HashtagViewController::RaiseBack});
  UIBase::OnDisable();
}

}  // namespace TAVRO::SceneCardStory::Hashtag
