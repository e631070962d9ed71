#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "room_date/engine/play_setting.h"
#include "room_date/script/script_data.h"
#include "scenario/select/select_manager.h"

namespace TAVRO::RoomDate {

class Main;

namespace Select {

using ConditionData = Adv::Select::ConditionData;
using Data = Adv::Select::Data;
using Info = Adv::Select::Info;
using ISelect = Adv::Commands::ISelect;

/// The choices of one script run: collects a block, shows it, and takes the answer.
class Manager : public Adv::Select::ChoiceCollector {
 public:
  explicit Manager(Ref<RoomDate::PlaySetting> setting);

  /// Shows the block and waits for its answer; without a view for it, goes on at once.
  Step ExecuteSelect(Ref<Main> engine);
  /// Takes one choice. A choice with a saved record is reported before its branch opens: false
  /// when the server did not take it. The price of a choice is the server's to charge.
  StepOf<bool> OnSelect(Data data);
  /// Removes the text buttons left on the screen.
  void Clear();
  /// These choices are on screen.
  void SetShown(const std::vector<Data>& shown) { currentSelect.SetShown(shown); }

  Shared<ScriptData> currentScript;

 protected:
  std::string RecordScenarioCode() const override;

 private:
  Ref<RoomDate::PlaySetting> playSetting;
  Weak<Main> main;
};

}  // namespace Select
}  // namespace TAVRO::RoomDate
