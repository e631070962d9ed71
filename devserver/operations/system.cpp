/*
 * Answers the requests a client makes around play itself: where to call, whether a text is
 * acceptable and whether the open test still runs. The addresses and the test status are open to
 * Access::Anyone, and neither handler uses a player. Requests that need no work of their own go
 * through ServeRecords, while the settings and the border hour are supplied as records.
 */
#include "net/api/system.h"

#include <cstdlib>

#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "devserver/server.h"

namespace devserver {
namespace {

void GetUrl(CallOf<Api::SystemGetUrl>& call) {
  const auto add = [&](UrlId id, std::string_view folder) {
    call.reply.url->list.Add(
        MakeShared<Response::Url::List>({ToInt(id), fmt::format("{}/{}", call.origin, folder)}));
  };
  add(UrlId::Api, Server::kApiFolder);
  add(UrlId::Asset, Server::kContentFolder);
  // The same folder as UrlId::Api, so both ids lead to one address.
  add(UrlId::CdnApi, Server::kApiFolder);
  call.reply.cdn->cdn_version = call.world.version;
}
REGISTER(Operation, Serve<GetUrl>(Access::Anyone))

void CheckWord(CallOf<Api::SystemNgWordCheck>& call) {
  call.reply.ng_check->is_ok = IsAcceptableText(call.body.word, call.body.is_address_check != 0);
}
REGISTER(Operation, Serve<CheckWord>())

// The tutorial step is taken from the head of every body, and logs are not kept.
REGISTER(Operation, ServeRecords<Api::SystemStepTutorial>())
REGISTER(Operation, ServeRecords<Api::SystemPostLog>())
REGISTER(Operation, ServeRecords<Api::TestPostLog>())
// TAVRO_OPEN_TEST_OVER=1 ends the open test, as its period's end would: every client that asks
// is told so.
void GetOpenTestStatus(CallOf<Api::TestGetStatus>&) {
  const char* over = std::getenv("TAVRO_OPEN_TEST_OVER");
  // Unset, empty and exactly "0" leave the test open; other text, even "false", ends it. The null
  // test comes first because a string_view cannot be built from null.
  if (over && *over && std::string_view(over) != "0")
    throw Refusal("the open test has ended", AppStatus::Maintenance);
}
REGISTER(Operation, Serve<GetOpenTestStatus>(Access::Anyone))

void FillSettings(Call& call, Response::ServerSetting& record) {
  using Setting = Response::ServerSetting::List;
  for (const Setting& setting : call.Table<Setting>("server_setting")) {
    RowFor(record.list, &Setting::id, setting.id) = setting;
  }
  // Written after the table's rows, so the constant wins over a recovery time in the table.
  RowFor(record.list, &Setting::id, ToInt(ServerSettingType::ApRecoverySec)).value =
      kApRecoverySeconds;
}
REGISTER(RecordSource, Supply<FillSettings>())

void FillBorderTime(Call&, Response::BorderTime& record) { record.border_h = kBorderHour; }
REGISTER(RecordSource, Supply<FillBorderTime>())

}  // namespace
}  // namespace devserver
