#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneTitle {

/// The request for consent to tracking across apps. Only phones that ask for that consent show
/// the explanation and then the system's question; this desktop build has no such question, so
/// the request ends at once and records nothing.
class ModalAtt : public UIBase {
 public:
  /// `modalAttPrefab` is the explanation shown before the system asks.
  static Step RequestTrackingAuthorization(Ref<GameObject> modalAttPrefab);
};

}  // namespace TAVRO::SceneTitle
