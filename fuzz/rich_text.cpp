// Text with markup, as a story line or a server notice brings it: the tags, the line layout, and
// the pages and open tags of the message box.
#include "engine/base/strings.h"
#include "engine/text/rich_tags.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzz_input.h"
#include "ui_common/text/message_utility.h"

namespace {

constexpr float kBoxWidth = 300;
constexpr int kFontSize = 20;

void Read(std::string_view input) {
  const std::u16string text = engine::ToUtf16(input);
  for (size_t at = 0; at < text.size(); ++at)
    engine::ReadRichTag(std::u16string_view(text).substr(at));
  engine::LayOutText(text, {.boxSize = {kBoxWidth, 0}, .fontSize = kFontSize});
  TAVRO::Common::MessageUtility::GetActiveTags(input);
  TAVRO::Common::MessageUtility::SplitByLanguage(input);
}

}  // namespace

FUZZ_TARGET("rich_text", Read)
