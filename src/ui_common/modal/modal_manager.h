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
  static Ref<Component> Open1Button(std::string title, std::string sentence, std::string buttonText,
                                    Action<> action, bool bOneShot = true) {
    return Open1ButtonM(std::move(title), std::move(sentence), std::move(buttonText),
                        std::move(action), bOneShot);
  }
  // The negative answer is on the left, the positive one on the right.
  static Ref<Component> Open2Button(std::string title, std::string sentence,
                                    std::string negativeText, std::string positiveText,
                                    Action<> negative, Action<> positive) {
    const Ref<Component> dialog =
        Open1ButtonM(std::move(title), std::move(sentence), std::move(positiveText), positive);
    const Ref<::UI::TextButton> right = dialog->GetComponentInChildren<::UI::TextButton>();
    right->transform()->anchoredPosition.x = 220;
    const Ref<GameObject> left = Instantiate(
        Resources::Require<GameObject>("Widgets/SecondaryButton"), right->transform()->parent());
    left->transform()->anchorMin = left->transform()->anchorMax = {0.5f, 0};
    left->transform()->pivot = right->transform()->pivot;
    left->transform()->anchoredPosition = {-220, right->transform()->anchoredPosition.y};
    const auto answer = [negative, object = dialog->gameObject().get()] {
      negative();
      Destroy(object);
    };
    left->GetComponent<::UI::TextButton>()->Init(negativeText, {dialog, answer}, true);
    return dialog;
  }
};

}  // namespace TAVRO::Modal
