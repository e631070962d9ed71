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
using ISelect = Adv::Commands::ISelect;

class Manager;

/// One offered choice, with the conditions written before it.
struct Data {
  Shared<ISelect> cmd;
  Weak<Manager> manager;
  std::vector<ConditionData> conditions;

  bool IsPurchase() const;
  int PurchaseCost() const;
  /// What the server saved for this choice's check point: chosen before, and paid.
  bool IsSelected() const;
  bool IsPaid() const;
};

/// The block being collected or shown.
struct Info {
  NESTED_ENUM(SelectType, None = 0, Text = 1, Stamp = 2, Time = 3)

  SelectType Type = SelectType::None;
  int ChoiceNumber = 0;
  int LimitSeconds = 0;
  std::string Text;
  std::vector<Data> Datas;
  std::vector<ConditionData> CurrentConditions;
  bool IsTutorialSkip = false;
  bool IsNeedAll = false;
  /// The choices taken in this run; a need-all block comes back until all are.
  std::vector<int> selectedCmdIds;

  void Clear();
  void AddSelectData(Shared<ISelect> cmd, Weak<Manager> owner);
  void AddCondition(std::string name, int num, bool bAd);
  void AddSelected(const Data& data);
  bool IsAllSelected() const;
};

/// The choices of one script run: collects a block, shows it, and takes the answer.
class Manager : public Object {
 public:
  explicit Manager(Ref<RoomDate::PlaySetting> setting);

  void InitSelect(Info::SelectType type, int choiceNumber, int limitTime, std::string text,
                  bool bNeedAll, bool bTutorialSkip);
  void AddCurrentSelect(Shared<ISelect> cmd);
  void AddSelectCondition(std::string name, int num, bool bAd);
  bool IsSelect(const std::string& checkPoint) const;
  bool IsPaid(const std::string& checkPoint) const;
  bool IsAllSelected() const { return currentSelect.IsAllSelected(); }
  const Info& CurrentSelect() const { return currentSelect; }

  /// Shows the block and waits for its answer; without a view for it, goes on at once.
  Step ExecuteSelect(Ref<Main> engine);
  /// Takes one choice. A price not paid yet is checked against the player's means first, and a
  /// choice with a saved record is reported before its branch opens: false when it was not taken.
  StepOf<bool> OnSelect(Data data);
  /// Removes the text buttons left on the screen.
  void Clear();

  Shared<ScriptData> currentScript;
  /// The saved records of the choices answered in this run, for the end report.
  std::vector<int> SelectedId;

 private:
  Ref<RoomDate::PlaySetting> playSetting;
  Info currentSelect;
  Weak<Main> main;
};

}  // namespace Select
}  // namespace TAVRO::RoomDate
