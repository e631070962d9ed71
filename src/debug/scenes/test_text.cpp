/*
 * Without a window or messages nothing starts; otherwise the window is initialised and given its
 * messages before the drawing coroutine begins.
 */
#include "debug/scenes/test_text.h"

#if TAVRO_DEVELOPER_SCENES

#include "touch/message_box/touch_message_box_ui.h"

COMPONENT(Test_Text)

void Test_Text::Start() {
  if (msgs.empty() || !messageBox) return;
  messageBox->Initialize();
  messageBox->DrawMessages(msgs);
  drawProc = StartCoroutine(messageBox->DrawMessageProc(true, {}, true, true));
}

#endif  // TAVRO_DEVELOPER_SCENES
