// The log of a chat marked read without being played, written from its script: the rows are read
// as the play reads them, so its branches and choices take effect.
#include <gmock/gmock.h>

#include "chat_phone/chat/room/talk_view_controller.h"
#include "data/scenario/chat_data.h"
#include "scenario/script/script_data.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::Command;
using TAVRO::Adv::ScriptData;
using TAVRO::Adv::Data::ChatData;
using TAVRO::Chat::Room::TalkViewController;
using testing::ElementsAre;

constexpr int kEqual = 1;
/// The row before the chat's end, where the walk leaves the script.
constexpr int kBeforeEnd = 14;

Command Line(int id, std::string text) {
  return {.id = id, .commandName = "sns_text", .args = {"1", "", "Aurend", std::move(text)}};
}

/// A test of a parameter that the chat itself sets, a block of two answers, and lines after the
/// chat's end that are never logged.
Shared<ScriptData> TwoBranches(int met) {
  const auto script = MakeShared<ScriptData>();
  script->commands = {
      {.id = 1, .commandName = "set_parameter", .args = {"Pmet", std::to_string(met)}},
      {.id = 2, .commandName = "if", .args = {"Pmet", std::to_string(kEqual), "1"}, .jumpId = 4},
      Line(3, "We have met."),
      {.id = 4, .commandName = "else", .jumpId = 6},
      Line(5, "Who are you?"),
      {.id = 6, .commandName = "endif"},
      {.id = 7, .commandName = "start_sel_text", .choiceNumber = 1},
      {.id = 8, .commandName = "sel_text", .args = {"a", "Two\\nlines"}},
      {.id = 9, .commandName = "sel_text", .args = {"b", "Other"}},
      {.id = 10, .commandName = "sel_label", .args = {"a"}, .jumpId = 14},
      Line(11, "Branch a."),
      {.id = 12, .commandName = "sel_label", .args = {"b"}, .jumpId = 14},
      Line(13, "Branch b."),
      {.id = 14, .commandName = "end_sel", .choiceNumber = 1},
      Line(15, "Goodnight."),
      {.id = 16, .commandName = "sns_end"},
      Line(17, "Never read."),
  };
  script->Init();
  return script;
}

std::vector<std::string> Messages(const ChatData::Data& log) {
  std::vector<std::string> messages;
  for (const ChatData::LogBase& entry : log.logs) messages.push_back(entry.message);
  return messages;
}

class ChatLogWalkTest : public EngineTest {};

TEST_F(ChatLogWalkTest, TakesTheBranchesTheScriptTakesAndAnswersWithTheFirstAnswer) {
  struct Case {
    int met;
    const char* line;
  };
  for (const Case& c : {Case{1, "We have met."}, Case{2, "Who are you?"}}) {
    SCOPED_TRACE(c.line);
    const auto script = TwoBranches(c.met);
    ChatData cache;
    Run(TalkViewController::CreateChatLog(script, cache, "ch_walk", false, nullptr));
    // A chat without a log gets one, filed under its code.
    ASSERT_EQ(cache.datas.size(), 1u);
    const auto log = cache.datas.at("ch_walk");
    ASSERT_TRUE(log);
    // The answer's written line break is a line break; the other branch is passed over.
    EXPECT_THAT(Messages(*log), ElementsAre(c.line, "Two\nlines", "Branch a.", "Goodnight."));
    ASSERT_EQ(log->logs.size(), 4u);
    EXPECT_EQ(log->logs[1].charaId, 0);
    EXPECT_EQ(log->logs[1].name, "オナマエ");
    EXPECT_EQ(log->executeCommandId, 15);
    EXPECT_EQ(script->Progress, kBeforeEnd);
  }
}

TEST_F(ChatLogWalkTest, GoesOnAfterTheLastRowLogged) {
  const auto script = TwoBranches(1);
  ChatData cache;
  const auto log = MakeShared<ChatData::Data>();
  log->executeCommandId = 11;
  cache.datas["ch_walk"] = log;
  Run(TalkViewController::CreateChatLog(script, cache, "ch_walk", false, nullptr));
  EXPECT_EQ(cache.datas.at("ch_walk"), log);
  // Reached in order, the other answer's label sends the walk to the block's end.
  EXPECT_THAT(Messages(*log), ElementsAre("Goodnight."));
}

}  // namespace
