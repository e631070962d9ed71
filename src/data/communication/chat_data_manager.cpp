/*
 * Forwards each call to one shared RefreshState, which holds the last chat record together with
 * the flags that ask for a new fetch.
 */
#include "data/communication/chat_data_manager.h"

#include "data/communication/refresh_state.h"
#include "data/notices/call_collection_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

RefreshState<Response::Chat>& Chats() { return Global<RefreshState<Response::Chat>>(); }

}  // namespace

RESET_ON_RESTART(ChatData, ChatDataManager::Reset)

void ChatDataManager::Set(const Response::Chat& chat) { Chats().Hold(chat); }
// Assigning a fresh state drops the record and the three flags together.
void ChatDataManager::Reset() { Chats() = {}; }
Shared<Response::Chat> ChatDataManager::Chat() { return Chats().record; }

bool ChatDataManager::IsNeedApi() {
  // The released calls are looked up at each query, so the answer can change without a new Set.
  return Chats().IsNeedApi(CallCollectionManager::GetReleasedCallCollections(false, true, false));
}

bool ChatDataManager::IsOpenCardNode() { return Chats().isOpenCardNode; }
void ChatDataManager::SetIsOpenCardNode(bool value) { Chats().isOpenCardNode = value; }
bool ChatDataManager::IsPlayScenario() { return Chats().isPlayScenario; }
void ChatDataManager::SetIsPlayScenario(bool value) { Chats().isPlayScenario = value; }
bool ChatDataManager::IsGetNotice() { return Chats().isGetNotice; }
void ChatDataManager::SetIsGetNotice(bool value) { Chats().isGetNotice = value; }

}  // namespace TAVRO::Data
