#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "data/rows.h"
#include "net/enums/card.h"
#include "net/master/master_chat.h"
#include "net/request/api_response_base.h"

namespace TAVRO::Data {

/// A story call or chat that the server releases at a given time.
class CallCollectionData : public RowView<Network::Api::ApiResponseBase::CallCollection::List> {
 public:
  using RowView::RowView;

  int CollectionID() const { return FieldOf(Data, &Row::collection_id); }
  /// 0 without a master row.
  Network::CollectionType Type() const;
  bool IsPhoneData() const { return Type() == Network::CollectionType::Phone; }
  bool IsSnsData() const { return Type() == Network::CollectionType::Chat; }
  Shared<Response::MasterPhone::List> PhoneData() const;
  Shared<Response::MasterChat::List> SnsData() const;
  bool IsExceedReleaseTime() const;

  bool IsRelease = false;
  /// The chat has been announced, or the home has offered the call.
  bool IsUnlockProc = false;
};

/// Holds the releases that replies announce, across restarts. Once a second it looks for chats
/// whose time has come, reports them to the server and raises a notice.
class CallCollectionManager : public BehaviourSingleton<CallCollectionManager> {
 public:
  static void Set(const Network::Api::ApiResponseBase::CallCollection& calls);
  static void Reset();

  /// With `bCheckUnlock`, leaves out those already handled.
  static Rows<CallCollectionData> GetReleasedCallCollections(bool include_phone, bool include_sns,
                                                             bool bCheckUnlock);
  static void Unlock(int collection_id);
  static void Release(int collection_id);

 private:
  void Update() override;
  static Step AnnounceChats(std::vector<int> collectionIds);

  int currentIndex = 0;
  float currentTime = 0;
};

}  // namespace TAVRO::Data
