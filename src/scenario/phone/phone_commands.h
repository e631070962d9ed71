// The line of a call, which the call's choices also speak as the player's answer.
#pragma once

#include <string>

#include "scenario/commands/base.h"

namespace TAVRO::Adv::Commands {

/// One line on the call screen: the character's, or the player's as number 0.
class PhoneText : public Base {
 public:
  void SetCommand(const Command& cmd) override;
  Step Exec() override;

  int charaNo = 0;
  std::string text;
  std::string voiceId;

 private:
  std::string SpeakerName() const;
};

}  // namespace TAVRO::Adv::Commands
