// A page the in-game web view fetched, read into its title, text blocks and links.
#include "ui_common/web/web_page.h"

#include "fuzz/fuzz_input.h"

namespace {

constexpr std::string_view kBase = "https://example.com/news/index.html";

void Read(std::string_view input) { TAVRO::Modal::WebPage::Parse(input, kBase); }

}  // namespace

FUZZ_TARGET("web_page", Read)
