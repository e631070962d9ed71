#pragma once

#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneQuest::UI {

/// Asks once, after the first clear of certain story parts, for a review in the app store.
/// Later leaves the question open for the next such part; the back key is later.
class ModalReview : public Modal::ModalBase {
 public:
  static constexpr int reviewPartIds[] = {10108019, 10112006, 10116019, 10120020};

  /// Not once the player has answered, as the login told.
  static bool IsNeedReview(int partId);
  Step Open() override;
  Step Close() override;

 protected:
  void Awake() override;

 private:
  void OnBackButton();
  Step OnLater();
  Step OnOk();
  /// Marks the question answered here at once, then tells the server.
  static Step CallViewReviewAPI();

  OptionalRef<Text> textSentence;
  OptionalRef<Modal::Button> buttonLater;
  OptionalRef<Modal::Button> buttonOk;
  FIELDS(ModalReview, textSentence, buttonLater, buttonOk)
};

}  // namespace TAVRO::SceneQuest::UI
