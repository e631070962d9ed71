/*
 * Stores released calls and chats by collection id and announces chats when their release time
 * comes. Set merges server rows into the entries, and Update walks them a few at a time,
 * collecting due chats for AnnounceChats. The flag IsUnlockProc on each entry links the two ways
 * of handling it: Update sets it for chats, Unlock for any entry.
 */
#include "data/notices/call_collection_manager.h"

#include "core/notice/notice_wid_manager.h"
#include "data/notices/watch_conditions.h"
#include "data/store_support.h"
#include "net/api/character.h"

namespace TAVRO::Data {

namespace {

KeyedList<CallCollectionData>& Releases() { return Global<KeyedList<CallCollectionData>>(); }

}  // namespace

COMPONENT(CallCollectionManager)

Network::CollectionType CallCollectionData::Type() const {
  const auto master = CurrentMaster().GetCollection(CollectionID());
  return Network::CollectionType{
      FieldOf(master, &Response::MasterCollection::List::collection_type)};
}

Shared<Response::MasterPhone::List> CallCollectionData::PhoneData() const {
  return IsPhoneData() ? CurrentMaster().GetPhoneByCollectionId(CollectionID()) : nullptr;
}

Shared<Response::MasterChat::List> CallCollectionData::SnsData() const {
  return IsSnsData() ? CurrentMaster().GetChat(CollectionID()) : nullptr;
}

bool CallCollectionData::IsExceedReleaseTime() const {
  // An entry without a row is never due.
  return Data && Data->ReleaseDateTime() <= GameTimer::Now();
}

void CallCollectionManager::Set(const Api::ApiResponseBase::CallCollection& calls) {
  CreateInstance();
  for (const auto& row : NonNullRows(calls.list)) {
    // Upsert replaces only the row, so an entry keeps its flags and a chat already announced is
    // not announced again when its row is sent once more.
    if (row->collection_id > 0) Releases().Upsert(row->collection_id, row);
  }
}

void CallCollectionManager::Reset() { Releases().Clear(); }

Rows<CallCollectionData> CallCollectionManager::GetReleasedCallCollections(bool include_phone,
                                                                           bool include_sns,
                                                                           bool bCheckUnlock) {
  return FilterRows(Releases(), [&](const CallCollectionData& entry) {
    // An entry that is neither a call nor a chat passes both type filters.
    return !(bCheckUnlock && entry.IsUnlockProc) && (include_phone || !entry.IsPhoneData()) &&
           (include_sns || !entry.IsSnsData()) && entry.IsExceedReleaseTime();
  });
}

void CallCollectionManager::Unlock(int collection_id) {
  if (const auto entry = Releases().Find(collection_id)) entry->IsUnlockProc = true;
}

void CallCollectionManager::Release(int collection_id) {
  if (const auto entry = Releases().Find(collection_id)) entry->IsRelease = true;
}

void CallCollectionManager::Update() {
  const Rows<CallCollectionData>& entries = Releases().All();
  if (entries.empty() || Notice::IsDanceBattleRunning()) return;

  currentTime += Time::deltaTime();
  // Spreads one pass over about a second. With 50 entries, 0.1 s gives a limit of 5, so the
  // indexes up to 5 are done by then.
  const int limit = static_cast<int>(currentTime * entries.size());
  std::vector<int> unlocked;
  for (; currentIndex <= limit; ++currentIndex) {
    // The index runs past the end only once a full second has gone by; then the next pass starts
    // from the first entry.
    if (currentIndex >= std::ssize(entries)) {
      currentTime = 0;
      currentIndex = 0;
      break;
    }
    CallCollectionData& entry = *entries[currentIndex];
    if (entry.IsUnlockProc || !entry.IsSnsData() || !entry.IsExceedReleaseTime()) continue;
    // Set before the request goes out, so that the next pass does not collect the same chat while
    // the reply is pending.
    entry.IsUnlockProc = true;
    unlocked.push_back(entry.CollectionID());
  }
  if (!unlocked.empty()) StartCoroutine(AnnounceChats(std::move(unlocked)));
}

// Takes the ids by value, because the coroutine still needs them after it resumes. The list must
// not be empty: the single notice for the whole batch carries its first id.
Step CallCollectionManager::AnnounceChats(std::vector<int> collectionIds) {
  auto request = New<Api::CharacterSelectCollection>();
  auto& rows = request->post_data.collection;
  for (int id : collectionIds) rows->push_back({id});
  co_await request->Send(false);
  NoticeWidManager::AddNotice(Network::ToastType::Chat, collectionIds.front(), 0);
}

}  // namespace TAVRO::Data
