#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "data/scenario/chat_data.h"
#include "scenario/play_setting.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class Main;
class MenuManager;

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
  virtual int Time() const { return 0; }
  virtual Select::TimeSelectBehaviour Behaviour() const {
    return Select::TimeSelectBehaviour::Invalid;
  }
  virtual std::string CheckPoint() const = 0;
};

}  // namespace Commands

namespace Select {

class Manager;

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
  Weak<Manager> manager;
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
  void AddSelectData(Shared<Commands::ISelect> cmd, Weak<Manager> manager);
  void AddCondition(std::string name, int num, bool bAd);
  void AddSelected(const Data& data);
  bool IsAllSelected() const;
  /// Some answer has a price that is not paid yet.
  bool IsPurchaseNotSelected() const;
};

/// Shows a text or stamp block in the reply form of the chat room that a chat plays in; the chat
/// commands register it, as the room is the chat app's.
struct ChatSelectView {
  Step (*execute)(Ref<Manager> manager, Ref<Main> main);
};

/// The choices of one running script: it collects a block, shows it in the view that fits where
/// the scenario plays, and takes the answer.
class Manager : public Object {
 public:
  explicit Manager(Ref<PlaySetting> setting);

  void InitSelect(Info::SelectType type, int choiceNumber, int limitTime, std::string text,
                  bool bNeedAll, bool bTutorialSkip);
  void AddSelectCondition(std::string name, int num, bool bAd);
  void AddCurrentSelect(Shared<Commands::ISelect> cmd);
  bool IsAllSelected() const { return currentSelect.IsAllSelected(); }
  /// What the server saved for that check point of the running scenario.
  bool IsSelect(const std::string& checkPoint) const;
  bool IsPaid(const std::string& checkPoint) const;
  const Info& CurrentSelect() const { return currentSelect; }

  /// Shows the block and waits until it is answered; with no view for it, goes on at once.
  Step ExecuteSelect(Ref<Main> main);
  /// These answers are on screen.
  void SetShown(const std::vector<Data>& shown);
  /// Takes one choice: a price beyond the player's means goes to the shortage flow, and a choice
  /// with a saved record is reported. False when it was not taken.
  StepOf<bool> OnSelect(Data data);

  Shared<ScriptData> currentScript;
  /// The saved choice records reported in this run, for the end report.
  std::vector<int> SelectedId;

 private:
  Step ShowOnStory(Ref<Main> main);
  Step ShowInChat(Ref<Main> main);
  Step ShowInCall(Ref<Main> main);

  Ref<PlaySetting> playSetting;
  Ref<MenuManager> menuManager;
  Info currentSelect;
  bool bCurrentAdvSelect = false;
  Weak<Main> main;
};

}  // namespace Select
}  // namespace TAVRO::Adv
