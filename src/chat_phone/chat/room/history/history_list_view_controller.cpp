/*
 * Builds the list of a room's past chats and decides what a tap on each row does. Open rebuilds
 * the rows from the stored history, plays the in clip and then waits until IsCloseReq is set from
 * outside; Close plays the out clip and hides the list. A tap on a cleared row travels through its
 * OnClick to OnClickHistoryItem, while the other rows answer by themselves with a toast or a
 * dialog.
 */
#include "chat_phone/chat/room/history/history_list_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/communication/chat_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/service/target_access_manager.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Chat::Room::History {
namespace {

void Toast(const char* key) {
  Common::ToastCommonManager::SetToastCommon(Localize::LocalizeManager::Get(key));
}

}  // namespace

COMPONENT(Chat::Room::History::HistoryListItem)
COMPONENT(Chat::Room::History::HistoryListViewController)

void HistoryListItem::Init(int id, bool get, bool clear, bool lock, Ref<Transform> parent) {
  collectionId = id;
  modalParent = std::move(parent);
  bGet = get;
  bClear = clear;
  bLock = lock;
  SetText(textTitle, "");
  goMovieMark->SetActive(false);
  goPhotoMark->SetActive(false);
  // The lock picture follows bClear alone, so a chat obtained but not yet read shows it too, even
  // with bLock off.
  goUnlock->SetActive(bClear);
  goLock->SetActive(!bClear);
  if (const auto master = Network::ResponseCache::Tables().GetChat(collectionId)) {
    SetText(textTitle, master->title);
    goMovieMark->SetActive(master->is_movie != 0);
    goPhotoMark->SetActive(master->is_photo != 0);
  }
  SetButtonListener(button, {this, &HistoryListItem::OnTap});
}

void HistoryListItem::OnTap() {
  // The first flag set decides: with get and lock both on but clear off, the unclear toast shows
  // and not the lock one.
  if (bClear) {
    if (OnClick) OnClick(collectionId);
  } else if (bGet) {
    Toast("CHAT_HISTORY_GET_UNCLEAR_TOAST");
  } else if (bLock) {
    Toast("CHAT_HISTORY_LOCK");
  } else {
    StartCoroutine(OpenHowToGetReward(collectionId, modalParent));
  }
}

Step HistoryListItem::OpenHowToGetReward(int collectionId, Ref<Transform> parent) {
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Chat);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      TAVRO::Modal::ModalManager::OpenHowToGetReward(
          collectionId, Data::TargetAccessManager::Get(Network::SceneType::Chat), parent));
}

void HistoryListViewController::Awake() { listItemPrefab->SetActive(false); }

Step HistoryListViewController::Open(int room, OptionalRef<AnimationInOut> anmInOut) {
  const Ref<HistoryListViewController> self = this;
  // Reset on entry, or the request that ended the last opening would end this one at once. A
  // request made during the in clip is kept and ends the wait right after it.
  IsCloseReq = false;
  isOpened = false;
  roomId = room;
  UpdateList();
  gameObject()->SetActive(true);
  if (anmInOut) co_await anmInOut->In();
  isOpened = true;
  while (!IsCloseReq) co_await NextFrame();
}

Step HistoryListViewController::Close(OptionalRef<AnimationInOut> anmInOut) {
  const Ref<HistoryListViewController> self = this;
  if (anmInOut) co_await anmInOut->Out();
  isOpened = false;
  gameObject()->SetActive(false);
}

void HistoryListViewController::UpdateList() {
  RemoveAll();
  AddItems(roomId);
}

void HistoryListViewController::RemoveAll() {
  for (const Ref<HistoryListItem>& row : items) {
    if (row) Destroy(row->gameObject());
  }
  items.clear();
}

void HistoryListViewController::AddItems(int room) {
  // The old rows are gone by now, so a room without history leaves the list empty.
  const auto chat = Data::ChatDataManager::Chat();
  const auto history = chat ? chat->GetHistory(room) : nullptr;
  if (!history) return;
  // The stored record is put in order, so that whoever reads it next finds the list's order.
  history->chat.Sort([](const auto& a, const auto& b) { return a->sort_no < b->sort_no; });
  for (const auto& row : history->chat) {
    AddItem(row->id, row->is_get != 0, row->is_clear != 0, row->is_lock != 0);
  }
}

void HistoryListViewController::AddItem(int collectionId, bool bGet, bool bClear, bool bLock) {
  // A chat the player cannot have yet is listed while a present holds it or while it is on offer.
  if (!bGet && !bClear && !bLock && !Data::PresentDataManager::IsHavePresent(collectionId)) {
    // A chat with no collection entry counts as not on offer and gets no row.
    const auto collection = Network::ResponseCache::Tables().GetCollection(collectionId);
    if (!collection || !collection->IsValid(App::GameTimer::Now())) return;
  }
  const Ref<GameObject> made = Instantiate(listItemPrefab, listItemPrefab->transform()->parent());
  made->name = fmt::format("History{}", items.size() + 1);
  // Awake switched the template off, so the copy has to be switched on.
  made->SetActive(true);
  const Ref<HistoryListItem> row = made->GetComponent<HistoryListItem>();
  // The row keeps the modalParent of this moment; one set later reaches the rows at the next
  // UpdateList.
  row->Init(collectionId, bGet, bClear, bLock, modalParent);
  // The handler is looked up at the tap, so it may be set after the rows are built.
  row->OnClick = {this, [this](int id) {
                    if (OnClickHistoryItem) OnClickHistoryItem(id);
                  }};
  items.push_back(row);
}

}  // namespace TAVRO::Chat::Room::History
