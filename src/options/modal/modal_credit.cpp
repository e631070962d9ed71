#include "options/modal/modal_credit.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Option::Modal {

COMPONENT(ModalCredit)

void ModalCredit::Awake() {
  OptionModal::Awake();
  SetText(textTitle, Localize::LocalizeManager::Get("OPTION_CREDIT_TITLE"));
  SetText(textSentence, Localize::LocalizeManager::Get("OPTION_CREDIT_TEXT"));
}

// Shown first, so that the scroll reaches the top of the laid-out text.
Step ModalCredit::Open() {
  gameObject()->SetActive(true);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  co_await OptionModal::Open();
}

}  // namespace TAVRO::Option::Modal
