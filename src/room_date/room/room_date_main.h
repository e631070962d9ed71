#pragma once

#include <string>
#include <vector>

#include "core/app/app_scene_base.h"
#include "room_date/data/room_date_records.h"
#include "room_date/engine/main.h"

namespace TAVRO::RoomDate {

class CharacterManager;
class RoomDateUIController;
class ScriptStore;

/// The root of a room scene ("room000_00" lit, "room000_01" dark). While it is open its hub plays
/// the room's accident dates, then daily dates at random for the characters in the room, a
/// present's date when one was given, a memory chosen in the memory box, and follows a change of
/// characters.
class RoomDateMain : public SceneHome::AppSceneBase {
 public:
  /// What survives a script's move to the room's other scene.
  struct UpdateSceneData {
    bool isUseMove = false;
    bool isMap = false;
    bool isAccident = false;
    bool isMemory = false;
    bool isFirstMemorry = false;
    bool isAccidentMarkByMemory = false;
    Ref<Main> main;
  };
  struct PlayCodeData {
    int id = 0;
    std::string code;
  };
  using CharaIds = std::shared_ptr<const std::vector<int>>;

  /// What the map, the memory box and the call hand the room; reset with the game.
  struct HandOff {
    bool isMap = false;
    int memoryForceScriptRoomDateId = 0;
    std::string memoryForceScript;
    std::string presentScript;
    /// Replaced, never changed in place: the hub rebuilds its dailies when it sees a new list.
    CharaIds charaId = std::make_shared<const std::vector<int>>(std::vector<int>{kDefaultChara});
    int locationId = kDefaultLocation;
    bool isOpenMemory = false;
    UpdateSceneData updateSceneData;
    /// The room whose hub runs the visit: a room left behind by a script's move stops its own.
    Weak<RoomDateMain> activeHub;
  };
  static constexpr int kDefaultChara = 2;
  static constexpr int kDefaultLocation = 26;
  static HandOff& Statics();
  static void ResetStatics();

  std::string LocalizeLabel() const override { return ""; }
  SceneId SceneID() const override;
  Step Prepare() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;

  void ReturnHome() { SetReturnHome(); }
  void ReturnApp() { SetReturnPrevApp(); }
  bool CheckChara(const Records::MasterCharacters& characterArray) const;
  Step CharaChange(int selectCharaId);
  void Present(int itemId, int selectCharaId);
  Ref<RoomDateUIController> UiController() const { return uiController; }

 private:
  Step Peep();
  Step ResumeScript();
  Step PlayMemoryFirst();
  Step PlayAccidents();
  Step HubLoop();
  void RebuildDailies();
  /// Plays the waiting present, or else a daily drawn at random.
  Step PlayPick();
  Step PlayInRoomMemory();
  /// Back from a replay in this room to its memory box, the stage cleared for the hub.
  Step EndInRoomReplay();
  Step PresentProc(int itemId, int selectCharaId);
  /// Plays one script from its start.
  Step PlayOne(Shared<ScriptData> script, std::string code);
  /// Plays the engine's script from `progress`, taking at least one frame.
  Step PlayScriptOnce(int progress);
  Step FadeRoomOut();
  void FadeRoomIn();
  void ApplyAppearance(const ScriptData& script);
  void StartEngine();
  void BindMenu(Ref<RoomDate::PlaySetting> setting);
  void ShowMemoryMark(int roomDateId);
  /// This hub still owns the visit: false once the script moved to the other room.
  bool IsCurrentHub() const;
  void SkipRunning();

  Ref<CharacterManager> chara;
  Ref<RoomDateUIController> uiController;
  /// The room's date scripts, each found by its scenario code.
  Ref<ScriptStore> randamScript;
  Ref<Main> engine;
  Ref<RoomDate::PlaySetting> setting;
  bool isFirst = true;
  std::vector<PlayCodeData> accidentCodeList;
  std::vector<Shared<Records::MasterRoom>> roomMasterDaily;
  std::string probName;
  CharaIds dailyBuiltFor;
  std::vector<PlayCodeData> dailies;
  bool memoryEnded = false;
  FIELDS(RoomDateMain, chara, uiController)
};

}  // namespace TAVRO::RoomDate
