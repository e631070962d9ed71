// What the chat list shows of a room: the last message as the server keeps it, either a log entry
// written as JSON or a master line "<character number> <text>" cut into the text box's pages, and
// a chat's saved log as the room restores it from the play's saved values.
#include "data/scenario/chat_data.h"
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"
#include "net/master/master_chat.h"
#include "net/records/scenario.h"

namespace {

using TAVRO::Adv::Data::ChatData;
using TAVRO::Network::Response::MasterChat;
using TAVRO::Network::Response::ScenarioSave;

void ReadSavedLog(std::string_view input) {
  ScenarioSave::List save;
  save.scenario_value = {engine::MakeShared<ScenarioSave::List::ScenarioValue>(
      std::string(ChatData::kScenarioValueKey), std::string(input))};
  if (const auto log = ChatData::FromScenarioSave(save)) log->GetLastMessage();
}

void Read(std::string_view input) {
  const std::string last(input);
  for (const bool bLast : {true, false}) MasterChat::List::GetChatMessage(last, bLast);
  // The same text is also read as a saved log, whether or not it makes an entry.
  try {
    if (last.starts_with('{')) {
      ChatData::LogBase entry;
      engine::FromJsonOverwrite(last, entry);
      MasterChat::List::GetChatMessage(entry.message, true);
    }
  } catch (const engine::JsonError&) {
  }
  ReadSavedLog(input);
}

}  // namespace

FUZZ_TARGET("chat_preview", Read)
