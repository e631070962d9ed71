// The end row of a choice block that needs every answer, read on a bare play: where it sends the
// script while answers are left, and once none is.
#include <vector>

#include "scenario/commands/base.h"
#include "scenario/script_runner.h"
#include "scenario/select/select_manager.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::Command;
using TAVRO::Adv::CommandList;
using TAVRO::Adv::Main;
using TAVRO::Adv::ScriptData;

/// A block that needs both of its answers, both shown, of which `taken` were taken before.
class NeedsBoth : public TAVRO::Adv::Select::Manager {
 public:
  explicit NeedsBoth(std::vector<int> taken) : Manager(nullptr) {
    currentSelect.IsNeedAll = true;
    currentSelect.shownCmdIds = {2, 3};
    currentSelect.selectedCmdIds = std::move(taken);
  }
};

class ChoiceBlockEndTest : public EngineTest {};

TEST_F(ChoiceBlockEndTest, GoesBackToTheBlocksStartUntilBothAnswersWereTaken) {
  struct Case {
    const char* what;
    std::vector<int> taken;  // the answers' rows taken before
    int expected;            // the row before the next to run
  };
  constexpr int kBlock = 4, kEndRow = 3;
  for (const Case& c : {Case{"one left", {2}, -1}, Case{"both taken", {3, 2}, kEndRow}}) {
    SCOPED_TRACE(c.what);
    const auto script = MakeShared<ScriptData>();
    script->commands = {{.id = 1, .commandName = "start_sel_text", .choiceNumber = kBlock},
                        {.id = 2, .commandName = "sel_text"},
                        {.id = 3, .commandName = "sel_text"},
                        {.id = 4, .commandName = "end_sel", .choiceNumber = kBlock}};
    script->Init();
    const Ref<Main> play = New<Main>();
    play->script = script;
    play->SelectManager = New<NeedsBoth>(c.taken);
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
