// The rows of a choice block: a start, conditions, answers, branch labels and the end.
#include "scenario/commands/base.h"
#include "scenario/commands/choice_rows.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/select/select_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Commands {
namespace {

using Select::Info;

template <Info::SelectType kType>
class StartSel : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    bNeedAll = ArgNextBool(cmd, false);
    bTutorialSkip = ArgNextBool(cmd, false);
    choiceNumber = cmd.choiceNumber;
  }
  Step Exec() override {
    main->SelectManager->InitSelect(kType, choiceNumber, 0, "", bNeedAll, bTutorialSkip);
    co_return;
  }
  Step ExecForChatLog(Shared<Data::ChatData::Data> /*chatData*/) override {
    bNeedAll = false;
    co_await Exec();
  }

 private:
  bool bNeedAll = false;
  bool bTutorialSkip = false;
  int choiceNumber = 0;
};
using StartSelText = StartSel<Info::SelectType::Text>;
using StartSelStamp = StartSel<Info::SelectType::Stamp>;
ADV_COMMAND("start_sel_text", StartSelText)
ADV_COMMAND("start_sel_stamp", StartSelStamp)

// Timed choices are reserved: their rows are stepped over.
class StartSelTime : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override { co_return; }
};
ADV_COMMAND("start_sel_time", StartSelTime)

class SelTime : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override { co_return; }
};
ADV_COMMAND("sel_time", SelTime)

using SelCondition = ChoiceRows::SelCondition<Base>;
ADV_COMMAND("sel_condition", SelCondition)

template <bool kIsStamp>
class SelAnswer : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    answer->cmdId = cmd.id;
    answer->label = ArgNext(cmd);
    const std::string value = ArgNext(cmd);
    if (kIsStamp) {
      answer->image = value;
    } else {
      answer->text = Common::MessageUtility::ReplaceSpace(Replace(value, "\\n", "\n"));
    }
    answer->checkPoint = cmd.Arg(5);
    if (main->SelectManager) main->SelectManager->AddCurrentSelect(answer);
  }
  Step Exec() override {
    if (!IsLastAnswer() || !main->SelectManager) co_return;
    co_await OnHost(main->SelectManager->ExecuteSelect(main));
    if (!kIsStamp) co_await OnHost(main->Message->Out());
  }
  /// The block's last answer answers it in the log, with no one to ask and no window to close.
  Step ExecForChatLog(Shared<Data::ChatData::Data> chatData) override {
    if (!IsLastAnswer() || !main->SelectManager) co_return;
    co_await main->SelectManager->ExecuteSelectForChatLog(main, std::move(chatData));
  }

 private:
  bool IsLastAnswer() const {
    ScriptData* script = Script();
    const Command* next = script ? script->NextCommand() : nullptr;
    if (!next) return false;
    const std::string& keyword = next->commandName;
    return keyword != "sel_condition" && keyword != (kIsStamp ? "sel_stamp" : "sel_text") &&
           keyword != "if" && keyword != "else" && keyword != "endif";
  }

  Shared<RowChoice> answer = MakeShared<RowChoice>();
};
using SelText = SelAnswer<false>;
using SelStamp = SelAnswer<true>;
ADV_COMMAND("sel_text", SelText)
ADV_COMMAND("sel_stamp", SelStamp)

/// Reached in order, the branch before it has ended: on to the block's end.
class SelLabel : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    condId = cmd.jumpId;
    ScriptData* script = Script();
    if (script && script->JumpById(condId)) --script->Progress;
  }
  Step Exec() override { co_return; }

 private:
  /// The row where the block ends.
  int condId = 0;
};
ADV_COMMAND("sel_label", SelLabel)

using EndSel = ChoiceRows::EndSel<Base>;
ADV_COMMAND("end_sel", EndSel)

}  // namespace
}  // namespace TAVRO::Adv::Commands
