#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Card {

/// Puts card art into images: the small icon from the built-in pictures, the medium and "LS"
/// pictures from the card's bundle "card/<code>". Loads started here run on the loader's own host,
/// so they outlive the widget that asked; a result for a destroyed image is dropped.
class CardLoader : public BehaviourSingleton<CardLoader> {
 public:
  /// The built-in small icon; every art number shows art 0.
  static std::string SmallIconPath(std::string_view code);
  /// "Card_M_<code>_<imageId>" and the like.
  static std::string AssetName(std::string_view kind, std::string_view code, int imageId);

  /// `imageId` and `tagName` are accepted for the callers' sake: built-in icons have one art and
  /// no tag.
  static void LoadCardSTexture(std::string code, int imageId, Ref<RawImage> rawImage,
                               Action<> iconLoaded = nullptr, Ref<GameObject> rawImageDefault = {},
                               std::string tagName = {});
  static void LoadCardSTextureWithCallback(std::string code, int imageId,
                                           Action<Ref<Texture>> onFinished,
                                           Action<> iconLoaded = nullptr, std::string tagName = {});
  static void LoadCardMTexture(std::string code, int imageId, Ref<RawImage> rawImage,
                               Ref<GameObject> rawImageDefault = {});
  /// Not started: the caller runs it on a host of its choice.
  static Step LoadCardLS(std::string code, int imageId, Ref<RawImage> rawImage,
                         Ref<GameObject> rawImageDefault = {});
  static Step LoadCardLSWithCallback(std::string code, int imageId,
                                     Action<Ref<Texture>> onFinished);
  /// By collection entry: the card it refers to, character first, then memory.
  static void LoadCardS(int collectionId, int imageId, Ref<RawImage> image);
  /// The large art of the card of a collection entry.
  static void LoadCardL(int collectionId, int imageId, Ref<RawImage> image);
  /// Drops a queued download of the card's bundle; one already running goes on.
  static void Cancel(int cardId);

  /// The master code of a character card, else of a memory card; empty for neither.
  static std::string CodeOf(int cardId);

  /// True from the start of any picture load to the end of any: one flag, not a count.
  static bool& isloading();

 private:
  static Step SmallStep(std::string code, Ref<RawImage> rawImage, Ref<GameObject> rawImageDefault,
                        Action<Ref<Texture>> onFinished, Action<> iconLoaded);
  static Step BundleStep(std::string kind, std::string code, int imageId, Ref<RawImage> rawImage,
                         Ref<GameObject> rawImageDefault, Action<Ref<Texture>> onFinished,
                         bool forImage);
};

}  // namespace TAVRO::Common::Card
