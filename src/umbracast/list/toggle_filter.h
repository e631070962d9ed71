#pragma once

#include "core/ui/ui_base.h"
#include "data/videos/movie_data_manager.h"

namespace TAVRO::SceneUmbracast {

/// One entry of a choice list: a category of the filter window, or a subtitle or quality of the
/// player's option list.
class ToggleFilter : public UIBase {
 public:
  /// A category: `select` hears its id each time the entry is turned on.
  void Init(const Data::MovieCategory& category, bool bOn, Action<int> select);
  /// An option: `select` hears `id` on every change.
  void Init(std::string title, int id, bool bOn, Action<int> select);

  bool IsOn() const { return toggle->isOn(); }

 private:
  Ref<Toggle> toggle;
  Ref<Text> text;
  FIELDS(ToggleFilter, toggle, text)
};

}  // namespace TAVRO::SceneUmbracast
