#include "devserver/operations/web_pages.h"

#include "devserver/api/operation.h"
#include "net/records/system.h"

namespace devserver {
namespace {

struct WebPageRow {
  std::string name;
  std::string title;
  std::string body;  ///< The page's HTML, inside its <body>.
  FIELDS(WebPageRow, name, title, body)
};

/// The published documents the game asks for by file name, and the page and language each is.
struct Document {
  std::string_view file;
  std::string_view page;
  LanguageId language;
};
constexpr Document kDocuments[] = {
    {"Terms_of_use_Harkwell.txt", "terms", LanguageId::English},
    {"Terms_of_use_Harkwell_japan.txt", "terms", LanguageId::Japanese},
    {"Privacy_Policy.txt", "privacy", LanguageId::English},
    {"Privacy_Policy_japan.txt", "privacy", LanguageId::Japanese},
};

/// The legal notices of a store that prices in yen, which the shop's dialog takes from these
/// settings: the game has no built-in address for them.
constexpr std::pair<ServerSettingType, std::string_view> kLawPages[] = {
    {ServerSettingType::PaymentLaw, "payment"},
    {ServerSettingType::TransactionLaw, "transactions"},
};

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

int QueryLanguage(const HttpRequest& request) {
  const auto language = request.query.find("language_id");
  return language == request.query.end() ? 0 : ParseInt(language->second).value_or(0);
}

HttpReply ServePage(World& world, std::string_view name, LanguageId language) {
  for (const WebPageRow& row : world.Table<WebPageRow>(language, "web_pages")) {
    if (row.name != name) continue;
    return {kOk, fmt::format("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{}"
                             "</title></head>\n<body>\n{}\n</body></html>\n",
                             EscapeHtml(row.title), row.body)};
  }
  return {kNotFound};
}

void FillLawPages(Call& call, Response::ServerSetting& record) {
  using Setting = Response::ServerSetting::List;
  for (const auto& [type, page] : kLawPages) {
    RowFor(record.list, &Setting::id, ToInt(type)).text_value = WebPageAddress(call, page);
  }
}
REGISTER(RecordSource, Supply<FillLawPages>())

}  // namespace

std::string WebPageAddress(Call& call, std::string_view page) {
  return fmt::format("{}/{}{}?language_id={}", call.origin, kWebFolder, page,
                     ToInt(call.language()));
}

HttpReply ServeWebPage(World& world, const HttpRequest& request) {
  const std::string_view name = std::string_view(request.path).substr(kWebFolder.size());
  return ServePage(world, name, ToLanguage(QueryLanguage(request)));
}

// Only the documents named above are served: the file name never becomes a path.
HttpReply ServeDocument(World& world, const HttpRequest& request) {
  const auto file = request.query.find("f");
  if (file == request.query.end()) return {kNotFound};
  for (const Document& document : kDocuments) {
    if (document.file == file->second) return ServePage(world, document.page, document.language);
  }
  return {kNotFound};
}

}  // namespace devserver
