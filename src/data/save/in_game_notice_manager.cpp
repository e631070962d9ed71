/*
 * Holds at most one notice per type in a list that is part of the local save, and hands out
 * copies.
 */
#include "data/save/in_game_notice_manager.h"

#include <algorithm>

#include "data/save/save_data.h"

namespace TAVRO::Data {

// A second notice of the same type replaces both options of the first instead of adding an entry.
void InGameNoticeManager::Add(Network::ToastType type, int option, int option_N) {
  const auto held = std::ranges::find(datas, type, &InGameNoticeData::noticeType);
  (held != datas.end() ? *held : datas.emplace_back()) = {type, option, option_N};
  SaveData::Instance().Save();
}

std::optional<InGameNoticeManager::InGameNoticeData> InGameNoticeManager::Get(
    Network::ToastType type) const {
  const auto held = std::ranges::find(datas, type, &InGameNoticeData::noticeType);
  if (held == datas.end()) return std::nullopt;
  return *held;
}

}  // namespace TAVRO::Data
