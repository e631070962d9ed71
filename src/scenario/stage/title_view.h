#pragma once

#include "core/ui/text/emoji_text.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"

namespace TAVRO::Adv {

/// The chapter or episode title that fades in over the story.
class TitleView : public UIBase {
 public:
  static constexpr float FadeSeconds = 0.5f;

  Step On(std::string caption);
  Step Off();

 protected:
  void Awake() override;

 private:
  Step FadeTo(float alpha);

  OptionalRef<CanvasGroup> canvasGroup;
  Ref<::UI::EmojiText> text;
  FIELDS(TitleView, canvasGroup, text)
};

}  // namespace TAVRO::Adv
