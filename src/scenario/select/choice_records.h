#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

// The choice blocks of a script, as the story, chat and room-date engines collect and show them.
namespace TAVRO::Adv {

namespace Select {

/// Where the answer of a timed choice lies; only `Invalid` occurs, as timed choices are reserved.
ENUM(TimeSelectBehaviour, In = 0, Out = 1, Invalid = 2)

}  // namespace Select

namespace Commands {

/// A choice row as the choice views read it.
class ISelect {
 public:
  virtual ~ISelect() = default;
  virtual int CommandId() const = 0;
  virtual std::string Label() const = 0;
  virtual std::string Text() const = 0;
  virtual std::string GeneralImageId() const = 0;
  virtual int Time() const = 0;
  virtual Select::TimeSelectBehaviour Behaviour() const = 0;
  virtual std::string CheckPoint() const = 0;
};

/// What a choice row offers, kept past its row: the block shows it when its last choice is read.
struct RowChoice : ISelect {
  int cmdId = 0;
  std::string label;
  std::string text;
  std::string image;
  std::string checkPoint;

  int CommandId() const override { return cmdId; }
  std::string Label() const override { return label; }
  std::string Text() const override { return text; }
  std::string GeneralImageId() const override { return image; }
  /// Text and stamp answers have no time limit.
  int Time() const override { return 0; }
  Select::TimeSelectBehaviour Behaviour() const override {
    return Select::TimeSelectBehaviour::Invalid;
  }
  std::string CheckPoint() const override { return checkPoint; }
};

}  // namespace Commands

namespace Select {

/// Where a run of a script keeps the server's records of its choices: whether one was taken
/// before, and whether its price was paid.
class ChoiceRecords : public Object {
 public:
  bool IsSelect(const std::string& checkPoint) const;
  bool IsPaid(const std::string& checkPoint) const;

 protected:
  /// The scenario whose records are read; empty while none runs.
  virtual std::string RecordScenarioCode() const = 0;
};

/// A condition row before a choice; "I1" makes it a price in the paid currency.
struct ConditionData {
  std::string name;
  int num = 0;
  bool bAd = false;
  bool IsPurchase() const;
};

/// One offered choice. The row object is shared: it outlives its row, which ends when the next
/// one starts.
struct Data {
  Shared<Commands::ISelect> cmd;
  Weak<ChoiceRecords> manager;
  std::vector<ConditionData> conditions;
  /// Answers unlocked by watching an advertisement; this game shows none.
  bool IsSelectAd = false;

  bool IsPurchase() const;
  int PurchaseCost() const;
  bool IsAd() const;
  /// What the server saved for this answer's check point: chosen before, and paid.
  bool IsSelected() const;
  bool IsPaid() const;
};

/// The block being collected or shown.
struct Info {
  NESTED_ENUM(SelectType, None = 0, Text = 1, Stamp = 2, Time = 3)

  SelectType Type = SelectType::None;
  int ChoiceNumber = 0;
  /// Always 0: timed choices are reserved.
  int LimitSeconds = 0;
  /// Cleared with the block and never filled: the view hands its answer straight to the manager.
  Shared<Data> SelectedData;
  std::string Text;
  std::vector<Data> Datas;
  std::vector<ConditionData> CurrentConditions;
  bool IsTutorialSkip = false;
  bool IsNeedAll = false;
  /// The answers a view offered. A block needs only those that were shown: one that nothing
  /// could show counts as answered, or a block that needs every answer would come back for ever.
  std::vector<int> shownCmdIds;
  /// The choices taken in this run, which a need-all block offers until all are taken.
  std::vector<int> selectedCmdIds;

  void Clear();
  void AddSelectData(Shared<Commands::ISelect> cmd, Weak<ChoiceRecords> manager);
  void AddCondition(std::string name, int num, bool bAd);
  void AddSelected(const Data& data);
  /// These answers are on screen.
  void SetShown(const std::vector<Data>& shown);
  bool IsAllSelected() const;
  /// Some answer has a price that is not paid yet.
  bool IsPurchaseNotSelected() const;
};

/// The records of a run of a script and the block it collects row by row: the block's start, its
/// conditions and its answers, in the order of their rows.
class ChoiceCollector : public ChoiceRecords {
 public:
  void InitSelect(Info::SelectType type, int choiceNumber, int limitTime, std::string text,
                  bool bNeedAll, bool bTutorialSkip);
  void AddSelectCondition(std::string name, int num, bool bAd);
  void AddCurrentSelect(Shared<Commands::ISelect> cmd);
  bool IsAllSelected() const { return currentSelect.IsAllSelected(); }
  const Info& CurrentSelect() const { return currentSelect; }

  /// The saved choice records reported in this run, for the end report.
  std::vector<int> SelectedId;

 protected:
  Info currentSelect;
};

}  // namespace Select
}  // namespace TAVRO::Adv
