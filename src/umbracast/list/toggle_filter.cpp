/*
 * Sets up a toggle with its caption, starting state and listener, and can be run again on the same
 * entry.
 */
#include "umbracast/list/toggle_filter.h"

namespace TAVRO::SceneUmbracast {

COMPONENT(::TAVRO::SceneUmbracast::ToggleFilter)

void ToggleFilter::Init(const Data::MovieCategory& category, bool bOn, Action<int> select) {
  SetText(text, category.title);
  // The old listeners go before the value is set and the new one comes after it, so the starting
  // state is not reported as a choice.
  toggle->onValueChanged.RemoveAllListeners();
  SetToggleValue(toggle, bOn);
  const int id = category.id;
  // Turning off is not reported, so switching from one category to another gives a single call.
  SetToggleListener(toggle, {this, [select = std::move(select), id](bool on) {
                               if (on && select) select(id);
                             }});
}

void ToggleFilter::Init(std::string title, int id, bool bOn, Action<int> select) {
  SetText(text, std::move(title));
  toggle->onValueChanged.RemoveAllListeners();
  SetToggleValue(toggle, bOn);
  SetToggleListener(toggle, {this, [select = std::move(select), id](bool) {
                               if (select) select(id);
                             }});
}

}  // namespace TAVRO::SceneUmbracast
