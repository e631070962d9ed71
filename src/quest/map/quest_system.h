#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "data/events/event_data.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "quest/quest_types.h"

namespace engine {
class Camera;
}

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::SceneQuest::UI {
class QuestUI;
}

namespace TAVRO::SceneQuest {

/// The quest scene's controller: its cameras, canvas groups and map scroll, the flags by which the
/// map's buttons ask the state machine for a change, the watch on the end of the map's event, and
/// the screen work of the states. Its statics act on the one in the scene.
class QuestSystem : public BehaviourSingleton<QuestSystem> {
 public:
  /// Seconds of an automatic scroll.
  static constexpr float AutoScrollSpeed = 0.5f;

  static Ref<Camera> Camera2D();
  static Ref<Camera> Camera3D();
  static Ref<Camera> CameraModal();
  static Ref<ScrollRect> MapScrollRect();

  // The buttons' requests, which the states consume.
  static bool IsPermitLoadMainSequence() { return Flags().isPermitLoadMainSequence; }
  static void SetIsPermitLoadMainSequence(bool flag) { Flags().isPermitLoadMainSequence = flag; }
  static bool IsPushChapterSelectButton() { return Flags().isPushChapterSelectButton; }
  static void SetIsPushChapterSelectButton(bool flag) { Flags().isPushChapterSelectButton = flag; }
  static bool IsPushChapterChangeButton() { return Flags().isPushChapterChangeButton; }
  static void SetIsPushChapterChangeButton(bool flag) { Flags().isPushChapterChangeButton = flag; }
  static bool IsChangeChapterNumAndMapType() { return Flags().isChangeChapterNumAndMapType; }
  static void SetIsChangeChapterNumAndMapType(bool flag) {
    Flags().isChangeChapterNumAndMapType = flag;
  }
  static bool IsExeMapChange() { return Flags().isExeMapChange; }
  static void SetIsExeMapChange(bool flag) { Flags().isExeMapChange = flag; }
  static std::string ChangeQuestCode() { return Flags().changeQuestCode; }
  static void SetChangeQuestCode(std::string code) { Flags().changeQuestCode = std::move(code); }
  static int ChangeChapterNum() { return Flags().changeChapterNum; }
  static void SetChangeChapterNum(int chapter) { Flags().changeChapterNum = chapter; }
  static MapType ChangeChapterMapType() { return Flags().changeChapterMapType; }
  static void SetChangeChapterMapType(MapType type) { Flags().changeChapterMapType = type; }
  /// Written and never read.
  static void SetIsChapterChangeFromChapterSelect(bool /*flag*/) {}

  /// At every map build: the flags cleared, the event watch and the screen set up.
  static void Initialize();
  /// Watches the end of the event of `questCode`; "000" picks the quest the boot names.
  static void StartCheckEventDate(std::string questCode);
  static Shared<MasterQuest::List::Chapter::Mode::Part> GetPartMasterData(int partID);

  /// Jumps the map to the panel the mark was last placed on.
  static void SetScreenScroll();
  /// Scrolls the map smoothly to the panel of `partID`, in AutoScrollSpeed seconds.
  static Step AutoScreenScroll(int partID);

  /// The stars earned on the map on screen, and on any chapter's map.
  static int GetNowGetResultNum();
  static int GetResultNum(const std::string& questCode, int chapterNo, int mapType);

  static void SetActiveCanvasGroup(bool active, bool isChangeCanvasPhone, bool isCheckLoadedHome);
  static void SetAlphaCanvasGroup(bool active);

  static void CreateAchievedWishItemToast();
  /// Tells that the clear of the last part of a map opened a secret map.
  static Step CreateOpenSecretMapToast(int clearPartID);
  static void OnHomeButtonInTeamEdit();

  // The screen work of the states.
  static void QuestBeginSequenceEnter();
  static void QuestMainSequenceEnter();
  static Step QuestChapterSelectSequenceEnter();
  static void QuestChapterSelectSequenceExit();
  static Step QuestChapterChangeSequenceEnter();
  static Step QuestMapChangeSequenceEnter();

 protected:
  void OnEnable() override;

 private:
  struct ChangeFlags {
    bool isPermitLoadMainSequence = false;
    bool isPushChapterSelectButton = false;
    bool isPushChapterChangeButton = false;
    bool isChangeChapterNumAndMapType = false;
    bool isExeMapChange = false;
    std::string changeQuestCode;
    int changeChapterNum = 0;
    MapType changeChapterMapType = MapType::NORMAL;
  };
  /// Cleared at every map build.
  static ChangeFlags& Flags() { return Global<ChangeFlags>(); }

  /// Takes the screen's UI as it stands in the scene and prepares it.
  static void InitializeUI();
  void CheckEventDate();
  Step UpdateEventDateTime();
  Step CloseAttentionModal(Ref<Modal::ModalCommon> dialog);
  static Step SmoothScroll(float focusWorldX);
  static float NormalizedPositionFor(const Ref<ScrollRect>& scroll, float focusWorldX);
  static Step FinishMapChange();

  Ref<CanvasGroup> canvasGroup_2D;
  Ref<CanvasGroup> canvasGroup_3D;
  Ref<CanvasGroup> canvasGroup_Header;
  OptionalRef<CanvasGroup> canvasGroup_Phone;
  OptionalRef<Camera> camera2D;
  OptionalRef<Camera> camera3D;
  OptionalRef<Camera> cameraModal;
  OptionalRef<ScrollRect> mapScrollRect;
  FIELDS(QuestSystem, canvasGroup_2D, canvasGroup_3D, canvasGroup_Header, canvasGroup_Phone,
         camera2D, camera3D, cameraModal, mapScrollRect)

  Shared<Data::EventData> eventData;
  bool isExistEventDataOnMap = false;
  bool isStartUpdateDateTime = false;
  Coroutine coUpdateEventDateTime;
  Ref<Modal::ModalCommon> attentionModal;
  Ref<UI::QuestUI> questUI;
};

}  // namespace TAVRO::SceneQuest
