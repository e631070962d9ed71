/*
 * Hands out a row's arguments through one index shared by all the readers, so a command reads its
 * slots in the order they are stored.
 */
#include "scenario/script/arg_reader.h"

#include "scenario/script/script_args.h"

namespace TAVRO::Adv {

const std::string* ArgReader::NextArg(const Command& cmd) {
  if (sevenSlots) {
    if (argIndex >= Command::ArgNum) return nullptr;
    return &cmd.Arg(static_cast<size_t>(argIndex++));
  }
  if (argIndex >= static_cast<int>(cmd.args.size())) return nullptr;
  return &cmd.args[argIndex++];
}

std::string ArgReader::ArgNext(const Command& cmd, std::string strDefault) {
  const std::string* arg = NextArg(cmd);
  // A slot that exists but is empty gives "", not the default.
  return arg ? *arg : strDefault;
}

int ArgReader::ArgNextInt(const Command& cmd, int def) {
  const std::string* arg = NextArg(cmd);
  // A slot that does not convert is still used up: with slots "x" and "5" and a default of 1, two
  // calls give 1, then 5.
  return arg ? ParseInt(*arg).value_or(def) : def;
}

float ArgReader::ArgNextFloat(const Command& cmd, float def) {
  const std::string* arg = NextArg(cmd);
  return arg ? ParseFloat(*arg).value_or(def) : def;
}

bool ArgReader::ArgNextBool(const Command& cmd, bool bDefault) {
  const std::string* arg = NextArg(cmd);
  return arg ? ParseBool(*arg).value_or(bDefault) : bDefault;
}

}  // namespace TAVRO::Adv
