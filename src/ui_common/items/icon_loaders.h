#pragma once

#include <string>
#include <string_view>

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"
#include "net/enums/card.h"

namespace TAVRO {
class IconChara;
}

namespace TAVRO::Common {

/// The built-in picture of a collection reward's kind; empty for the kinds that show a picture of
/// their own.
std::string_view CollectionKindPicture(Network::CollectionType type);
/// Shows the little character mark of a call, chat, voice or still reward (the group face for a
/// chat of no single character); the mark of any other kind stays as it is.
void ShowCollectionChara(const Ref<IconChara>& icon, Network::CollectionType type, int charaId);
/// A home-image reward that is a moving background, which carries the movie mark.
bool IsMovingBackground(int collectionId);

/// The player icons of icon collections, from their bundles "usericon/<code>".
class UserIconLoader {
 public:
  NESTED_ENUM(IconType, Small = 0, Large = 1)
  static constexpr const char* baseFileName = "icon";

  /// The load step for a known code, not yet started. The callback gets null on a failure.
  static Step Load(IconType iconType, std::string iconCode, Action<Ref<Texture>> callback);
  /// Started on the scene manager's host; nothing at all for an unknown collection.
  static void Load(IconType iconType, int collectionId, Action<Ref<Texture>> callback);
  /// Fills a widget: the default shows until a picture arrives.
  static void Load(IconType iconType, int collectionId, Ref<RawImage> image,
                   Ref<GameObject> defaultObject, Action<> callback = nullptr);
  /// Drops a queued download of the collection's bundle; a running one goes on.
  static void Cancel(int collectionId);
  static std::string AssetName(IconType iconType);
  static std::string BundleName(const std::string& iconCode);
};

/// The icon frames of frame collections, from their bundles "usericon_frame/<code>".
class UserIconFrameLoader {
 public:
  NESTED_ENUM(IconType, Small = 0, Large = 1, Item = 2)
  static constexpr const char* baseFileName = "frame";

  static Step Load(IconType iconType, std::string iconCode, Action<Ref<Texture>> callback);
  static void Load(IconType iconType, int collectionId, Action<Ref<Texture>> callback);
  /// Also hides the image until a frame arrives.
  static void Load(IconType iconType, int collectionId, Ref<RawImage> image,
                   Ref<GameObject> defaultObject, Action<> callback = nullptr);
  static void Cancel(int collectionId);
  static std::string AssetName(IconType iconType);
  static std::string BundleName(const std::string& iconCode);
};

}  // namespace TAVRO::Common

namespace TAVRO::Relation {

/// The character icons of the bond displays, from the server's pictures.
class CharaIconLoader : public BehaviourSingleton<CharaIconLoader> {
 public:
  NESTED_ENUM(IconType, RelationInfo = 0, RelationLevel = 1, Invalid = 2, Little = 3)

  // The id fills "{0:000}": at least three digits, never cut.
  static constexpr std::string_view PathRelationResourceDirectory = "Touch/icon_chara/";
  static constexpr std::string_view PathFormatRelationInfoIcon = "icon_chara_m_ch{0:000}";
  static constexpr std::string_view PathFormatRelationLevelIcon = "icon_chara_m2_ch{0:000}";
  static constexpr std::string_view PathRelationResourceLittleIconDirectory = "LittleCharaIcon/";
  static constexpr std::string_view PathFormatRelationInfoLittleIcon =
      "icon_chara_little_ch{0:000}";

  static void LoadRelationInfoIcon(Ref<RawImage> image, int chara_id, Action<> callback = nullptr);
  static void LoadRelationLevelIcon(Ref<RawImage> image, int chara_id, Action<> callback = nullptr);
  static void LoadLittleIcon(Ref<RawImage> image, int chara_id, Action<> callback = nullptr);
  /// One flag for every load: it clears when any load ends.
  static bool IsLoading();
  /// "Touch/icon_chara/icon_chara_m_ch007" and the like; empty for Invalid.
  static std::string PathOf(IconType iconType, int chara_id);

 private:
  static void Start(IconType iconType, Ref<RawImage> image, int chara_id, Action<> callback);
  static Step LoadStep(IconType iconType, Ref<RawImage> image, int chara_id, Action<> callback);
};

}  // namespace TAVRO::Relation
