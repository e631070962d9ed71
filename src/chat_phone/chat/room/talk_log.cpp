// The timeline rebuilt from the chat log: the chat being read and the one before it when the room
// opens, an earlier one each time the list is pulled down past its top, and the log of a chat that
// was marked read without being played, written from its script.
#include <type_traits>

#include "chat_phone/chat/commands/sns_commands.h"
#include "chat_phone/chat/room/talk_history.h"
#include "chat_phone/chat/room/talk_view_controller.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "data/save/save_data.h"
#include "net/api/scenario.h"
#include "net/records/chat.h"
#include "scenario/commands/base.h"
#include "scenario/manager.h"
#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "scenario/stage/asset_loader.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Chat::Room {
namespace {

using Adv::Data::ChatData;

/// The least pull past the top that loads an earlier chat.
constexpr float kLoadPrevPull = 20;

/// The chat logs of this run, kept with the local save: filled from the server's save rows as the
/// rooms restore and by the logs written here, and never written to the save's file.
ChatData& LogCache() { return Data::SaveData::Instance().chatData; }

/// The cached log of that chat; null when there is none.
Shared<ChatData::Data> CachedLog(const std::string& scenarioCode) {
  const auto& datas = LogCache().datas;
  const auto found = datas.find(scenarioCode);
  return found != datas.end() ? found->second : nullptr;
}

/// Puts the server's save of that chat, when there is one, in the cache in place of its log.
void RefreshLog(const std::string& scenarioCode) {
  if (scenarioCode.empty()) return;
  if (const auto row = Data::ScenarioSaveDataManager::GetByScenarioCode(scenarioCode))
    LogCache().RestoreFromScenarioSave(*row);
}

/// A play of its own for a script that is not playing: it keeps the script's rows and stage
/// apart from the chat on screen.
Ref<Adv::Main> BareRunner(const Shared<Adv::ScriptData>& script, const std::string& scenarioCode) {
  const Ref<Adv::Main> runner = New<Adv::Main>();
  runner->Init(New<Adv::PlaySetting>(), nullptr);
  runner->script = script;
  runner->scenarioCode = scenarioCode;
  return runner;
}

/// The story command of that keyword, ready to draw into the play's chat; null without one.
template <class Line>
Ref<Line> LineOf(std::string_view keyword, const Ref<Adv::Main>& main) {
  const Ref<Line> line = Adv::CommandList::CreateInstance(keyword).As<Line>();
  if (line) line->Init(main);
  return line;
}

/// The story command of that keyword posting as the entry's poster; null without one.
template <class Line>
Ref<Line> PostOf(std::string_view keyword, const Ref<Adv::Main>& main,
                 const ChatData::LogBase& entry) {
  const Ref<Line> line = LineOf<Line>(keyword, main);
  if (!line) return line;
  line->charaId = entry.charaId;
  line->name = entry.name;
  if constexpr (std::is_base_of_v<Adv::Commands::SnsMedia, Line>) {
    line->purchaseCost = entry.purchaseCost;
    line->checkPoint = entry.checkPoint;
  }
  return line;
}

/// Posts a logged entry again, above the timeline's others, through the story command of its
/// kind given the entry's fields. Texts keep every language and the player's name token, and
/// the command puts them in the reader's language and names as it does in play. An entry of a
/// kind that no line posts is passed over.
Step Replay(ChatData::LogBase entry, Ref<Adv::Main> main) {
  using namespace Adv::Commands;
  switch (entry.type) {
    case ChatData::LogType::Message:
      if (const auto line = PostOf<SnsText>("sns_text", main, entry)) {
        line->text = entry.message;
        co_await line->ExecuteText(false, true, false);
      }
      break;
    case ChatData::LogType::Image:
      if (const auto line = PostOf<SnsImage>("sns_image", main, entry)) {
        line->image = entry.image;
        co_await line->ExecuteImage(false, true, false);
      }
      break;
    case ChatData::LogType::Movie:
      if (const auto line = PostOf<SnsMovie>("sns_movie", main, entry)) {
        line->moviePath = entry.image;
        line->thumbnailPath = entry.thumbnailImage;
        co_await line->ExecuteMovie(false, true, false);
      }
      break;
    case ChatData::LogType::Stamp:
      if (const auto line = PostOf<SnsStamp>("sns_stamp", main, entry)) {
        line->image = entry.image;
        co_await line->ExecuteStamp(false, true, false);
      }
      break;
    case ChatData::LogType::StageDirection:
      if (const auto line = LineOf<SnsMessage>("sns_message", main)) {
        line->text = entry.message;
        co_await line->ExecuteMessage(false, true);
      }
      break;
    default:
      break;
  }
}

}  // namespace

Step TalkViewController::_Restore(Ref<Adv::Main> main, Shared<ChatData::Data> data) {
  const Ref<TalkViewController> self = this;
  const std::vector<ChatData::LogBase> logs = data->logs;
  const float heightBefore = content->rect().height;
  // Newest first, each entry posted again by the story command of its kind into the play's chat
  // timeline, which is this one, marked as restored: no pause, no backlog, and above the others.
  for (auto entry = logs.rbegin(); entry != logs.rend(); ++entry) {
    co_await Replay(*entry, main);
    if (!self) co_return;
  }
  // What the reader saw stays in place, with the entries that went in above it. The content is
  // measured once, a frame after the last entry: an entry whose step ends before the layout has
  // run (a stamp already in the picture cache) has not grown the content yet, so a measure taken
  // after each entry would leave the last one's height out and the view would slide down by it.
  // The pull's glide is stopped so that it does not carry the view on past the correction.
  co_await NextFrame();
  if (!self) co_return;
  scrollRect->StopMovement();
  content->anchoredPosition.y += content->rect().height - heightBefore;
}

Step TalkViewController::CreateChatLog(Shared<Adv::ScriptData> script, ChatData& cache,
                                       std::string scenarioCode, bool bApi, Ref<Adv::Main> main) {
  Shared<ChatData::Data>& log = cache.datas[scenarioCode];
  if (!log) log = MakeShared<ChatData::Data>();
  if (!script) return {};
  return WriteChatLog(std::move(script), log, std::move(scenarioCode), bApi, std::move(main));
}

Step TalkViewController::WriteChatLog(Shared<Adv::ScriptData> script,
                                      Shared<ChatData::Data> chatData, std::string scenarioCode,
                                      bool bApi, Ref<Adv::Main> main) {
  const Ref<Adv::Main> runner = main ? main : BareRunner(script, scenarioCode);
  // On from the row after the last one logged, or from the top for a new log.
  script->Progress = 0;
  if (const Adv::Command* last = script->GetById(chatData->executeCommandId)) {
    script->Progress = script->IndexOf(last) + 1;
  }
  // Every row is read as the play reads it, so that its branches, jumps and choices take effect:
  // the chat lines log themselves and a choice logs its first answer. The play goes on at the
  // chat's end.
  while (const Adv::Command* row = script->CurrentCommand()) {
    if (row->id > 0 && row->commandName == "sns_end") {
      --script->Progress;
      break;
    }
    if (row->id > 0) {
      const Adv::Command read = *row;
      if (const Ref<Adv::Commands::Base> command =
              Adv::CommandList::CreateInstance(read.commandName)) {
        command->Init(runner);
        command->SetCommand(read);
        co_await command->ExecForChatLog(chatData);
      }
    }
    ++script->Progress;
  }
  if (!bApi) co_return;
  // The log is kept by the server, as if the chat had been read.
  Network::Api::ScenarioEnd::PostData body;
  body.progress = chatData->executeCommandId;
  body.scenario_value.push_back(Adv::ScenarioValueFactory::ScenarioEndChatData(*chatData));
  co_await Adv::Manager::ScenarioEndApi(scenarioCode, body);
}

Step TalkViewController::Restore() {
  const Ref<TalkViewController> self = this;
  // A chat played inside a story has no log of its own to show.
  if (!talkHistory) {
    if (DidRestore) DidRestore();
    co_return;
  }
  if (Main && Main->PlaySetting) {
    co_await RestoreCurrentChat();
    if (!self) co_return;
  }
  if (Main) co_await RestorePrevChat();
  if (!self) co_return;
  SetReadedAll();
  // The room opens on its newest entry, once the restored ones are laid out.
  co_await NextFrame();
  co_await NextFrame();
  if (!self) co_return;
  scrollRect->SetVerticalNormalizedPosition(0);
  if (DidRestore) DidRestore();
}

Step TalkViewController::RestoreCurrentChat() {
  const Ref<TalkViewController> self = this;
  const Ref<Adv::Main> main = Main;
  const Ref<Adv::PlaySetting> setting = main->PlaySetting;
  const std::string code = setting->scenarioCode;
  // The play goes on with the log the server saved, so that what is read now follows it.
  if (Data::ScenarioSaveDataManager::GetByScenarioCode(code)) {
    RefreshLog(code);
    if (const auto saved = CachedLog(code)) setting->chatData = saved;
  }
  // A chat marked read without being played is shown whole, from its script: what was read of
  // it before is kept, and the rest follows from its last logged line.
  const auto current = talkHistory->GetCurrentChat();
  if (current && current->is_skip != 0) {
    co_await CreateChatLog(main->script, LogCache(), code, false, main);
    if (!self) co_return;
    setting->chatData = CachedLog(code);
  }
  const auto log = CachedLog(code);
  if (!log || log->logs.empty()) co_return;
  co_await _Restore(main, log);
  if (!self) co_return;
  // Go on after the last line the log holds, never back.
  Adv::ScriptData* script = main->script.get();
  if (const Adv::Command* last = script ? script->GetById(log->executeCommandId) : nullptr)
    script->Progress = std::max(script->Progress, script->IndexOf(last));
}

bool TalkViewController::CanLoadPrev() const {
  // Once a tap leads back out of the chat, a pull no longer brings the chats before it.
  return !backForAdv && Main && Main->PlaySetting && talkHistory && talkHistory->CurrentViewChat &&
         talkHistory->TimelineData &&
         talkHistory->TimelineData->GetPreviouslyChat(talkHistory->CurrentViewChat);
}

void TalkViewController::UpdatePull() {
  const bool dragging = scrollRect->isDragging();
  const bool released = wasDragging && !dragging;
  wasDragging = dragging;
  // Below 0 the list is pulled down beyond its top.
  const float pulled = -content->anchoredPosition.y;
  if (released) canvasGroupLoadPrev->alpha = 0;
  // A pull while an earlier chat still goes in would step back a second time and insert two chats
  // at once, each keeping the view steady against the other's rows.
  if (loadingPrev || !CanLoadPrev()) return;
  if (dragging) canvasGroupLoadPrev->alpha = std::clamp(pulled / HistoryUpdateHeight, 0.0f, 1.0f);
  if (released && pulled >= kLoadPrevPull) StartCoroutine(LoadPrev());
}

Step TalkViewController::LoadPrev() {
  const Ref<TalkViewController> self = this;
  if (!CanLoadPrev()) co_return;
  loadingPrev = true;
  talkHistory->CurrentViewChat =
      talkHistory->TimelineData->GetPreviouslyChat(talkHistory->CurrentViewChat);
  Common::Loading::LoadingManager::SetSimpleLoading(true);
  const Ref<Adv::PlaySetting> setting = Main->PlaySetting;
  const bool wasPaused = setting->IsPause();
  setting->SetPause(true);
  // From the top, without the glide of the pull, so that the view stays where the chat goes in.
  scrollRect->StopMovement();
  scrollRect->SetVerticalNormalizedPosition(1);
  co_await RestorePrevChat();
  Common::Loading::LoadingManager::SetSimpleLoading(false);
  setting->SetPause(wasPaused);
  loadingPrev = false;
}

Step TalkViewController::RestorePrevChat() {
  const Ref<TalkViewController> self = this;
  const Shared<Adv::Data::Sns> room = snsData;
  const auto shown = talkHistory->CurrentViewChat;
  if (!shown) co_return;
  const std::string code = Network::Response::Chat::GetScenarioCode(shown->id).value_or("");
  // A chat never opened has no save row yet: starting it makes one, with its pictures' rows.
  if (!code.empty() && !Data::ScenarioSaveDataManager::GetByScenarioCode(code)) {
    co_await Adv::Manager::ScenarioStartApi(
        code, {this, [](Shared<Network::Response::Parameter>) {}}, false, "");
    if (!self) co_return;
  }
  RefreshLog(code);
  Shared<Adv::ScriptData> script;
  if (shown->is_skip != 0 && Main->loader) {
    // Its log is completed now, after what was read of it, and kept by the server as if it had
    // been read.
    script = (co_await Main->loader->LoadScript(code)).script;
    if (!self) co_return;
    if (script) co_await CreateChatLog(script, LogCache(), code, true, nullptr);
    if (!self) co_return;
  }
  const auto prev = CachedLog(code);
  if (!prev) co_return;
  // The older chat's own members, so that its sides, names and icons are its own.
  if ((!prev->snsData || prev->snsData->users.empty()) && Main->loader) {
    if (!script) script = (co_await Main->loader->LoadScript(code)).script;
    if (!self) co_return;
    if (script) {
      prev->snsData = MakeShared<Adv::Data::Sns>();
      prev->snsData->scenarioCode = code;
      prev->snsData->SetUsersFromScript(*script);
    }
  }
  if (prev->snsData) snsData = prev->snsData;
  // The chat before this one shows above it, a line between them.
  co_await AddSeparator(CurrentId() + 1, true, true);
  if (self) co_await _Restore(Main, prev);
  if (self) snsData = room;
}

}  // namespace TAVRO::Chat::Room
