// The open test's dialogs as the rhythm game places them in its own scene.
#include "title/entry.h"
#include "title/open_test/modal_tutorial_qn.h"
#include "title/open_test/modal_web_view_qn.h"

namespace SceneTitle_QN {

// Does nothing when the menu is null or carries no Modal_Tutorial_QN, so the caller gets no sign
// that nothing was shown.
void ShowTutorialMenu(const Ref<GameObject>& menu, E_Display display,
                      std::optional<std::string> resultLog) {
  const auto dialog = menu ? menu->GetComponent<Modal_Tutorial_QN>() : nullptr;
  if (!dialog) return;
  dialog->InitTabDisplay(display);
  // An empty string still counts as a log and is stored; only nullopt skips the call.
  if (resultLog) dialog->SetResultData(std::move(*resultLog));
}

Step ShowQuestionnaire(Ref<GameObject> dialog, std::string resultLog) {
  using TAVRO::Modal::Modal_WebView_QN;
  const auto page = dialog ? dialog->GetComponent<Modal_WebView_QN>() : nullptr;
  if (!page) co_return;
  page->transform()->SetParent(nullptr);
  page->gameObject()->SetActive(true);
  // Init stores the address and the result text; the dialog's own Run loads the page later and
  // destroys the dialog at its end, which ends the wait below.
  page->Init(Modal_WebView_QN::QuestionnairePageUrl(), std::move(resultLog), false);
  while (page) co_await NextFrame();
}

}  // namespace SceneTitle_QN
