#pragma once

#include <string>
#include <vector>

#include "chat_phone/chat/room/talk_item.h"
#include "data/scenario/chat_data.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/scenario.h"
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

  /// Makes the viewer a picture or movie opens in.
  using MoveRootFactory = Func<Ref<Common::FullScreenViewMediaController>>;

  /// Empties the timeline for `room`.
  void Init(Shared<Adv::Data::Sns> room, MoveRootFactory factory);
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

  /// Rebuilds the timeline from the logs of this chat and the one before it, which the local
  /// save's chat logs hold once the server's save rows have refreshed them, and moves the script
  /// past what the log holds.
  Step Restore();
  /// The log of the oldest chat shown so far, above everything.
  Step RestorePrevChat();
  /// One chat further back, above everything, while the play holds.
  Step LoadPrev();
  /// Writes the log of a chat that was marked read without being played, from its script: every
  /// row after the last one logged up to the chat's end is read as the play reads it, branches
  /// taken, each choice answered with its first answer. Draws nothing. `main` is the play of the
  /// chat on screen, whose script is left on the row before the chat's end; without one the
  /// script is read in a play of its own. With `bApi` the log is reported as read to the end of
  /// `scenarioCode`.
  /// The log is the entry of `scenarioCode` in `cache`, made empty when there is none yet.
  static Step CreateChatLog(Shared<Adv::ScriptData> script, Adv::Data::ChatData& cache,
                            std::string scenarioCode, bool bApi, Ref<Adv::Main> main);

  /// Scrolls to the newest entry, unless the reader has scrolled up.
  Step AutoScroll();
  /// The reader sees the newest entry, give or take the last one.
  bool IsScreenUnder() const;
  /// The reader has scrolled up: a choice waits until they are back at the bottom.
  bool IsWaitSelect() const;

  /// The reply form, while a choice is pending: it slides up and pushes the list with it, and a
  /// tap beside it slides it away again.
  const Ref<::TAVRO::Chat::Room::InputForm>& InputForm() const { return inputForm; }
  /// The timeline's own opacity, faded in as the room opens.
  const Ref<::engine::CanvasGroup>& CanvasGroup() const { return canvasGroup; }
  Step FadeIn(float seconds);
  Step StartSelect();
  Step EndSelect(bool bImmediate);
  Step FormIn();
  Step FormOut(bool bImmediate);
  /// A tap on the timeline, not a drag, calls `action`; the list no longer loads earlier chats.
  void SetBackForAdv(Action<> action);

  Action<> DidRestore;
  /// A tap on the timeline that "wait_tap" has not yet taken; it clears the flag and waits for it.
  bool IsClick = false;
  /// Before a picture or movie opens full screen, and after it closed: the chat holds meanwhile.
  Event<> WillFullScreen;
  Event<> DidFullScreen;
  Shared<TalkHistory> talkHistory;
  Ref<Adv::Main> Main;

 private:
  /// How far the form covers the timeline when it is up.
  static constexpr float selectScrollMax = 228;

  void Awake() override;
  void Update() override;
  bool CanLoadPrev() const;
  /// Culls the entries more than a view's height away from the view, in a long timeline; two
  /// spacers stand in for the culled ones above and below.
  void CullFarItems();
  /// The spacer's height for the culled entries from `from` to `to`; off when there are none.
  void SetSpacer(const Ref<LayoutElement>& spacer, std::ptrdiff_t from, std::ptrdiff_t to,
                 float spacing);
  /// Pulling the list down past its top shows the earlier-chat mark; letting go far enough loads
  /// the chat before the oldest one shown.
  void UpdatePull();
  /// Puts a saved log's entries in above what the timeline shows, keeping the reader's view still:
  /// each is posted again by the story command of its kind, run by `main`.
  Step _Restore(Ref<Adv::Main> main, Shared<Adv::Data::ChatData::Data> data);
  static Step WriteChatLog(Shared<Adv::ScriptData> script,
                           Shared<Adv::Data::ChatData::Data> chatData, std::string scenarioCode,
                           bool bApi, Ref<Adv::Main> main);
  /// The log of the chat being played, completed first when the chat was marked read.
  Step RestoreCurrentChat();
  /// The entry under `id`, made from the template of its side when there is none; none when the
  /// id belongs to a separator.
  Ref<TalkItem> AddItem(TalkSide side, int id, int charaId, std::string name, bool bRestore);
  /// Puts a new entry in place: above all others when it is restored.
  void Place(const Ref<TalkItemBase>& item, bool bRestore);
  Ref<TalkItemBase> FindItem(int id) const;
  /// The bubble of a picture, movie or stamp, after its typing bubble; none when the line was
  /// cut short.
  StepOf<Ref<TalkItem>> AddMediaItem(int id, int charaId, std::string name, bool bRestore,
                                     bool bFirstMessage);
  TalkItem::FullScreenAction FullScreenAction();
  /// Buys the picture or movie of that entry when it costs, then opens it.
  Step OnFullScreen(Ref<TalkItem> item);
  /// Hides the someone-is-writing mark once the reader is back at the newest entry.
  Step WritingOutsideDeactiver();
  /// Keeps the list above the form while the form slides; runs until stopped.
  Step ListMove();
  void WireOutside(bool on);
  void WireInput();
  void OnTap();

  Ref<ScrollRect> scrollRect;
  Ref<Transform> content;
  Ref<TalkItem> leftPrefab;
  Ref<TalkItem> rightPrefab;
  Ref<TalkItem> directionPrefab;
  Ref<TalkItemBase> separatorPrefab;
  Ref<::TAVRO::Chat::Room::InputForm> inputForm;
  /// The list that moves with the form, and the area beside the form that slides it away.
  Ref<Transform> transList;
  Ref<EventTrigger> outsideTrigger;
  /// Taps and drags on the timeline; drags go on to the scroll view.
  Ref<EventTrigger> inputTrigger;
  Ref<::engine::CanvasGroup> canvasGroup;
  Ref<::engine::CanvasGroup> canvasGroupLoadPrev;
  /// Someone types while the reader is scrolled up.
  Ref<GameObject> goWritingOutside;
  Coroutine coWritingOutsideDeactiver;
  Ref<LayoutElement> spacerTop;
  Ref<LayoutElement> spacerBottom;
  MoveRootFactory createMoveRoot;
  /// In a story, a tap on the timeline leaves the chat.
  Action<> backForAdv;
  Shared<Adv::Data::Sns> snsData;
  float selectMoveY = 0;
  bool wasDragging = false;
  bool loadingPrev = false;
  std::vector<Ref<TalkItemBase>> items;
  FIELDS(TalkViewController, scrollRect, content, leftPrefab, rightPrefab, directionPrefab,
         separatorPrefab, inputForm, transList, outsideTrigger, inputTrigger, canvasGroup,
         canvasGroupLoadPrev, goWritingOutside)
};

}  // namespace TAVRO::Chat::Room
