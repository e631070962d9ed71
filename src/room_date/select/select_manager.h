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
class Manager : public Adv::Select::ChoiceRecords {
 public:
  explicit Manager(Ref<RoomDate::PlaySetting> setting);

  void InitSelect(Info::SelectType type, int choiceNumber, int limitTime, std::string text,
                  bool bNeedAll, bool bTutorialSkip);
  void AddCurrentSelect(Shared<ISelect> cmd);
  void AddSelectCondition(std::string name, int num, bool bAd);
  bool IsAllSelected() const { return currentSelect.IsAllSelected(); }
  const Info& CurrentSelect() const { return currentSelect; }

  /// Shows the block and waits for its answer; without a view for it, goes on at once.
  Step ExecuteSelect(Ref<Main> engine);
  /// Takes one choice. A price not paid yet is checked against the player's means first, and a
  /// choice with a saved record is reported before its branch opens: false when it was not taken.
  StepOf<bool> OnSelect(Data data);
  /// Removes the text buttons left on the screen.
  void Clear();
  /// These choices are on screen.
  void SetShown(const std::vector<Data>& shown) { currentSelect.SetShown(shown); }

  Shared<ScriptData> currentScript;
  /// The saved records of the choices answered in this run, for the end report.
  std::vector<int> SelectedId;

 protected:
  std::string RecordScenarioCode() const override;

 private:
  Ref<RoomDate::PlaySetting> playSetting;
  Info currentSelect;
  Weak<Main> main;
};

}  // namespace Select
}  // namespace TAVRO::RoomDate
