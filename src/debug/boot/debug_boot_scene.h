#pragma once

#include "core/behaviour/behaviour_base.h"
#include "debug/developer_scenes.h"
#include "engine/ui/text/input_field.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

/// The developers' start scene "DebugBoot": it logs in by a short chain of its own, without the
/// title, and goes straight to the quest, the short-video app or the room-date map. The login is
/// done once per process; coming back later skips it.
class DebugBootScene : public BehaviourBase {
 public:
  static constexpr const char* kSceneName = "DebugBoot";
  static constexpr float kFadeSeconds = 0.5f;

  /// Whether this process has logged in through the scene.
  static bool IsLogined();

  void OnRhythmGame();
  void OnFlickreel();
  void OnSceneRoomDateMap();
  // No shipped path opens the rhythm game's option panel or the developers' test scenes, and this
  // build has no editor to open a scene from: without these a developer could not reach them.
  /// The rhythm game's option panel, to try charts.
  void OnRhythmGameDebug();
  /// One of the developers' scenes, by its name, after the login.
  void OnDeveloperScene(std::string scene);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FadeTo(std::string scene, Color color, Action<> onFinished);
  void OnFinished();
  /// The screen turned to portrait, then the load step.
  void OnFinishedInPortrait();
  Step LoadScene();
  Step GetURL();
  Step ConnectPf();
  Step StoreIdentity(std::string authCode, std::string termId);
  Step Login();
  Step GetMeta();
  Step LoadAssets();
  Step FirstBootApis();
  Step ChangeUserName();
  Step GetFlickreel();
  Step GetHome();

  OptionalRef<Toggle> cacheClearToggle;
  Ref<InputField> nameInputField;
  OptionalRef<Button> questButton;
  OptionalRef<Button> flickreelButton;
  OptionalRef<Button> roomDateButton;
  OptionalRef<Button> rhythmGameButton;
  FIELDS(DebugBootScene, cacheClearToggle, nameInputField, questButton, flickreelButton,
         roomDateButton, rhythmGameButton)

  std::string m_nextScene;
};
