// The end row of a choice block that needs every answer, read on a bare play: where it sends the
// script while answers are left.
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"
#include "scenario/select/select_manager.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::Command;
using TAVRO::Adv::CommandList;
using TAVRO::Adv::Main;
using TAVRO::Adv::ScriptData;

/// A block that needs both of its answers, of which the first was shown and not yet taken.
class AnswersLeft : public TAVRO::Adv::Select::Manager {
 public:
  AnswersLeft() : Manager(nullptr) {
    currentSelect.IsNeedAll = true;
    currentSelect.shownCmdIds = {2, 3};
  }
};

class ChoiceBlockEndTest : public EngineTest {};

TEST_F(ChoiceBlockEndTest, GoesBackToTheBlocksStartOrOnWhenItHasNone) {
  struct Case {
    const char* what;
    int startsBlock;  // the block number of the first row
    int expected;     // the row before the next to run
  };
  constexpr int kBlock = 4, kEndRow = 3;
  for (const Case& c : {Case{"its start", kBlock, -1}, Case{"no start", 0, kEndRow}}) {
    SCOPED_TRACE(c.what);
    const auto script = MakeShared<ScriptData>();
    script->commands = {{.id = 1, .commandName = "start_sel_text", .choiceNumber = c.startsBlock},
                        {.id = 2, .commandName = "sel_text"},
                        {.id = 3, .commandName = "sel_text"},
                        {.id = 4, .commandName = "end_sel", .choiceNumber = kBlock}};
    script->Init();
    const Ref<Main> play = New<Main>();
    play->script = script;
    play->SelectManager = New<AnswersLeft>();
    const auto end = CommandList::CreateInstance("end_sel");
    ASSERT_TRUE(end);
    end->Init(play);
    script->Progress = kEndRow;
    end->SetCommand(script->commands[kEndRow]);
    EXPECT_EQ(script->Progress, c.expected);
    Destroy(end);
    Destroy(play);
  }
}

}  // namespace
