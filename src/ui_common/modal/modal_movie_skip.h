#pragma once

#include "ui_common/modal/modal_common.h"

namespace TAVRO::Modal {

/// Asks whether to skip a movie, with the time that is left of it.
class ModalMovieSkip : public ModalCommon {
 public:
  /// The back key cancels.
  void Open(int remainingTimeSec, Action<> onCancel, Action<> onSkip);
  /// "mm:ss", each part at least two digits.
  static std::string FormatRemainingTime(int remainingTimeSec);

 private:
  OptionalRef<Text> textTime;
  FIELDS(ModalMovieSkip, textTime)
};

}  // namespace TAVRO::Modal
