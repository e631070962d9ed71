#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Shop::UI {

/// One row of a set's received goods: the item's name, marked paid or free for currencies, and
/// how many came.
class ItemBarGetUI : public UIBase {
 public:
  void Init(int itemId, int count);
  /// A costume, call or other collection item: its name only.
  void InitForCollection(int collectionId);

 private:
  OptionalRef<Text> nameText;
  OptionalRef<Text> numText;
  FIELDS(ItemBarGetUI, nameText, numText)
};

}  // namespace TAVRO::Shop::UI
