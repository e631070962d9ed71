#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"

namespace TAVRO::Adv {

class Main;
namespace Select {
class Manager;
}

/// The story screen's choices: one button per offered answer, with its price or a paid mark.
class TextSelectView : public UIBase {
 public:
  /// Ends when an answer was taken or the scenario was aborted.
  Step Execute(Ref<Select::Manager> manager, Ref<Main> main);

 private:
  static constexpr size_t kMaxStoryButtons = 4;
  static constexpr size_t kMaxCallButtons = 5;

  void Build(const Ref<Select::Manager>& manager, size_t maxButtons);
  void Clear();

  Ref<Transform> content;
  Ref<GameObject> buttonPrefab;
  int picked = -1;
  FIELDS(TextSelectView, content, buttonPrefab)
};

}  // namespace TAVRO::Adv
