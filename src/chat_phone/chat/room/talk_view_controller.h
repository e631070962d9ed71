#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/scenario.h"
#include "scenario/data/chat_data.h"
#include "scenario/script/script_data.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::Adv {
class Main;
}

namespace TAVRO::Chat::Room {

class TalkHistory;
class InputForm;

/// A text of the script or the log in the player's language; a text written in one language only
/// is that text.
std::string InPlayerLanguage(std::string_view text);

/// Which side of the timeline an entry sits on.
ENUM(TalkSide, Left = 0, Right = 1, StageDirection = 2)
/// What a bubble opens full screen.
using MediaType = Common::MediaType;

/// The scrolling timeline of a chat room. The chat lines of a scenario add one entry each; the
/// player's own entries (speaker 0) sit on the right, narration in the middle.
class TalkViewController : public UIBase {
 public:
  /// The pause after each entry, in seconds of unpaused play.
  static constexpr float AfterSpeechWaitSec = 1.5f;
  /// How far the list is pulled past its top when the earlier-chat mark is fully shown.
  static constexpr float HistoryUpdateHeight = 128;

  void Init(Shared<Adv::Data::Sns> room);
  TalkSide GetSide(int charaId) const;
  /// The number of entries; a new entry takes CurrentId() + 1.
  int CurrentId() const { return static_cast<int>(items.size()); }
  const Shared<Adv::Data::Sns>& SnsData() const { return snsData; }

  // With `bRestore` the entry is put above all others, as the log is replayed newest first.
  Step AddMessage(int id, int charaId, std::string name, std::string message, bool bReaded,
                  bool bRestore, bool bFirstMessage);
  Step AddStamp(int id, int charaId, std::string name, std::string image, bool bRestore,
                bool bFirstMessage);
  /// A picture or movie costs `purchaseCost` Nocta cards unless its saved row says it was bought.
  Step AddImage(int id, int charaId, std::string name, std::string image, int purchaseCost,
                Shared<Network::Response::SavedCheckPoint> photo, bool bRestore,
                bool bFirstMessage);
  Step AddMovie(int id, int charaId, std::string name, std::string image, int purchaseCost,
                std::string thumbnailImage, Shared<Network::Response::SavedCheckPoint> movie,
                bool bRestore, bool bFirstMessage);
  Step AddStageDirection(int id, std::string text, bool bRestore);
  Step AddSeparator(int id, bool bImmediate, bool bRestore);
  /// A character types for `time` seconds: a bubble of dots under the id of the entry to come,
  /// which that entry then fills. Nothing for the right side; only the read marks in auto play.
  Step AddWriting(int id, int charaId, std::string name, float time);
  /// Auto play is on in the running chat.
  bool IsAuto() const;

  /// Marks every entry read by that member.
  void SetReaded(int charaId);
  void SetReadedAll();
  void DestroyAll();

  /// Rebuilds the timeline from the saved logs of this chat and the one before it, and moves the
  /// script past what the log holds.
  Step Restore();
  /// The log of the oldest chat shown so far, above everything.
  Step RestorePrevChat();
  /// One chat further back, above everything, while the play holds.
  Step LoadPrev();
  /// Writes the log of a chat that was marked read without being played, from its script: every
  /// line up to its end, each choice answered with its first answer. Draws nothing.
  static Step CreateChatLog(Shared<Adv::ScriptData> script,
                            Shared<Adv::Data::ChatData::Data> chatData, Ref<Adv::Main> main);

  /// Scrolls to the newest entry, unless the reader has scrolled up.
  Step AutoScroll();
  /// The reader sees the newest entry, give or take the last one.
  bool IsScreenUnder() const;
  /// The reader has scrolled up: a choice waits until they are back at the bottom.
  bool IsWaitSelect() const;

  /// The reply form, while a choice is pending: it slides up and pushes the list with it, and a
  /// tap beside it slides it away again.
  const Ref<::TAVRO::Chat::Room::InputForm>& InputForm() const { return inputForm; }
  Step StartSelect();
  Step EndSelect(bool bImmediate);
  Step FormIn();
  Step FormOut(bool bImmediate);

  Action<> DidRestore;
  /// Before a picture or movie opens full screen, and after it closed: the chat holds meanwhile.
  Event<> WillFullScreen;
  Event<> DidFullScreen;
  Shared<TalkHistory> talkHistory;
  Ref<Adv::Main> Main;

 private:
  struct Item {
    int id = 0;
    TalkSide side = TalkSide::Left;
    Ref<GameObject> object;
    /// The template it was made from; another kind of entry under the same id replaces it.
    Ref<GameObject> prefab;
    int charaId = 0;
    /// What a picture or movie bubble opens, and its price; 0 once bought.
    Common::MediaType MediaType = Common::MediaType::None;
    std::string ImagePath;
    std::string ThumbnailPath;
    int PurchaseCost = 0;
    Shared<Network::Response::SavedCheckPoint> PhotoData;
    Shared<Network::Response::SavedCheckPoint> MovieData;
    std::set<int> readBy;
  };

  /// How far the form covers the timeline when it is up.
  static constexpr float selectScrollMax = 228;

  void Awake() override;
  /// Pulling the list down past its top shows the earlier-chat mark; letting go far enough loads
  /// the chat before the oldest one shown.
  void Update() override;
  bool CanLoadPrev() const;
  Step RestoreLog(Shared<Adv::Data::ChatData::Data> data);
  Step AddMedia(Item media, std::string image, bool bRestore, bool bFirstMessage);
  /// Buys the picture or movie of that entry when it costs, then opens it.
  Step OnFullScreen(int id);
  Item* FindItem(int id);
  /// What the player bought of this room's chat at that check point; a movie unless `bPicture`.
  static Shared<Network::Response::SavedCheckPoint> SavedPhoto(const std::string& code,
                                                               const std::string& checkPoint,
                                                               bool bPicture);
  /// Keeps the list above the form while the form slides; runs until stopped.
  Step ListMove();
  void WireOutside(bool on);
  Ref<GameObject> Place(const Ref<GameObject>& prefab, int id, TalkSide side, bool bRestore);
  /// The name and icon of a character's entry, and the read mark of the player's.
  Step Finish(Ref<GameObject> row, int charaId, std::string name, TalkSide side, bool bReaded,
              bool bRestore);
  void ShowReadMark(const Item& item);
  void LoadIcon(const Ref<GameObject>& row, int charaId) const;
  int OpponentCount() const;

  Ref<ScrollRect> scrollRect;
  Ref<Transform> content;
  Ref<GameObject> leftPrefab;
  Ref<GameObject> rightPrefab;
  Ref<GameObject> leftStampPrefab;
  Ref<GameObject> rightStampPrefab;
  Ref<GameObject> leftPicturePrefab;
  Ref<GameObject> rightPicturePrefab;
  Ref<GameObject> directionPrefab;
  Ref<GameObject> separatorPrefab;
  Ref<::TAVRO::Chat::Room::InputForm> inputForm;
  /// The list that moves with the form, and the area beside the form that slides it away.
  Ref<Transform> transList;
  Ref<EventTrigger> outsideTrigger;
  Ref<CanvasGroup> canvasGroupLoadPrev;
  Shared<Adv::Data::Sns> snsData;
  float selectMoveY = 0;
  /// Where the form stands when it is up, and the list when the form is down.
  float formUpY = 0;
  float listRestY = 0;
  bool outsideDragged = false;
  bool wasDragging = false;
  bool loadingPrev = false;
  std::vector<Item> items;
  FIELDS(TalkViewController, scrollRect, content, leftPrefab, rightPrefab, leftStampPrefab,
         rightStampPrefab, leftPicturePrefab, rightPicturePrefab, directionPrefab, separatorPrefab,
         inputForm, transList, outsideTrigger, canvasGroupLoadPrev)
};

}  // namespace TAVRO::Chat::Room
