#include "ui_common/text/even_text_sizes.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace TAVRO::Common {

COMPONENT(EvenTextSizes)

void EvenTextSizes::LateUpdate() {
  std::string now = Snapshot();
  if (now == evened) return;
  Even();
  evened = std::move(now);
}

std::vector<Ref<Text>> EvenTextSizes::Texts() const {
  std::vector<Ref<Text>> fitting;
  for (const Ref<Text>& text : gameObject()->GetComponentsInChildren<Text>())
    if (text->bestFit && text->icon.empty()) fitting.push_back(text);
  return fitting;
}

std::string EvenTextSizes::Snapshot() {
  std::string shown;
  for (const Ref<Text>& text : Texts()) {
    const Vec2 box = text->transform()->rect().size();
    shown += fmt::format("{}|{}x{}\n", text->PlainText(), box.x, box.y);
  }
  return shown;
}

// Each is laid out at its own largest size first, so that a label that no longer needs to shrink
// lets the others grow back.
void EvenTextSizes::Even() {
  const std::vector<Ref<Text>> texts = Texts();
  int smallest = INT_MAX;
  for (const Ref<Text>& text : texts) {
    text->maxFontSize = 0;
    if (!text->PlainText().empty()) smallest = std::min(smallest, text->layout().fontSize);
  }
  if (smallest == INT_MAX) return;
  for (const Ref<Text>& text : texts) text->maxFontSize = smallest;
}

}  // namespace TAVRO::Common
