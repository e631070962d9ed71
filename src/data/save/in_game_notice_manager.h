#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/fields.h"
#include "net/enums/home.h"

namespace TAVRO::Data {

/// Remembers the options of the last notice of each type that the client raised itself. The server
/// only knows the type, so this is what lets the notice be shown again after a relaunch.
class InGameNoticeManager {
 public:
  struct InGameNoticeData {
    Network::ToastType noticeType{};
    int optionID = 0;
    int optionNo = 0;
    FIELDS(InGameNoticeData, noticeType, optionID, optionNo)
  };

  /// Writes the save at once.
  void Add(Network::ToastType type, int option, int option_N);
  std::optional<InGameNoticeData> Get(Network::ToastType type) const;

 private:
  std::vector<InGameNoticeData> datas;
  FIELDS(InGameNoticeManager, datas)
};

}  // namespace TAVRO::Data
