#pragma once

#include <string>
#include <string_view>

#include "net/enums/home.h"

namespace TAVRO::Home {

/// Names the pictures of the app icons.
class AppIconPaths {
 public:
  enum class TexType {
    TEX_SHOP,
    TEX_CHAT,
    TEX_CARD,
    TEX_CARDSTORY,
    TEX_GACHA,
    TEX_JOBS,
    TEX_MAIL,
    TEX_VESTAIRE,
    TEX_PHONE,
    TEX_QUEST,
    TEX_TODO,
    TEX_EVENT,
    TEX_SALEEVENT,
    TEX_WANDERLING,
    TEX_REPRODUCTIONGACHA,
    TEX_UMBRACAST,
    TEX_WEEKQUEST,
    TEX_ROOMDATE,
    TEX_GLINTLY,
    TEX_SNS,
    INVALID,
  };

  /// INVALID for an app without a picture of its own.
  static TexType HomeIconToTexType(Network::HomeIcon homeIcon);
  /// `code` completes the name of an event's or a sale's picture. Empty for INVALID.
  static std::string GetTexPath(TexType texType, std::string_view code);
};

}  // namespace TAVRO::Home
