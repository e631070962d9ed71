// A notice's body as the server sends it: cut into text blocks and pictures the way the notice
// dialog lays it out, and each picture's address, size and link read from its tag.
#include <cstdlib>

#include "engine/base/strings.h"
#include "fuzz/fuzz_input.h"
#include "ui_common/modal/modal_notification.h"
#include "ui_common/web/web_page.h"

namespace {

using TAVRO::Modal::ModalNotification;
using TAVRO::Modal::WebPage;

bool IsWellFormed(std::string_view text) { return engine::ToUtf8(engine::ToUtf16(text)) == text; }

void Read(std::string_view input) {
  const bool wellFormed = IsWellFormed(input);
  for (const ModalNotification::Piece& piece : ModalNotification::SplitBody(input)) {
    if (piece.isImage) {
      for (const char* name : {"src", "url", "width", "height"})
        engine::ParseFloat(WebPage::Attribute(piece.content, name));
    } else if (wellFormed && !IsWellFormed(piece.content)) {
      // A block must not end inside a character: its text would show a broken one.
      std::abort();
    }
  }
}

}  // namespace

FUZZ_TARGET("notice", Read)
