#pragma once

#include <string_view>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "core/notice/toast_info.h"
#include "engine/anim/animation.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/enums/home.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::SceneHome::UI::NoticeWid {

class NoticeBar;
class NoticeToast;

/// The phone's notification area: a button that pulls down the list of notice bars, and a strip
/// where each notice pops up as a toast once it is due. It keeps the bars, the toast queue and the
/// notices still to come, tells the server about each notice it raises, opens or deletes, and
/// opens the app a notice points to.
///
/// It is placed with the home scene and outlives it. A notice raised before it exists is held
/// and raised when it wakes: creating it on demand would make a bare one that the home's would
/// then replace.
class NoticeWidManager : public BehaviourSingleton<NoticeWidManager> {
 public:
  static constexpr std::string_view AnimationName_OpenWid = "Notice_Wid_In";
  static constexpr std::string_view AnimationName_CloseWid = "Notice_Wid_Out";
  /// A notice raised by the game is deleted this long after it is due.
  static constexpr int AutoDeleteNoticeDays = 7;
  /// While the list is open, a finger must move this far before a bar or the list moves.
  static constexpr float barDragThreshold = 35;

  /// A notice raised while there is no notification area.
  struct RaisedNotice {
    Network::ToastType toastType{};
    int optionId = 0;
    int max_count = 0;
    DateTime noticeTime;
    bool operator==(const RaisedNotice& other) const {
      return toastType == other.toastType && optionId == other.optionId &&
             max_count == other.max_count;
    }
  };

  /// Raises a notice of the game's own, due now.
  static void AddNotice(Network::ToastType toastType, int optionId, int max_count);
  static void AddNotice(Network::ToastType toastType, DateTime noticeTime, int optionId,
                        int max_count);
  /// The notices held until the notification area exists, oldest first.
  static std::vector<RaisedNotice>& Pending();

  /// Rebuilds the list from the server's notices and announcements.
  static void UpdateNotice();

  /// The notice button. Stays off until the first-run lesson has passed the team editing.
  static bool Enable();
  static void SetEnable(bool enable);
  static bool EnableNoticeToast();
  static void SetEnableNoticeToast(bool enable);
  /// Shows or hides the strip at once, as well as allowing toasts. The event top dialog says
  /// `fromEventTop`, as it keeps the notice button off over the home.
  static void SetEnableNoticeToastImmediate(bool enable, bool fromEventTop);

  static bool IsOpen();
  /// The manager has woken: before that the switches do nothing and read false.
  static bool isCreate();
  /// A notice of that kind (for an announcement, that id) waits to pop up or is popping up now.
  /// Without a toast strip nothing is.
  static bool IsRegisteredNoticeToast(Network::ToastType type, int toast_id);
  /// With `check_anim`, does nothing while the list's clip plays.
  static Step Close(bool check_anim);
  static void AddOpenAction(Action<> action);
  static void AddCloseAction(Action<> action);
  /// Localises the empty list's label again, after a change of language.
  static void ResetText();
  /// Off while a bar is dragged sideways.
  static void EnableScrollView(bool enable);

  /// A bar that was slid open: it is opened and its notice's app is opened.
  void OnOpenBar(const Ref<NoticeBar>& bar);
  /// A bar whose delete button was pressed: it slides out.
  void OnDeleteBar(const Ref<NoticeBar>& bar);
  void RemoveNoticeBar(const Ref<NoticeBar>& bar);
  const std::vector<Ref<NoticeBar>>& Bars() const { return barList; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static Ref<NoticeWidManager> Live();
  static bool IsTutorialBlocking();

  bool AddNoticeBar(ToastInfo info);
  void RegistReserveNoticeInfo(ToastInfo info);
  Step RegistNotice(ToastInfo info, bool reserveAfter);
  /// An announcement of a group is reported for every schedule of the group, unless `group_no`
  /// is 0.
  void AddViewToastCalls(Network::ToastType type, int toast_id, int view_type, int group_no);
  Step SendViewToast(Network::ToastType type, int toast_id, int view_type);
  void RemoveFromQueue(const ToastInfo& info);
  void SortBars();
  bool IsPlayNoticeToast() const;
  Step ReserveLoop();
  Step ToastLoop();
  /// A new chat's notice over the home: its badge comes with the chat list.
  Step RefreshChatBadge();
  Step OpenList();
  Step CloseList(bool check_anim);
  void OnCloseButton();
  void OnClickNoticeAppButton();
  /// `origin` is where the splash picture grows from, in world units.
  void PlayAppScene(Vec3 origin, const ToastInfo& info);
  /// The quest map opens on the top page of an event the client has not fetched yet.
  Step RequestEventProc(ToastInfo info);
  void LoadNoticeScene(const ToastInfo& info);
  /// Runs on the scene manager's host, as the list that starts it may be going.
  static Step OpenAnniversary(int eventId);
  Step BarSlideProc(Ref<NoticeBar> bar);

  // A missing part is passed over: no template or parent, no bars; no canvas, no camera set-up;
  // no list clip, a list that never opens.
  OptionalRef<GameObject> barPrefab;
  OptionalRef<Canvas> canvas;
  OptionalRef<NoticeToast> noticeToast;
  OptionalRef<Animation> noticeWidAnimation;
  OptionalRef<GameObject> noticeWidPanel;
  Ref<Button> noticeWidCloseButton;
  Ref<Text> textNoticeNone;
  Ref<ScrollRect> scrollRect;
  OptionalRef<Transform> noticeBarRoot;
  OptionalRef<::Common::Modal::ModalBlur> modalBlur;
  bool enableNoticeToast = false;
  ToastInfo currentToastInfo;
  std::vector<Ref<NoticeBar>> barList;
  std::vector<ToastInfo> noticeToasts;
  std::vector<ToastInfo> noticeReserveInfos;
  /// The server calls under way, kept so that they end with the manager.
  std::vector<Coroutine> registNoticeList;
  std::vector<Coroutine> viewNoticeList;
  bool isOpen = false;
  std::vector<Action<>> widOpenActions;
  std::vector<Action<>> widCloseActions;
  FIELDS(NoticeWidManager, barPrefab, canvas, noticeToast, noticeWidAnimation, noticeWidPanel,
         noticeWidCloseButton, textNoticeNone, scrollRect, noticeBarRoot, modalBlur)
};

}  // namespace TAVRO::SceneHome::UI::NoticeWid

namespace TAVRO {
using SceneHome::UI::NoticeWid::NoticeWidManager;
}  // namespace TAVRO
