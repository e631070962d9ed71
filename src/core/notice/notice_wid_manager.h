#pragma once

#include <vector>

#include "engine/base/global.h"
#include "engine/step/step.h"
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

  /// The notice list is open. It never is until the widget is built.
  static bool IsOpen() { return false; }
  static engine::Step Close(bool /*bAnim*/) { return {}; }
  static void SetEnable(bool enable) { engine::Global<Switches>().enable = enable; }
  /// Whether toasts may be shown.
  static bool EnableNoticeToast() { return engine::Global<Switches>().toast; }
  static void SetEnableNoticeToastImmediate(bool enable, bool /*bAnim*/) {
    engine::Global<Switches>().toast = enable;
  }

 private:
  struct Switches {
    bool enable = true;
    bool toast = true;
  };
};

}  // namespace TAVRO
