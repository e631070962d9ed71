#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace TAVRO::SceneUmbracast {

/// The text laid almost invisibly over a playing movie, by which a recording names the account
/// and the minute it was made: the account's auth code enciphered under the passphrase and put in
/// Base64, then the local time as "yyyyMMddHHmm".
std::string WatermarkText(const std::string& authCode, const std::string& passphrase,
                          engine::DateTime localTime);

}  // namespace TAVRO::SceneUmbracast
