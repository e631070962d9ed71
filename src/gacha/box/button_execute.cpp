/*
 * Shows one draw button with its count and total cost, and passes the count from the last Init to
 * OnExecute when pressed.
 */
#include "gacha/box/button_execute.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneBoxGacha::UI {

COMPONENT(ButtonExecute)

void ButtonExecute::Awake() {
  if (buttonExecution) {
    buttonExecution->onClick.AddListener({this, [this] {
                                            if (OnExecute) OnExecute(times);
                                          }});
  }
  SetText(textTime, Localize::LocalizeManager::Get("BOXGACHA_EXECUTE_BUTTON_TIMES"));
}

void ButtonExecute::SetIcon(const Ref<Texture>& texture) {
  SetActive(imageIcon, static_cast<bool>(texture));
  if (texture) SetTexture(imageIcon, texture);
}

void ButtonExecute::Init(int cost, int count, bool enable) {
  times = count;
  bEnable = enable;
  SetText(textTimeNum, std::to_string(count));
  // Widened to 64 bits before multiplying, so a large cost cannot overflow; 300 for 10 draws reads
  // 3,000.
  SetText(textCost, Format("{0:#,0}", static_cast<int64_t>(cost) * count));
  ShowUsable(bEnable);
}

// bEnable is left untouched, so opening again restores what Init decided, and a button without
// enough points stays off.
void ButtonExecute::SetEventOpen(bool open) { ShowUsable(open && bEnable); }

void ButtonExecute::ShowUsable(bool usable) {
  SetActive(goOn, usable);
  SetActive(goDisabledFilter, !usable);
  if (buttonExecution) buttonExecution->interactable = usable;
}

}  // namespace TAVRO::SceneBoxGacha::UI
