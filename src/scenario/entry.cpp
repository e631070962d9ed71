/*
 * The innermost call runs first: call name, then player name, then page splitting.
 */
#include "scenario/entry.h"

#include "scenario/message.h"

namespace TAVRO::Adv {

std::vector<std::string> ScriptTextPages(int charaNo, const std::string& text) {
  return Message::SplitMessage(Message::ReplaceName(Message::ReplaceCallName(charaNo, text)));
}

}  // namespace TAVRO::Adv
