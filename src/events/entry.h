#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "data/events/event_data.h"
#include "engine/render/texture.h"
#include "engine/step/step.h"
#include "wanderling/entry.h"
#include "weekly_quest/entry.h"

namespace TAVRO::SceneQuest::UI::Event {

class RewardConfirmModalUI;

/// One page of an event's rules: a picture's file name, without its folder, and its text.
struct EventRulePage {
  std::string imagePath;
  std::string text;
};

/// Shows the rule pages in `dialog`, a copy of the rules' template, turned by the arrows or a
/// swipe; ends once the player has closed it, at once when the copy holds no rule dialog. The
/// caller takes the copy down. An empty `pictureFolder` keeps the rule pictures' folder.
engine::Step OpenEventRule(Ref<GameObject> dialog, std::vector<EventRulePage> pages,
                           std::string pictureFolder);

/// The reward dialog of one event (hunt rewards, ranking rewards, ranking, box gacha), as the
/// hub, the quest map's hunt panel and the re-run app open it.
struct RewardConfirmModal {
  enum class TabType { HantReward = 0, RankingReward = 1, Ranking = 2, BoxGacha = 3, None = 4 };

  /// Where the dialog's flow runs: on the dialog's own steps, or on the scene manager's persistent
  /// host, where neither the opener's end nor the dialog being hidden ends it.
  enum class Host { Dialog, Persistent };

  /// Makes the dialog from `prefab` in two moves: the dialog, or none when the copy holds none;
  /// then its flow on a tab (a box-gacha event turns the hunt tab into its box-gacha tab), started
  /// on `host`; both outlive the opener. `closeEvent` runs once it has gone.
  static engine::Weak<RewardConfirmModalUI> CreateRewardConfirmModal(Ref<GameObject> prefab);
  static void StartRewardConfirmModal(Host host, const engine::Weak<RewardConfirmModalUI>& dialog,
                                      Shared<Data::EventData> eventData, TabType tabType,
                                      engine::Action<> toHomeEvent, engine::Action<> badgeEvent,
                                      engine::Action<> closeEvent, Ref<engine::Texture> hantIconTex,
                                      bool isFromQuestMap, bool isWanderling, bool isRevival);
  /// Shows the dialog's box gacha tab anew, after a draw changed the boxes.
  static void UpdateViewForBoxGacha(const engine::Weak<RewardConfirmModalUI>& dialog);
};

class EventTopModalUI;
}  // namespace TAVRO::SceneQuest::UI::Event

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::SceneQuest::UI::Event {

/// Opens and closes an event's hub, the dialog of one event, on steps of its own that outlive
/// whatever opened it. At most one hub exists; a destroyed hub reads as none.
class EventTopModalSetting : public BehaviourSingleton<EventTopModalSetting> {
 public:
  /// The open hub, or none.
  static Ref<EventTopModalUI> CurrentModalInstance();
  static bool IsOpenEventTopModal();
  /// A hub exists and is shown (not hidden under another app).
  static bool IsActiveEventTopModal();
  /// 0 without a hub or without an event; -1 for an event without server data.
  static int NowOpenEventID();

  /// Builds and shows the event's hub; the step ends once it is open and takes taps.
  /// `onCaptureBeforeEvent` runs once the backdrop holds the screen, `onCaptureAfterEvent` after
  /// the opening clip, `closeEvent` first when it closes, `badgeEvent` when the reward dialog
  /// changed what the badges count, `launcherEvent` when a quick-launch icon is pressed.
  static engine::Step CreateEventTopModal(
      Shared<Data::EventData> eventData, engine::Action<> onCaptureBeforeEvent,
      engine::Action<> onCaptureAfterEvent, engine::Action<> onPromoButtonEvent,
      engine::Action<> toHomeEvent, engine::Action<> closeEvent, engine::Action<> badgeEvent,
      engine::Action<> launcherEvent, bool isFromQuestMap, bool isFromAnniversary);

  static void SetActiveLauncher(bool active);
  static void SetActiveEventTopModal(bool flag);
  static void UpdateBadgeInfo();
  static void PauseUpdateEventRewardEndDateTime();
  static void ResumeUpdateEventRewardEndDateTime();
  /// Takes down the hub and the reward dialog it opened.
  static void DestroyModals();
  /// Closes the open hub as its header's close button does.
  static void CloseCurrent();

 private:
  engine::Step _CreateEventTopModal(Shared<Data::EventData> eventData,
                                    engine::Action<> onCaptureBeforeEvent,
                                    engine::Action<> onCaptureAfterEvent,
                                    engine::Action<> toHomeEvent, engine::Action<> closeEvent,
                                    engine::Action<> badgeEvent, engine::Action<> launcherEvent,
                                    bool isFromQuestMap, bool isFromAnniversary);
  /// Starts the close on the owner, so that it outlives the hub.
  void CloseEventTopModal(const Ref<EventTopModalUI>& hub,
                          const Ref<TAVRO::SceneQuest::ModalControl::ModalControl>& control,
                          const engine::Action<>& closeEvent);
  engine::Step CloseModal(Ref<EventTopModalUI> hub,
                          Ref<TAVRO::SceneQuest::ModalControl::ModalControl> control,
                          engine::Action<> closeEvent);
  void OnFinish(const Ref<EventTopModalUI>& hub);

  engine::Weak<EventTopModalUI> eventTopModalUI;
};

}  // namespace TAVRO::SceneQuest::UI::Event
