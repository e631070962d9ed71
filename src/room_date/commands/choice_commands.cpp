// Choice blocks: the start, the conditions, the choices, the branch labels and the end.
#include <array>

#include "room_date/commands/base.h"
#include "room_date/engine/main.h"
#include "room_date/select/select_manager.h"
#include "scenario/commands/choice_rows.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate::Commands {
namespace {

using Select::Info;
constexpr int kChoiceCheckPointSlot = 5;

// The text and stamp blocks differ in nothing but the select type passed up here, so both open
// through the same InitSelect call.
class StartSel : public Base {
 public:
  explicit StartSel(Info::SelectType kind) : type(kind) {}
  void SetCommand(const Command& cmd) override {
    // ArgNext calls take the arguments in turn, so the need-all flag has to be read before the
    // tutorial-skip flag. Both are false when the row leaves them out.
    const bool bNeedAll = ArgNextBool(cmd, false);
    const bool bTutorialSkip = ArgNextBool(cmd, false);
    main->SelectManager->InitSelect(type, cmd.choiceNumber, 0, "", bNeedAll, bTutorialSkip);
  }

 private:
  Info::SelectType type;
};

class StartSelText : public StartSel {
 public:
  StartSelText() : StartSel(Info::SelectType::Text) {}
};
ROOM_DATE_COMMAND("start_sel_text", StartSelText)

class StartSelStamp : public StartSel {
 public:
  StartSelStamp() : StartSel(Info::SelectType::Stamp) {}
};
ROOM_DATE_COMMAND("start_sel_stamp", StartSelStamp)

/// Timed choices have no room-date behaviour: their rows are stepped over.
class DateUnsupported : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
};
class StartSelTime : public DateUnsupported {};
ROOM_DATE_COMMAND("start_sel_time", StartSelTime)
class SelTime : public DateUnsupported {};
ROOM_DATE_COMMAND("sel_time", SelTime)

using SelCondition = Adv::ChoiceRows::SelCondition<Base>;
ROOM_DATE_COMMAND("sel_condition", SelCondition)

using DateChoice = Adv::Commands::RowChoice;

/// A choice: registered when read; shown with its block when the rows after it end the block.
class SelChoice : public Base {
 public:
  SelChoice(std::string_view self, std::array<std::string_view, 4> more)
      : ownKeyword(self), collecting(more) {}

  // The row after this one decides whether the block is complete. With sel_text, sel_condition,
  // sel_text, label, the first choice sees sel_condition and returns, and the last one sees label
  // and shows all the choices registered so far.
  Step Exec() override {
    ScriptData* script = Script();
    if (!script) co_return;
    const Command* next = script->NextCommand();
    if (!next) co_return;
    if (next->commandName == ownKeyword ||
        std::ranges::find(collecting, next->commandName) != collecting.end()) {
      co_return;
    }
    // Run through OnHost and awaited, so the script does not reach the next row while the player
    // is still choosing.
    co_await OnHost(main->SelectManager->ExecuteSelect(main));
  }

 protected:
  void Register(const Command& cmd, Shared<DateChoice> choice) {
    choice->cmdId = cmd.id;
    // Read by its index, which counts from 0, because the choice rows take just their first two
    // arguments with ArgNext.
    choice->checkPoint = cmd.Arg(kChoiceCheckPointSlot);
    main->SelectManager->AddCurrentSelect(std::move(choice));
  }

 private:
  // Views, not copies: whatever a subclass passes must outlive the command, as string literals do.
  std::string_view ownKeyword;
  std::array<std::string_view, 4> collecting;
};

// Rows that may stand between two choices of one block. The choice's own keyword is compared
// separately, so a stamp row after a text row ends the text block.
constexpr std::array<std::string_view, 4> kStillCollecting = {"sel_condition", "if", "else",
                                                              "endif"};

class SelText : public SelChoice {
 public:
  SelText() : SelChoice("sel_text", kStillCollecting) {}
  void SetCommand(const Command& cmd) override {
    auto choice = MakeShared<DateChoice>();
    choice->label = ArgNext(cmd);
    // A row writes a line break as a backslash and an n; it becomes a real break before
    // ReplaceSpace sees the text.
    choice->text = Common::MessageUtility::ReplaceSpace(Replace(ArgNext(cmd), "\\n", "\n"));
    Register(cmd, std::move(choice));
  }
};
ROOM_DATE_COMMAND("sel_text", SelText)

class SelStamp : public SelChoice {
 public:
  SelStamp() : SelChoice("sel_stamp", kStillCollecting) {}
  void SetCommand(const Command& cmd) override {
    auto choice = MakeShared<DateChoice>();
    choice->label = ArgNext(cmd);
    choice->image = ArgNext(cmd);
    Register(cmd, std::move(choice));
  }
};
ROOM_DATE_COMMAND("sel_stamp", SelStamp)

/// The end of a branch: on to the block's end, whose row the pack tool stored as the jump.
class SelLabel : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    ScriptData* script = Script();
    if (!script) return;
    const Command* target = script->GetById(cmd.jumpId);
    // Progress is the row being run, so it is set one short of the target: for a target at row 40
    // it becomes 39, and row 40 comes next. An id without a row leaves Progress as it is.
    if (target) script->Progress = script->IndexOf(target) - 1;
  }
};
ROOM_DATE_COMMAND("sel_label", SelLabel)

using EndSel = Adv::ChoiceRows::EndSel<Base>;
ROOM_DATE_COMMAND("end_sel", EndSel)

}  // namespace
}  // namespace TAVRO::RoomDate::Commands
