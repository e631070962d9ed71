/*
 * Shows a titled list of toggles cloned from an inactive template and reports the index of the one
 * picked. Open fills the list, wires the close button and plays the entry animation. A pick, the
 * close button and the back button lead to Close, which starts the exit animation and deactivates
 * the object after it. bClosing, cleared by Open and set by Close, keeps later taps and repeated
 * calls from acting during that animation.
 */
#include "umbracast/player/umbracast_player_option.h"

#include "core/input/back_button_manager.h"

namespace TAVRO::SceneUmbracast {

COMPONENT(::TAVRO::SceneUmbracast::UmbracastPlayerOption)

void UmbracastPlayerOption::Awake() {
  UIBase::Awake();
  SetActive(toggleTemplate, false);
}

void UmbracastPlayerOption::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &UmbracastPlayerOption::Close});
}

void UmbracastPlayerOption::OnDisable() {
  BackButtonManager::DelBackAction({this, &UmbracastPlayerOption::Close});
  UIBase::OnDisable();
}

Step UmbracastPlayerOption::Open(std::string title, std::vector<OptionItem> options,
                                 Action<int> select) {
  const Ref<UmbracastPlayerOption> self = this;
  onSelect = std::move(select);
  bClosing = false;
  SetText(textTitle, std::move(title));
  RemoveAllItems();
  for (size_t i = 0; i < options.size(); ++i) {
    const Ref<ToggleFilter> toggle =
        Instantiate<ToggleFilter>(toggleTemplate->gameObject(), scrollRect->content);
    toggle->gameObject()->name = fmt::format("Option{}", i);
    SetActive(toggle, true);
    toggle->Init(options[i].text, static_cast<int>(i), options[i].bOn, {this, [this](int index) {
                                                                          // Taps that land during the exit animation are
                                                                          // dropped. The pick is reported before Close, so the
                                                                          // caller's handler runs while the list is still
                                                                          // active.
                                                                          if (bClosing) return;
                                                                          if (onSelect)
                                                                            onSelect(index);
                                                                          Close();
                                                                        }});
    items.push_back(toggle);
  }
  SetButtonListener(buttonClose, {this, &UmbracastPlayerOption::Close});
  gameObject()->SetActive(true);
  co_await animInOut->In();
}

void UmbracastPlayerOption::Close() {
  if (bClosing || !gameObject()->activeSelf()) return;
  bClosing = true;
  // Removed here already, not just in OnDisable, because the object stays active through the exit
  // animation and the back button should not reach it then.
  BackButtonManager::DelBackAction({this, &UmbracastPlayerOption::Close});
  StartCoroutine(CloseStep());
}

Step UmbracastPlayerOption::CloseStep() {
  const Ref<UmbracastPlayerOption> self = this;
  co_await animInOut->Out();
  gameObject()->SetActive(false);
}

void UmbracastPlayerOption::RemoveAllItems() {
  for (const Ref<ToggleFilter>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

}  // namespace TAVRO::SceneUmbracast
