#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Chat::Room::History {

/// One past chat of a room: its title, whether it holds a picture or a movie, and whether it can
/// be read again.
class HistoryListItem : public UIBase {
 public:
  /// A chat read to the end is read again; one obtained but not read, or locked, says so; any
  /// other tells how to get it.
  void Init(int collectionId, bool bGet, bool bClear, bool bLock, Ref<Transform> parent);
  /// Tells where the chat can be had, in a dialog under `parent` that outlives the list.
  static Step OpenHowToGetReward(int collectionId, Ref<Transform> parent);

  Action<int> OnClick;

 private:
  void OnTap();

  Ref<GameObject> goUnlock;
  Ref<GameObject> goLock;
  Ref<Text> textTitle;
  Ref<GameObject> goMovieMark;
  Ref<GameObject> goPhotoMark;
  Ref<Button> button;
  int collectionId = 0;
  /// Where the how-to-get dialog opens.
  Ref<Transform> modalParent;
  bool bGet = false;
  bool bClear = false;
  bool bLock = false;
  FIELDS(HistoryListItem, goUnlock, goLock, textTitle, goMovieMark, goPhotoMark, button)
};

/// The past chats of a room, over its timeline. It stays open until a row is picked or the
/// header's back asks it to close.
class HistoryListViewController : public UIBase {
 public:
  /// Ends once a close is asked for. The room panel holds the list's in and out clips.
  using AnimationInOut = OrbisUtil::Animation::AnimationInOut;
  Step Open(int roomId, OptionalRef<AnimationInOut> anmInOut);
  Step Close(OptionalRef<AnimationInOut> anmInOut);
  void UpdateList();

  /// A row to read again was picked.
  Action<int> OnClickHistoryItem;
  /// Where the rows' dialogs open: the chat app's root, set by the app.
  Ref<Transform> modalParent;
  bool IsCloseReq = false;
  bool IsOpened() const { return isOpened; }

 private:
  void Awake() override;
  void RemoveAll();
  void AddItems(int room);
  void AddItem(int collectionId, bool bGet, bool bClear, bool bLock);

  Ref<GameObject> listItemPrefab;
  std::vector<Ref<HistoryListItem>> items;
  int roomId = 0;
  bool isOpened = false;
  FIELDS(HistoryListViewController, listItemPrefab)
};

}  // namespace TAVRO::Chat::Room::History
