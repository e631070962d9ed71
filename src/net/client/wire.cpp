/*
 * Turns requests into enciphered bodies and enciphered replies back into records. Both coroutines
 * hand the heavy work to InBackground along with everything it needs, and touch the request itself
 * only outside that work. Failures end here: they are logged and come back as an empty Body or a
 * Reading, not as an exception from the worker's cryptography or parsing.
 */
#include "net/client/wire.h"

#include <mutex>

#include "core/crypt/triple_des.h"
#include "engine/reflect/json.h"
#include "engine/step/background.h"
#include "net/network_manager.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Network::Wire {
namespace {

struct Decoded {
  std::string bytes;
  Shared<Api::ApiResponseBase> record;
  std::optional<std::string> error;
  bool isUnfit = false;
};

/// Replies are parsed one at a time, the master data's among them; deciphering runs beside.
std::mutex& ParseLock() {
  static std::mutex lock;
  return lock;
}

Decoded Decode(std::string bytes, const std::string& passphrase, Api::Base::ReplyReader read) {
  // The bytes move in first, so they are still there to return when deciphering or parsing throws.
  Decoded decoded{std::move(bytes)};
  try {
    const std::string json = Crypt::TripleDES::Decrypt(passphrase, decoded.bytes);
    const std::lock_guard lock(ParseLock());
    decoded.record = read(json);
  } catch (const engine::JsonSyntaxError& error) {
    decoded.error = error.what();
  } catch (const engine::JsonError& error) {
    decoded.error = error.what();
    // Only this handler sets isUnfit. A syntax error or a failed decipher leaves it false, which
    // ReadReply turns into Damaged.
    decoded.isUnfit = true;
  } catch (const std::exception& error) {
    decoded.error = error.what();
  }
  return decoded;
}

void ReportFailure(std::string_view worker, const std::string& error) {
  Util::Ad::Event::Manager::CrashlyticsLog(fmt::format("[NetworkManager.{}] Error", worker));
  Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(error));
}

}  // namespace

StepOf<Body> CreatePostData(Ref<Api::Base> api) {
  try {
    // Cleared before PostWriter is called, so that the writer is not made from a post with an old
    // sum in it.
    api->Post().check_sum.clear();
    co_return co_await InBackground(
        [write = api->PostWriter(), passphrase = NetworkManager::ApiTripleDesKey()] {
          Body body{write()};
          body.data = Crypt::TripleDES::Encrypt(passphrase, body.postJson);
          return body;
        });
  } catch (const std::exception& error) {
    ReportFailure("CreatePostThread", error.what());
  }
  co_return Body{};
}

StepOf<Reading> ReadReply(Ref<Api::Base> api, std::string bytes) {
  // The captures are evaluated here, before the work starts, so the worker holds no reference to
  // api. The lambda is mutable because it moves its bytes on.
  Decoded decoded = co_await InBackground(
      [bytes = std::move(bytes), passphrase = NetworkManager::ApiTripleDesKey(),
       read = api->Reader()]() mutable { return Decode(std::move(bytes), passphrase, read); });
  if (decoded.error) ReportFailure("CreateResponseThread", *decoded.error);
  if (!decoded.error) api->SetResponse(decoded.record);
  // isUnfit is tested before error because an unfit reply has both set; the other way round it
  // would come out as Damaged.
  const Reading reading = decoded.isUnfit  ? Reading::Unfit
                          : decoded.error  ? Reading::Damaged
                          : decoded.record ? Reading::Record
                                           : Reading::NoRecord;
  // These are the bytes as received, still enciphered.
  if (reading != Reading::NoRecord) api->RawDatas = std::move(decoded.bytes);
  co_return reading;
}

}  // namespace TAVRO::Network::Wire
