#pragma once

#include "engine/ui/widgets/scroll_rect.h"
#include "options/modal/option_modal.h"

namespace TAVRO::Option::Modal {

/// Who made the game, in a scrolling text.
class ModalCredit : public OptionModal {
 public:
  Step Open() override;

 protected:
  void Awake() override;
  std::string_view CloseKey() const override { return "OPTION_CREDIT_CLOSE"; }
  bool ClosesWhileOpening() const override { return true; }

 private:
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<Text> textSentence;
  FIELDS(ModalCredit, scrollRect, textSentence)
};

}  // namespace TAVRO::Option::Modal
