#pragma once

#include <string>
#include <string_view>

namespace TAVRO::Util::Purchasing {

/// The hexadecimal HMAC-SHA256 of a receipt's purchase data under the setting store_signing_key,
/// with which the desktop store signs and the local server checks. Alone in its folder, because
/// the cipher library's headers clash with the game's names.
std::string SignPurchaseData(std::string_view purchaseData);

}  // namespace TAVRO::Util::Purchasing
