#pragma once

#include <vector>

#include "engine/base/global.h"
#include "net/enums/home.h"

namespace TAVRO {

// Stands in until the notice widget is built.
class NoticeWidManager {
 public:
  struct RaisedNotice {
    Network::ToastType toastType{};
    int optionId = 0;
    int max_count = 0;
    bool operator==(const RaisedNotice&) const = default;
  };

  static void AddNotice(Network::ToastType toastType, int optionId, int max_count) {
    Pending().push_back({toastType, optionId, max_count});
  }

  /// The notices that wait to be shown, oldest first.
  static std::vector<RaisedNotice>& Pending() {
    return engine::Global<std::vector<RaisedNotice>>();
  }
};

}  // namespace TAVRO
