// A page of the game's own read from the device, in every language it may be shown in.
#include "title/open_test/web/local_web_page.h"

#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) {
  for (const std::string_view language : {"en", "ja", "zh", "ko"}) {
    if (const auto page = TAVRO::Modal::LocalWebPage::Parse(input, language)) {
      std::vector<std::pair<std::string, std::string>> answers;
      for (const auto& block : page->blocks) answers.emplace_back(block.name, block.text);
      TAVRO::Modal::LocalWebPage::EncodeAnswers(answers);
    }
  }
}

}  // namespace

FUZZ_TARGET("local_web_page", Read)
