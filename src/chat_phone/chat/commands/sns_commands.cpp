// The chat lines of a scenario: each adds one entry to the chat room's timeline and to the log
// that is reported when the chat is left.
#include "chat_phone/chat/commands/sns_commands.h"

#include "chat_phone/chat/room/header_for_adv.h"
#include "chat_phone/chat/room/room.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/response_cache.h"
#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Commands {

using Chat::Room::TalkSide;
using Chat::Room::TalkViewController;
using Common::MessageUtility;
using Common::Loading::LoadingManager;

Ref<Chat::Room::Room> SnsBase::RoomObj() const {
  return main && main->PlaySetting ? main->PlaySetting->snsRoomObj : nullptr;
}

Ref<TalkViewController> SnsBase::TalkVC() const {
  return main ? Ref<TalkViewController>(main->CurrentSnsTalkVC) : nullptr;
}

Data::ChatData::Data* SnsBase::Log() const {
  return main && main->PlaySetting ? main->PlaySetting->chatData.get() : nullptr;
}

Step SnsBase::Draw(Step step, bool bRestore) {
  if (bRestore) {
    co_await std::move(step);
  } else {
    co_await OnHost(std::move(step));
  }
}

Step SnsBase::PauseAfter() {
  co_await OnHost(main->WaitForSecondsForChat(TalkViewController::AfterSpeechWaitSec));
}

bool SnsBase::IsSkipping() const {
  const Ref<MenuManager> shown = main->Menu();
  return shown && shown->IsSkip;
}

bool SnsBase::IsFirstMessage(int speaker) const {
  const Ref<TalkViewController> talk = TalkVC();
  const Data::ChatData::Data* log = Log();
  return talk && log && log->IsFirstMessage() && talk->GetSide(speaker) == TalkSide::Left;
}

void SnsPost::SetCommand(const Command& cmd) {
  cmdId = cmd.id;
  charaId = ArgNextInt(cmd);
  ArgNext(cmd);
  name = MessageUtility::ReplaceSpace(ArgNext(cmd));
}

Step SnsPost::Exec() {
  const bool first = IsFirstMessage(charaId);
  co_await OnHost(Execute(true, false, first));
  if (Log()) co_await ExecForChatLog(main->PlaySetting->chatData);
}

std::string SnsPost::ShownName() const {
  return Message::ReplaceName(MessageUtility::SplitByLanguage(name, main->TextLanguageId));
}

Step SnsPost::Post(bool bWait, bool bRestore, std::string logKey,
                   std::function<Step(const Ref<TalkViewController>&)> drawOn) {
  const Ref<SnsPost> self = this;
  const Ref<TalkViewController> talk = TalkVC();
  if (!talk) co_return;
  if (!bRestore) {
    if (const Ref<MenuManager> shownMenu = main->Menu()) {
      shownMenu->AddLog(MenuManager::LogType::Chat, ShownName(),
                        Localize::LocalizeManager::Get(logKey), false);
    }
  }
  co_await Draw(drawOn(talk), bRestore);
  if (bRestore || IsSkipping()) co_return;
  if (bWait) co_await PauseAfter();
}

namespace {

/// The bar over a room that a story opens; none in the chat app.
Ref<Chat::Room::HeaderForAdv> FrameOf(const Ref<Chat::Room::Room>& room) {
  return room ? room->GetComponentInParent<Chat::Room::HeaderForAdv>(true) : nullptr;
}

/// A text written in one language only has no part for a second language, so splitting it for
/// an English reader alone would leave the line blank: such a text is shown as it stands.
std::string WholeWhenUnsplit(std::string part, std::string_view text) {
  return part.empty() ? std::string(text) : part;
}

/// A multi-language text of the script in the play's language, else in English: a line written
/// in fewer languages than the first line of its script has no part for the play's language, and
/// would otherwise post an empty bubble, or none.
std::string InPlayLanguage(const Main& runner, std::string_view text) {
  std::string part = MessageUtility::SplitByLanguage(text, runner.TextLanguageId);
  if (part.empty()) part = MessageUtility::SplitByLanguage(text, Network::LanguageId::English);
  return WholeWhenUnsplit(std::move(part), text);
}

/// A multi-language text of the script in the player's language, else in English.
std::string InPlayerLanguage(std::string_view text) {
  return WholeWhenUnsplit(MessageUtility::SplitByLanguage(text), text);
}

/// Touch input off for as long as it lives, even when its step is stopped half-way.
struct InputOff {
  InputOff() { EventSystemInstance::SetEnabled(false); }
  ~InputOff() { EventSystemInstance::SetEnabled(true); }
  InputOff(const InputOff&) = delete;
  InputOff& operator=(const InputOff&) = delete;
};

}  // namespace

/// Opens the room: its members from the script, then what the log already holds. The room is
/// described in the stage record when the row is read, so that a stage rebuilt from the record
/// opens it again; run without its row, the command opens the room the record describes.
class SnsStart : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    name = InPlayerLanguage(ArgNext(cmd));
    rightCharaId = ArgNextInt(cmd);
    bgImage = ArgNext(cmd);
    if (bgImage == "0") bgImage.clear();
    if (!chapterData) return;
    Data::Sns& sns = *chapterData->sns;
    sns.scenarioCode = main->scenarioCode;
    const auto master =
        Network::ResponseCache::Tables().GetSnsRoomByScenarioCode(main->scenarioCode);
    sns.headerName = master ? master->title : name;
    sns.rightCharaId = rightCharaId;
    sns.bgImage = bgImage;
    sns.bVisible = true;
    if (main->script) sns.SetUsersFromScript(*main->script);
    if (!main->PlaySetting) return;
    // The log holds the record's own room, so that later changes to the members show in it.
    main->PlaySetting->chatData = MakeShared<Data::ChatData::Data>();
    main->PlaySetting->chatData->snsData = chapterData->sns;
  }
  Step Exec() override {
    if (!main->PlaySetting || !chapterData) co_return;
    const Ref<PlaySetting> setting = main->PlaySetting;
    if (!setting->snsRoomObj && setting->snsRoomPrefab) OpenRoomOverStory(*setting);
    const Shared<Data::Sns> sns = chapterData->sns;
    const Ref<MenuManager> shownMenu = main->Menu();
    if (shownMenu) shownMenu->SetSnsMode();
    if (setting->menuManager) setting->menuManager->gameObject()->SetActive(true);
    if (Manager::IsSceneAdv()) {
      TAVRO::Data::ChatDataManager::SetIsPlayScenario(true);
      // The room takes the taps that would otherwise turn the story's pages.
      if (shownMenu) shownMenu->SetColliderEnable(false);
    }
    const Ref<Chat::Room::Room> room = RoomObj();
    if (!room) co_return;
    room->Init(sns, !Manager::IsSceneAdv());
    room->TalkVC()->Main = main;
    main->CurrentSnsTalkVC = room->TalkVC();
    HoldForFullScreen(room->TalkVC(), setting);
    HoldForShop(*room, setting);
    LoadingManager::SetSimpleLoading(true);
    co_await OnHost(room->TalkVC()->Restore());
    if (!setting->IsRestoreScene) LoadingManager::SetSimpleLoading(false);
    const InputOff untouchable;
    co_await OnHost(room->Open());
  }

 private:
  std::string name;
  int rightCharaId = 0;
  /// No picture when empty.
  std::string bgImage;

  /// A picture or movie open over the chat holds it, with the menu's buttons out of the way.
  static void HoldForFullScreen(const Ref<TalkViewController>& talk,
                                const Ref<PlaySetting>& setting) {
    const Weak<PlaySetting> held = setting;
    const auto hold = [held](bool hidden) {
      const Ref<PlaySetting> play = held;
      if (!play) return;
      if (const Ref<MenuManager> shownMenu = play->menuManager) {
        hidden ? shownMenu->BeforeShare() : shownMenu->AfterShare();
      }
      play->SetPause(hidden);
    };
    talk->WillFullScreen.AddListener({setting, [hold] { hold(true); }});
    talk->DidFullScreen.AddListener({setting, [hold] { hold(false); }});
  }

  /// The shop opened from the story's bar holds the story until it closes, its particles off,
  /// and the story's music comes back after the shop's.
  static void HoldForShop(Chat::Room::Room& room, const Ref<PlaySetting>& setting) {
    const Weak<PlaySetting> paused = setting;
    const auto music = MakeShared<std::string>();
    room.SetOnShop({setting, [paused, music] {
                      const Ref<PlaySetting> play = paused;
                      if (!play) return;
                      play->SetPause(true);
                      play->DisableParticles();
                      *music = ::Sound::Manager::CurrentBgmId();
                    }});
    room.SetOnReturnAdv({setting, [paused, music] {
                           const Ref<PlaySetting> play = paused;
                           if (!play) return;
                           play->SetPause(false);
                           play->RevertParticles();
                           ::Sound::Manager::PlayBGM(*music, ::Sound::BgmFadeType::CrossFade,
                                                     kShopReturnFadeSeconds, true);
                         }});
  }

  static constexpr float kShopReturnFadeSeconds = 0.5f;

  /// A story that chats makes its room from the scene's template among the stage's directions,
  /// under the story's menu. It goes first there, behind the screen filter: last, it would stand
  /// over every fade and flash of the chat, which could then no longer cover it.
  static void OpenRoomOverStory(PlaySetting& setting) {
    const Ref<GameObject> made = Instantiate(setting.snsRoomPrefab, setting.transDirectionRoot);
    made->transform()->SetAsFirstSibling();
    setting.snsRoomObj = made->GetComponentInChildren<Chat::Room::Room>(true);
  }
};
ADV_COMMAND("sns_start", SnsStart)

/// Ends the chat: everyone has read it, and a line closes it.
class SnsEnd : public SnsBase {
 public:
  void SetCommand(const Command&) override {
    if (chapterData) chapterData->sns->bVisible = false;
  }
  Step Exec() override {
    if (!main->PlaySetting || !RoomObj()) co_return;
    main->PlaySetting->IsChatEnd = true;
    if (const Ref<TalkViewController> talk = TalkVC()) {
      talk->SetReadedAll();
      co_await OnHost(talk->AddSeparator(talk->CurrentId() + 1, false, false));
    }
    if (Manager::IsSceneAdv()) {
      co_await LeaveRoomOverStory();
      co_return;
    }
    // The chat app keeps its timeline: closing the room is the app's.
    if (Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                              Tutorial::TutorialStep::InChat)) {
      co_await FinishTutorialChat();
    }
  }

 private:
  /// A chat inside a story: the reader goes back to the story when ready.
  Step LeaveRoomOverStory() {
    const Ref<SnsEnd> self = this;
    const Ref<Chat::Room::Room> room = RoomObj();
    if (room) co_await room->WaitBack();
    const Ref<MenuManager> shownMenu = main->Menu();
    if (shownMenu) shownMenu->SetColliderEnable(true);
    if (room) co_await OnHost(room->Close());
    // The room closes inside its frame, whose shade and bar would otherwise stay over the story.
    if (const auto frame = FrameOf(room)) frame->gameObject()->SetActive(false);
    if (shownMenu) shownMenu->SetAdvMode();
    main->CurrentSnsTalkVC = {};
  }

  /// The first run's chat is over: two more lessons, the report, and back to the prologue.
  Step FinishTutorialChat() {
    const Ref<SnsEnd> self = this;
    using Tutorial::TutorialManager;
    EventSystemInstance::SetEnabled(false);
    std::vector<Ref<Transform>> pointed;
    if (main->PlaySetting->transChatHisotyBoxButton)
      pointed.push_back(main->PlaySetting->transChatHisotyBoxButton);
    TutorialManager::CreateFilter(pointed);
    if (const auto message = TutorialManager::CreateMessage()) {
      for (const char* key : {"TUTORIAL_MESSAGE_CHAT_6", "TUTORIAL_MESSAGE_CHAT_7"}) {
        co_await message->Open(Localize::LocalizeManager::Get(key));
        co_await message->WaitTap();
      }
      co_await message->Close();
    }
    TutorialManager::RemoveAll();
    co_await LoadingManager::SetScreenCaptureLoading(false);
    TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                     Tutorial::TutorialStep::Adv1_3, false);
    const Shared<Data::ChatData::Data> log = main->PlaySetting->chatData;
    Network::Api::ScenarioEnd::PostData body;
    body.tutorial_type = ToInt(Network::TutorialType::Prologue);
    body.tutorial_step = ToInt(Tutorial::TutorialStep::Adv1_3);
    if (log) {
      body.last_message = log->GetLastMessage();
      body.scenario_value.push_back(ScenarioValueFactory::ScenarioEndChatData(*log));
      body.progress = log->executeCommandId;
      for (const int id : log->selectedId) body.select.push_back({id});
    }
    co_await Manager::ScenarioEndApi(main->scenarioCode, body);
    // Touches stay blocked under the captured screen until the prologue takes over.
    OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::ScenePrologue, false, false);
    // The load ends this step with the chat app, before the chat could report its end again.
    while (true) co_await NextFrame();
  }
};
ADV_COMMAND("sns_end", SnsEnd)

void SnsText::SetCommand(const Command& cmd) {
  SnsPost::SetCommand(cmd);
  text = MessageUtility::ReplaceSpace(ArgNext(cmd));
  bReaded = ArgNextBool(cmd);
}

Step SnsText::Execute(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await ExecuteText(bWait, bRestore, bFirstMessage);
}

Step SnsText::ExecForChatLog(Shared<Data::ChatData::Data> chatData) {
  chatData->executeCommandId = cmdId;
  chatData->AddMessage(charaId, name, text);
  co_return;
}

Step SnsText::ExecuteText(bool bWait, bool bRestore, bool bFirstMessage) {
  const Ref<SnsText> self = this;
  const Ref<TalkViewController> talk = TalkVC();
  if (!talk) co_return;
  const std::string shownName = ShownName();
  std::string shown = InPlayLanguage(*main, text);
  shown = Message::ReplaceCallName(charaId, shown);
  std::vector<std::string> pages = Message::SplitMessage(Message::ReplaceName(shown));
  std::erase(pages, "");
  // Restored entries go in above the others, so the last page goes in first.
  if (bRestore) std::ranges::reverse(pages);
  for (const std::string& page : pages) {
    if (!bRestore) {
      if (const Ref<MenuManager> shownMenu = main->Menu()) {
        shownMenu->AddLog(MenuManager::LogType::Chat, shownName, page, false);
      }
    }
    co_await Draw(talk->AddMessage(talk->CurrentId() + 1, charaId, shownName, page, bReaded,
                                   bRestore, bFirstMessage),
                  bRestore);
    if (bRestore) continue;
    if (IsSkipping()) co_return;
    if (!bWait) continue;
    // Only the opening page goes on at once; the pages after it are typed and paced as any.
    if (std::exchange(bFirstMessage, false)) continue;
    co_await PauseAfter();
  }
}
ADV_COMMAND("sns_text", SnsText)

void SnsStamp::SetCommand(const Command& cmd) {
  SnsPost::SetCommand(cmd);
  image = ArgNext(cmd);
}

Step SnsStamp::Execute(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await ExecuteStamp(bWait, bRestore, bFirstMessage);
}

Step SnsStamp::ExecForChatLog(Shared<Data::ChatData::Data> chatData) {
  chatData->executeCommandId = cmdId;
  chatData->AddStamp(charaId, name, image);
  co_return;
}

Step SnsStamp::ExecuteStamp(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await Post(bWait, bRestore, "ADV_LOG_STAMP",
                [this, bRestore, bFirstMessage](const auto& talk) {
                  return talk->AddStamp(talk->CurrentId() + 1, charaId, ShownName(), image,
                                        bRestore, bFirstMessage);
                });
}
ADV_COMMAND("sns_stamp", SnsStamp)

std::string SnsMedia::BoughtIn(const Ref<TalkViewController>& talk) const {
  const Shared<Data::Sns>& room = talk->SnsData();
  return room && !room->scenarioCode.empty() ? room->scenarioCode : main->scenarioCode;
}

void SnsImage::SetCommand(const Command& cmd) {
  SnsPost::SetCommand(cmd);
  image = ArgNext(cmd);
  purchaseCost = ArgNextInt(cmd);
  checkPoint = ArgNext(cmd);
}

Step SnsImage::ExecForChatLog(Shared<Data::ChatData::Data> chatData) {
  chatData->executeCommandId = cmdId;
  chatData->AddImage(charaId, name, image, purchaseCost, checkPoint);
  co_return;
}

Step SnsImage::Execute(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await ExecuteImage(bWait, bRestore, bFirstMessage);
}

Step SnsImage::ExecuteImage(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await Post(bWait, bRestore, "ADV_LOG_IMAGE",
                [this, bRestore, bFirstMessage](const auto& talk) {
                  return talk->AddImage(
                      talk->CurrentId() + 1, charaId, ShownName(), image, purchaseCost,
                      TAVRO::Data::ScenarioSaveDataManager::GetPhoto(BoughtIn(talk), checkPoint),
                      bRestore, bFirstMessage);
                });
}
ADV_COMMAND("sns_image", SnsImage)

void SnsMovie::SetCommand(const Command& cmd) {
  SnsPost::SetCommand(cmd);
  moviePath = ArgNext(cmd);
  purchaseCost = ArgNextInt(cmd);
  checkPoint = ArgNext(cmd);
  thumbnailPath = ArgNext(cmd);
}

Step SnsMovie::ExecForChatLog(Shared<Data::ChatData::Data> chatData) {
  chatData->executeCommandId = cmdId;
  chatData->AddMovie(charaId, name, moviePath, purchaseCost, thumbnailPath, checkPoint);
  co_return;
}

Step SnsMovie::Execute(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await ExecuteMovie(bWait, bRestore, bFirstMessage);
}

Step SnsMovie::ExecuteMovie(bool bWait, bool bRestore, bool bFirstMessage) {
  co_await Post(
      bWait, bRestore, "ADV_LOG_MOVIE", [this, bRestore, bFirstMessage](const auto& talk) {
        return talk->AddMovie(
            talk->CurrentId() + 1, charaId, ShownName(), moviePath, purchaseCost, thumbnailPath,
            TAVRO::Data::ScenarioSaveDataManager::GetMovie(BoughtIn(talk), checkPoint), bRestore,
            bFirstMessage);
      });
}
ADV_COMMAND("sns_movie", SnsMovie)

void SnsMessage::SetCommand(const Command& cmd) {
  cmdId = cmd.id;
  text = MessageUtility::ReplaceSpace(ArgNext(cmd));
}

Step SnsMessage::Exec() {
  co_await OnHost(ExecuteMessage(true, false));
  if (Log()) co_await ExecForChatLog(main->PlaySetting->chatData);
}

Step SnsMessage::ExecForChatLog(Shared<Data::ChatData::Data> chatData) {
  chatData->executeCommandId = cmdId;
  chatData->AddStageDirection(text);
  co_return;
}

Step SnsMessage::ExecuteMessage(bool bWait, bool bRestore) {
  const Ref<SnsMessage> self = this;
  const Ref<TalkViewController> talk = TalkVC();
  if (!talk) co_return;
  const std::string shown = Message::ReplaceName(InPlayerLanguage(text));
  std::vector<std::string> pages = Message::SplitMessage(shown);
  std::erase(pages, "");
  if (bRestore) std::ranges::reverse(pages);
  for (const std::string& page : pages) {
    if (!bRestore) {
      if (const Ref<MenuManager> shownMenu = main->Menu()) {
        shownMenu->AddLog(MenuManager::LogType::Chat, "", text, false);
      }
    }
    co_await Draw(talk->AddStageDirection(talk->CurrentId() + 1, page, bRestore), bRestore);
    if (bRestore) continue;
    if (IsSkipping()) co_return;
    if (bWait) co_await PauseAfter();
  }
}
ADV_COMMAND("sns_message", SnsMessage)

namespace {

/// Members are read from the script by "sns_start"; the row itself does nothing more.
class SnsAddUser : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    charaId = ArgNextInt(cmd);
    profileImage = ArgNext(cmd);
    readSpeed = Data::Sns::ReadSpeedOf(ArgNextInt(cmd));
  }
  Step Exec() override { co_return; }

 private:
  int charaId = 0;
  std::string profileImage;
  SnsReadSpeedType readSpeed = SnsReadSpeedType::Normal;
};
ADV_COMMAND("sns_add_user", SnsAddUser)

/// Changes how soon one member of the room reads; a character who is not a member changes
/// nothing.
class SnsReadSpeed : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    charaId = ArgNextInt(cmd);
    readSpeed = Data::Sns::ReadSpeedOf(ArgNextInt(cmd));
    if (!chapterData || !chapterData->sns) return;
    for (auto& user : chapterData->sns->users) {
      if (user.charaId == charaId) user.readSpeed = readSpeed;
    }
  }
  Step Exec() override { co_return; }

 private:
  int charaId = 0;
  SnsReadSpeedType readSpeed = SnsReadSpeedType::Normal;
};
ADV_COMMAND("sns_read_speed", SnsReadSpeed)

/// Everyone reads everything at once.
class SnsReaded : public SnsBase {
 public:
  void SetCommand(const Command&) override {}
  Step Exec() override {
    if (const Ref<TalkViewController> talk = TalkVC()) talk->SetReadedAll();
    co_return;
  }
};
ADV_COMMAND("sns_readed", SnsReaded)

class SnsSeparator : public SnsBase {
 public:
  void SetCommand(const Command&) override {}
  Step Exec() override {
    const Ref<TalkViewController> talk = TalkVC();
    if (talk) co_await OnHost(talk->AddSeparator(talk->CurrentId() + 1, false, false));
  }
};
ADV_COMMAND("sns_separator", SnsSeparator)

}  // namespace
}  // namespace TAVRO::Adv::Commands
