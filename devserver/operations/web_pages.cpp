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

/// Which server setting names each page, for the client's links.
constexpr std::pair<ServerSettingType, std::string_view> kSettingPages[] = {
    {ServerSettingType::TermsOfServiceURL, "terms"},
    {ServerSettingType::PrivacyPolicyURL, "privacy"},
    {ServerSettingType::ContactUsURL, "contact"},
    {ServerSettingType::FaqURL, "help"},
    {ServerSettingType::SupportURL, "support"},
    {ServerSettingType::Question, "questions"},
    {ServerSettingType::HowToPlay, "howtoplay"},
    {ServerSettingType::AboutApp, "about"},
    {ServerSettingType::Others, "others"},
    {ServerSettingType::Events, "events"},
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

void FillPageAddresses(Call& call, Response::ServerSetting& record) {
  using Setting = Response::ServerSetting::List;
  for (const auto& [type, page] : kSettingPages) {
    RowFor(record.list, &Setting::id, ToInt(type)).text_value = WebPageAddress(call, page);
  }
}
REGISTER(RecordSource, Supply<FillPageAddresses>())

}  // namespace

std::string WebPageAddress(Call& call, std::string_view page) {
  return fmt::format("{}/{}{}?language_id={}", call.origin, kWebFolder, page,
                     ToInt(call.language()));
}

HttpReply ServeWebPage(World& world, const HttpRequest& request) {
  const std::string_view name = std::string_view(request.path).substr(kWebFolder.size());
  const LanguageId language = ToLanguage(QueryLanguage(request));
  for (const WebPageRow& row : world.Table<WebPageRow>(language, "web_pages")) {
    if (row.name != name) continue;
    return {kOk, fmt::format("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{}"
                             "</title></head>\n<body>\n{}\n</body></html>\n",
                             EscapeHtml(row.title), row.body)};
  }
  return {kNotFound};
}

}  // namespace devserver
