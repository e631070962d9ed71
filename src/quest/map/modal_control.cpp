/*
 * Makes a dialog's animations awaitable, so that callers can sequence work after them.
 */
#include "quest/map/modal_control.h"

namespace TAVRO::SceneQuest::ModalControl {

COMPONENT(ModalControl)

Step ModalControl::In() {
  if (!anmInOut) co_return;
  // Shared with the callback, which may still write it after this coroutine's frame is gone.
  const auto finished = MakeShared<bool>(false);
  anmInOut->In({this, [finished] { *finished = true; }}, false, 1);
  co_await Until([finished] { return *finished; });
}

Step ModalControl::FinishNotDestroy(Action<> onFinish) {
  if (anmInOut) co_await anmInOut->Out(nullptr, false, 1);
  if (onFinish) onFinish();
}

Step ModalControl::Finish(Action<> onFinish) {
  co_await FinishNotDestroy(std::move(onFinish));
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneQuest::ModalControl
