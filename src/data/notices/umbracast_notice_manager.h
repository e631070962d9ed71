#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::Notice {

/// Raises a notice when the video that the home data names as the next one is released.
class UmbracastNoticeManager : public BehaviourSingleton<UmbracastNoticeManager> {
 public:
  static void Create() { CreateInstance(); }

 private:
  void Update() override;
};

}  // namespace TAVRO::Notice
