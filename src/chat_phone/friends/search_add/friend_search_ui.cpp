/*
 * Fills the friend search page from one shared cached reply. A search by the typed ID and a reload
 * with an empty ID both go through FriendSearchAddApiManager::SearchList and, when it reports
 * success, CreateList rebuilds the rows from Network::ResponseCache. The two requests can overlap,
 * so isSearch records which of them the player asked for last. Init hides the row template and
 * wires the buttons before it awaits the first list.
 */
#include "chat_phone/friends/search_add/friend_search_ui.h"

#include "chat_phone/friends/search_add/friend_page_lesson.h"
#include "chat_phone/friends/search_add/friend_search_add_api_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/service/user_manager.h"
#include "net/api/friend.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Phone::FriendSearchAdd {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(Phone::FriendSearchAdd::FriendSearchUI)

void FriendSearchUI::OnEnable() {
  UIBase::OnEnable();
  if (IsFriendLessonStart()) StartCoroutine(HoldUntilPrepared<FriendSearchUI>(this));
}

Step FriendSearchUI::Init() {
  const Ref<FriendSearchUI> self = this;
  itemPrefab->gameObject()->SetActive(false);
  SetText(textMyIdHeader, LocalizeManager::Get("FRIEND_SEARCH_MY_ID_HEADER"));
  SetText(textMyId, Data::UserManager::FriendCode());
  SetText(textPlaceholder, LocalizeManager::Get("FRIEND_SEARCH_INPUT_CODE"));
  SetText(textSearchButton, LocalizeManager::Get("FRIEND_SEARCH_SEARCH_BTN"));
  SetButtonListener(buttonUpdate,
                    {this, [this] {
                       // Clearing the flag first also quiets a search still under way: should its
                       // reply come back empty, CreateList no longer shows the failure toast for
                       // it.
                       isSearch = false;
                       TAVRO::Modal::ModalManager::StartCoroutineByInstance(ListReload(true));
                       SePlayer::PlaySE(SeId::Select);
                     }});
  SetButtonListener(buttonSearch, {this, &FriendSearchUI::Search});
  SetButtonListener(buttonClear, {this, &FriendSearchUI::DeleteSearch});
  inputField->contentType = InputField::ContentType::Alphanumeric;
  inputField->characterLimit = kFriendCodeLength;
  // The field may already hold text, and the listener added next hears only of later changes, so
  // the buttons are set once by hand.
  BtnCheck(inputField->text());
  inputField->onValueChanged.AddListener({this, &FriendSearchUI::BtnCheck});
  co_await ListReload(false);
  // The page can be gone when the request ends, so self is tested before a member is written.
  // ListReload hands back no result, so the flag also turns true after a failed load.
  if (self) bUpdatedView = true;
}

void FriendSearchUI::BtnCheck(const std::string& text) {
  buttonSearch->gameObject()->SetActive(!text.empty());
  buttonClear->gameObject()->SetActive(!text.empty());
}

void FriendSearchUI::Search() {
  isSearch = true;
  TAVRO::Modal::ModalManager::StartCoroutineByInstance(SearchById());
  SePlayer::PlaySE(SeId::DecideSmall);
}

Step FriendSearchUI::SearchById() {
  const Ref<FriendSearchUI> self = this;
  // A refused search leaves the list as it was: the cache holds an older search's players.
  const bool found = co_await FriendSearchAddApiManager::SearchList(inputField->text(), true);
  if (self && found) CreateList(true);
}

void FriendSearchUI::DeleteSearch() {
  inputField->SetText("");
  // isSearch is set when a search starts, not when it succeeds, so clearing after a failed search
  // reloads the list too. Text that was typed but never searched for is cleared without a request.
  if (isSearch) {
    isSearch = false;
    TAVRO::Modal::ModalManager::StartCoroutineByInstance(ListReload(true));
  }
  SePlayer::PlaySE(SeId::Cancel);
}

Step FriendSearchUI::ListReload(bool bLoading) {
  const Ref<FriendSearchUI> self = this;
  const bool found = co_await FriendSearchAddApiManager::SearchList("", bLoading);
  if (self && found) CreateList(false);
}

void FriendSearchUI::CreateList(bool searched) {
  // Counts down because DestroyImmediate removes a child at once and moves the later ones up a
  // place: of children 0, 1 and 2, a loop counting up would destroy 0 and then step over the old
  // 1. The template may be among the children and has to survive for Instantiate below.
  for (int i = listRoot->childCount() - 1; i >= 0; --i) {
    const Ref<GameObject> child = listRoot->GetChild(i)->gameObject();
    if (child != itemPrefab->gameObject()) DestroyImmediate(child);
  }
  const auto reply = Network::ResponseCache::Get<Network::Api::UserSearchFriend>();
  const bool empty = !reply || !reply->friend_ || reply->friend_->list.empty();
  if (!empty) {
    for (const auto& row : reply->friend_->list) {
      if (!row) continue;
      const Ref<FriendSearchAddItemUI> item = Instantiate(itemPrefab, listRoot);
      item->gameObject()->name = fmt::format("Player{}", row->id);
      item->gameObject()->SetActive(true);
      item->transform()->localScale = {1, 1, 1};
      item->Init(row, reply->target_access, true, nullptr);
    }
  }
  // A default list that arrives after a search by ID has begun is not that search's failure.
  if (empty && searched && isSearch) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("FRIEND_SEARCH_FAILED_TEXT"));
  }
  scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace TAVRO::Phone::FriendSearchAdd
