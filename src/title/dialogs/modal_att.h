#pragma once

#include "ui_common/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::SceneTitle {

/// The request for consent to tracking across apps. Only phones that ask for that consent show
/// the explanation and then the system's question; this desktop build has no such question, so
/// the request ends at once and records nothing.
class ModalAtt : public Modal::ModalBase {
 public:
  /// `modalAttPrefab` is the explanation shown before the system asks.
  static Step RequestTrackingAuthorization(Ref<GameObject> modalAttPrefab);

  /// The explanation: it opens, waits for its button and closes. The request above is the only
  /// one that would show it, before the system's question.
  Step Open() override;

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textSentence;
  OptionalRef<Modal::Button> buttonClose;
  bool bFinished = false;
  FIELDS(ModalAtt, textTitle, textSentence, buttonClose)
};

}  // namespace TAVRO::SceneTitle
