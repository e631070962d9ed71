// How a script runner plays its rows: a fresh command for each, awaited until it ends or the play
// aborts, with the frame given back now and then; and what its end report says. Shared by every
// script language's runner, which gives `script`, `bCommandExecuting` and `IsCommandAbort()`.
#pragma once

#include <cstdint>
#include <vector>

#include "core/prelude.h"
#include "data/scenario/parameter.h"
#include "net/api/scenario.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

/// Rows that never wait still give the frame back every `kRowsPerFrame` rows: a jump that loops
/// over such rows would otherwise hang the game in one frame.
class RowPacer {
 public:
  static constexpr int kRowsPerFrame = 64;

  /// Counts a row done; true when the runner should now wait for the next frame.
  bool RowDone() {
    if (Time::frameCount() != frame) {
      frame = Time::frameCount();
      rowsThisFrame = 0;
      return false;
    }
    return ++rowsThisFrame >= kRowsPerFrame;
  }

 private:
  int rowsThisFrame = 0;
  int64_t frame = Time::frameCount();
};

/// Runs one row as a fresh command of `List`, bound to `runner`: read, then awaited. A row that
/// was already run ahead of its turn is stepped over, and `bSetExecuted` marks this one so.
/// `bOutside` runs it beside the row loop, which then does not wait for it.
template <class List, class Runner>
Step ExecuteRow(Ref<Runner> runner, Command cmd, bool bOutside, bool bSetExecuted) {
  const Command* row = runner->script ? runner->script->GetById(cmd.id) : nullptr;
  if (row && row->IsExecuted) co_return;
  const auto command = List::CreateInstance(cmd.commandName);
  if (!command) co_return;
  if (!bOutside) runner->bCommandExecuting = true;
  command->Init(runner);
  command->SetCommand(cmd);
  co_await command->Exec();
  if (!runner) co_return;
  if (!bOutside) runner->bCommandExecuting = false;
  // The row is looked up again: a command may have replaced the script's rows meanwhile.
  if (bSetExecuted && runner->script) {
    if (Command* ran = runner->script->GetById(cmd.id)) ran->IsExecuted = true;
  }
}

/// Waits for a row started on the runner's host while it runs, and stops it once `stops` holds.
template <class Runner>
Step AwaitRow(Ref<Runner> runner, Coroutine row,
              bool (Runner::*stops)() const = &Runner::IsCommandAbort) {
  // A row ended by an exception never clears the flag itself: the loop would wait on it for ever.
  while (runner && runner->bCommandExecuting && row.IsRunning()) {
    if (((*runner).*stops)()) {
      row.Stop();
      break;
    }
    co_await NextFrame();
  }
  if (runner) runner->bCommandExecuting = false;
}

/// Where the play stopped and whether it was skipped; unless it was, the choices taken and, when
/// `parameters` is given, the play's parameters.
Network::Api::ScenarioEnd::PostData EndReport(int progress, bool isSkip,
                                              const Data::Parameter* parameters,
                                              const std::vector<int>& selectedIds);

}  // namespace TAVRO::Adv
