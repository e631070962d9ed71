/*
 * Asks a yes-or-no question and gives the answer to the callback passed to Open. Either button
 * stores its answer and starts the closing animation; the callback hears it when that ends, just
 * before the dialog hides.
 */
#include "title/open_test/exit_modal.h"

#include "engine/ui/widgets/button.h"

COMPONENT(ExitModal)

void ExitModal::Awake() {
  buttonDecide->onClick.AddListener({this, &ExitModal::OnDecide});
  buttonCancel->onClick.AddListener({this, &ExitModal::OnCancel});
}

void ExitModal::Open(Action<bool> onResult) {
  m_isDecide = false;
  m_onResult = std::move(onResult);
  gameObject()->SetActive(true);
  m_animationInOut->In();
}

void ExitModal::OnDecide() {
  m_isDecide = true;
  Close();
}

void ExitModal::OnCancel() {
  m_isDecide = false;
  Close();
}

void ExitModal::Close() { m_animationInOut->Out({this, &ExitModal::OnCloseFinish}); }

void ExitModal::OnCloseFinish() {
  m_onResult(m_isDecide);
  gameObject()->SetActive(false);
}
