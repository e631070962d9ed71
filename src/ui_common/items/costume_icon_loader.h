#pragma once

#include <string>
#include <string_view>

#include "core/ui/ui_base.h"
#include "net/master/master_collection.h"

namespace TAVRO::SceneVestaire::UI {

/// The icons of the costumes, as server pictures "Vestaire/Costume/ch001/icon_costume_ch<code>".
class CostumeIconLoader {
 public:
  /// The character's folder; the costume's code follows it directly.
  static constexpr std::string_view FilePathFormat = "Vestaire/Costume/ch{0:000}/icon_costume_ch";

  /// Nothing for no collection; `loaded` gets null when the picture cannot be had.
  static void Load(const Shared<Network::Response::MasterCollection::List>& collection, int charaId,
                   Action<Ref<Texture>> loaded, std::string tag = "");
  static std::string PathOf(int charaId, const std::string& collectionCode);
};

}  // namespace TAVRO::SceneVestaire::UI

// A namespace, not a class: the shop's own helpers share it.
namespace TAVRO::Shop::Utility {

/// The picture of a costume or music reward: `imageDefault` shows until it is there.
void LoadCostumeImage(int collectionId, Ref<RawImage> image, Ref<GameObject> imageDefault);
/// The background picture of an image or still collection on `WallStillImage`, then `WallStill`
/// shown and the placeholder hidden. It runs on the shop's persistent host, so it ends even when
/// the caller is gone first, and no later than the shop.
void loadStill(const Network::Response::MasterCollection::List& collectionMaster,
               Ref<RawImage> WallStillImage, Ref<GameObject> WallStill,
               Ref<GameObject> itemIconImageDefaultObj);

}  // namespace TAVRO::Shop::Utility
