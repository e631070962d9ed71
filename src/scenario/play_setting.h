#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/scene/scene_id.h"
#include "data/scenario/chat_data.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"

namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

namespace TAVRO::Util::Still {
class StillObjL;
class ImageStillObjL;
}  // namespace TAVRO::Util::Still

namespace TAVRO::Common {
class FullScreenViewMediaController;
}

namespace TAVRO::Chat::Room {
class Room;
}

namespace TAVRO::Phone {
class PhoneCallViewController;
}

namespace TAVRO::Adv {

class MenuManager;
class CharacterManager;
class BgManager;
class TitleView;
namespace Direction {
class ScreenFilter;
}

/// The objects of the story scene that a play draws with. The scene hands its own over; a chat or
/// call played in place brings only its menu.
struct AdvStage {
  Ref<BgManager> bgManager;
  Ref<Transform> transCharaRoot;
  Ref<Transform> transDirectionRoot;
  Ref<Transform> transUIRoot;
  Ref<MenuManager> menuManager;
  Ref<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  Ref<CharacterManager> charaManager;
  Ref<TitleView> titleView;
  /// The full-screen overlay that the screen effects share.
  Ref<Direction::ScreenFilter> screenFilter;
  /// The cameras of the background and of the characters, whose post-processing the screen
  /// effects switch; a chat or call played in place has none.
  Ref<Camera> cameraBg;
  Ref<Camera> cameraChara;
  /// The chat room that a chat inside a story opens over it.
  OptionalRef<GameObject> snsRoomPrefab;
  /// The picture windows, small and big.
  Ref<GameObject> widItemPrefab;
  Ref<GameObject> widBgPrefab;
  /// The wipe that covers the screen while the background changes, and at the end of a story.
  Ref<GameObject> bgSwitchPrefab;
  /// The auras that rise behind a slot, by aura type.
  std::vector<Ref<GameObject>> charaAuraPrefabs;
  /// The full-screen viewer that the movie rows play in.
  OptionalRef<Common::FullScreenViewMediaController> movie;
  /// The animated still and the plain one that stands in when stills are switched off.
  Ref<Util::Still::StillObjL> moveStill;
  Ref<Util::Still::ImageStillObjL> imageStill;
};

/// The request to play one scenario, and the handle of the play while it runs. The caller fills
/// the code and the flags; a play in the scenario scene fills the scene objects itself, a chat or
/// call played in place brings its own menu (and room or call view).
class PlaySetting : public Object, public AdvStage {
 public:
  std::string scenarioCode;
  /// The chat shown last in the talk history, reported with the start.
  std::string prevChatScenarioCode;
  /// Loaded after a play in the scenario scene; Invalid stays there.
  SceneId nextScene = SceneId::Invalid;

  /// The chat room that a chat draws into; the chat app gives its own.
  Ref<Chat::Room::Room> snsRoomObj;
  /// The call screen that the phone app hands over for a call it plays.
  Ref<Phone::PhoneCallViewController> phoneObj;
  /// The chat app's past-chat button, which the first run's chat points at when it ends.
  Ref<Transform> transChatHisotyBoxButton;
  /// The chat log that the chat commands write, reported at the end.
  Shared<Data::ChatData::Data> chatData;

  bool IsFinishRequest = false;
  bool IsFinished = false;
  bool IsPhoneSkip = false;
  /// Runs once, before the first row.
  Action<> WillFirstCommand;
  bool IsFromQuest = false;
  bool IsChat = false;
  bool IsChatHistory = false;
  bool IsChatEnd = false;
  bool IsPhone = false;
  bool IsRestoreScene = false;
  /// The end report carries the scenario parameters.
  bool IsParameter = false;
  std::string JobCode;
  bool bRevival = false;
  std::string currentStillCardCode;

  bool IsPause() const { return _isPause; }
  void SetPause(bool pause) { _isPause = pause; }

  /// Switches off the particles under the menu while another screen lies over the story, whose
  /// particles would otherwise be drawn through it; `RevertParticles` switches them back on.
  void DisableParticles();
  void RevertParticles();
  /// The particle objects that DisableParticles switched off.
  std::vector<Ref<GameObject>> disabledObjects;

 private:
  bool _isPause = false;
};

}  // namespace TAVRO::Adv
