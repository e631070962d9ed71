#pragma once

#include "devserver/http/message.h"
#include "devserver/world.h"

namespace devserver {

/// The pages the game shows in its web view (terms, privacy, help, contact), under "web/":
/// "web/terms?language_id=1". They are sample/title/server/web_pages.tsv, in the asked language.
inline constexpr std::string_view kWebFolder = "web/";

HttpReply ServeWebPage(World& world, const HttpRequest& request);

/// The terms of use and the privacy policy, as the game asks for them when no other host publishes
/// them: "banner/store.php?f=Privacy_Policy_japan.txt&env=prd". Any other file is not found.
inline constexpr std::string_view kDocumentPath = "banner/store.php";
HttpReply ServeDocument(World& world, const HttpRequest& request);

struct Call;
/// The address of one of those pages, in the caller's language, as the client names this server.
std::string WebPageAddress(Call& call, std::string_view page);

}  // namespace devserver
