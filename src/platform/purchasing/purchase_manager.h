// Stands in until the purchase service is built.
#pragma once

#include <string_view>

namespace TAVRO::Util::Purchasing {

class PurchaseManager {
 public:
  /// Whether `Products` has a product with metadata under this store-specific id.
  static bool HasProduct(std::string_view) { return false; }
};

}  // namespace TAVRO::Util::Purchasing
