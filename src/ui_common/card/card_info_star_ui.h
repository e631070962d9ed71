#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneContacts {

/// One rank star: the template's unlit picture, with a lit picture over it.
class CardInfoStarUI : public UIBase {
 public:
  NESTED_ENUM(starSize, s = 0, normal = 1)

  /// With `isChangeStar` the lit picture takes the size asked for, and the top-rank look.
  void Init(bool isOn, bool isChangeStar = false, bool isMaxRank = false,
            starSize starOnSize = starSize::s);
  /// "Contacts/icon_star/Rank_S_On_Max" and the like.
  static std::string OnSpritePath(starSize size, bool isMaxRank);

  bool IsOn() const;

 private:
  OptionalRef<Image> star_on;
  FIELDS(CardInfoStarUI, star_on)
};

}  // namespace TAVRO::SceneContacts
