#pragma once

#include "core/ui/text/text_button.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"

namespace TAVRO::Modal {

// Stands in until the dialog service is built.
class ModalManager {
 public:
  static Ref<Component> Open1ButtonM(std::string title, std::string sentence,
                                     std::string buttonText, Action<> action,
                                     bool bOneShot = true) {
    const Ref<GameObject> dialog = Instantiate(Resources::Require<GameObject>("Modal/Modal_Plain"));
    Scenes::MakePersistent(dialog);
    const auto texts = dialog->GetComponentsInChildren<Text>();
    texts[0]->text = std::move(title);
    texts[1]->text = std::move(sentence);
    const auto answer = [action, object = dialog.get()] {
      action();
      Destroy(object);
    };
    dialog->GetComponentInChildren<::UI::TextButton>()->Init(buttonText, {dialog, answer},
                                                             bOneShot);
    return dialog->transform();
  }
  /// The dialogs above destroy themselves; this stand-in keeps no list of them.
  static void RemoveAllModalObjects() {}
};

}  // namespace TAVRO::Modal
