#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "data/scenario/chat_data.h"
#include "scenario/play_setting.h"
#include "scenario/script/script_data.h"
#include "scenario/select/choice_records.h"

namespace TAVRO::Adv {

class Main;
class MenuManager;

namespace Select {

class Manager;

/// Shows a text or stamp block in the reply form of the chat room that a chat plays in; the chat
/// commands register it, as the room is the chat app's.
struct ChatSelectView {
  Step (*execute)(Ref<Manager> manager, Ref<Main> main);
};

/// The choices of one running script: it collects a block, shows it in the view that fits where
/// the scenario plays, and takes the answer.
class Manager : public ChoiceCollector {
 public:
  explicit Manager(Ref<PlaySetting> setting);

  /// Shows the block and waits until it is answered; with no view for it, goes on at once.
  Step ExecuteSelect(Ref<Main> main);
  /// Answers the block without the player, for the log of a chat that was not watched: the first
  /// answer is posted to `chatData` as the player's and its branch taken. Nothing is reported,
  /// charged or counted as taken.
  Step ExecuteSelectForChatLog(Ref<Main> main, Shared<TAVRO::Adv::Data::ChatData::Data> chatData);
  /// These answers are on screen.
  void SetShown(const std::vector<Data>& shown);
  /// Takes one choice: a price beyond the player's means goes to the shortage flow, and a choice
  /// with a saved record is reported. False when it was not taken.
  StepOf<bool> OnSelect(Data data);

  Shared<ScriptData> currentScript;

 protected:
  std::string RecordScenarioCode() const override;

 private:
  Step ShowOnStory(Ref<Main> main);
  Step ShowInChat(Ref<Main> main);
  Step ShowInCall(Ref<Main> main);
  /// The player's answer as a chat line of its own, logged as `Exec` would log it.
  static Step LogAnswer(Ref<Main> main, Info::SelectType type, Data answer,
                        Shared<TAVRO::Adv::Data::ChatData::Data> chatData);

  Ref<PlaySetting> playSetting;
  Ref<MenuManager> menuManager;
  bool bCurrentAdvSelect = false;
  Weak<Main> main;
};

}  // namespace Select
}  // namespace TAVRO::Adv
