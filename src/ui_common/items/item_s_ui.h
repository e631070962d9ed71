#pragma once

#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "data/items/item_data_manager.h"
#include "engine/anim/animation.h"
#include "net/master/master_collection.h"
#include "ui_common/icons/icon_chara.h"

namespace TAVRO::Common::Item {

/// The small item icon of reward lists, shops and results: picture, name, counts, and a tap that
/// opens the item's details.
class ItemSUI : public UIBase {
 public:
  using ItemData = Shared<Data::ItemData>;

  /// `bReuse` is accepted for the callers' sake: an item's own picture is always applied.
  void Init(int itemId, int getCount = -1, int haveCount = -1, int maxCount = -1,
            bool shortageIsRed = false, bool isBoost = false, int setVisibleLimit = -1,
            std::string tagName = "", bool bReuse = false);
  void Init(ItemData _itemData, int getCount = -1, int haveCount = -1, int maxCount = -1,
            bool shortageIsRed = false, bool isBoost = false, Action<> iconLoadedAction = nullptr,
            int setVisibleLimit = -1, std::string tagName = "", bool bReuse = false);
  /// The form for what is not in the store, such as a lineup's reward.
  void InitGeneral(int itemType, std::string name, std::string iconPath, int getCount = -1,
                   int haveCount = -1, int maxCount = -1, bool shortageIsRed = false,
                   bool isNoctaCard = false, bool isBoost = false,
                   Action<> iconLoadedAction = nullptr, int setVisibleLimit = -1,
                   std::string tagName = "", bool bReuse = false);
  /// A collection reward: its kind's picture with the marks of its kind (the character of a call,
  /// chat, voice or still, the costume, the wall picture, the player icon or the frame). The
  /// widget hides itself for a collection it does not know or cannot show.
  void InitCollection(int collectionId);
  /// The stand-in picture of the template, for an item id alone.
  void Initialize(int itemId);
  /// Counts are capped at `setVisibleLimit`, or by default at 9999 for AP and 99999999 else.
  void UpdateParam(int itemType, int getCount = -1, int haveCount = -1, int maxCount = -1,
                   bool shortageIsRed = false, bool isNoctaCard = false, int setVisibleLimit = -1);
  /// With `bReuse`, a picture that arrives after another path was asked for is dropped.
  void LoadImage(std::string iconPath, Action<> loadedAction = nullptr, std::string tagName = "",
                 bool bReuse = false);
  void SetName(std::string name) { SetText(nameText, std::move(name)); }
  void SetGetCount(int count, bool isNoctaCard);
  void SetHaveCount(int haveCount, int maxCount, bool shortageIsRed);
  void SetHaveCount(int haveCount);
  /// Opens the details of the item shown, and waits until they close.
  Step ViewItemInfo();
  void SetImageByTexture(const Ref<Texture>& texture);
  /// Seconds a press must last to count as long.
  void ButtonLongPressTime(float seconds);
  void EnableNameText(bool enable) { SetActive(nameText, enable); }
  /// The sparkles of a rare reward, small and large.
  void ActiveParticle_S(bool active) { SetActive(particle_S, active); }
  void ActiveParticle_L(bool active) { SetActive(particle_L, active); }
  /// The tile and its placement, for callers that tint or move the icon.
  Ref<Image> BaseImage() const { return baseImage; }
  Ref<Transform> RectBase() const { return rectBase; }

  /// Run when a press starts, and when it has lasted long; none by default.
  Action<> ButtonPressInitAction;
  Action<> ButtonLongPressAction;

  bool IsEnableViewItemInfo = true;
  Action<> OnOpenViewItemInfoAction;
  Action<> OnCloseViewItemInfoAction;

 protected:
  void Awake() override;

 private:
  /// The picture of a picture or still collection, from its wall bundle; `wall` shows with it.
  static Step LoadWallStill(Ref<RawImage> wallImage, Ref<GameObject> wall,
                            std::string collectionCode);

  OptionalRef<Image> baseImage;
  OptionalRef<Transform> rectBase;
  OptionalRef<ButtonExtention> button;
  OptionalRef<RawImage> image;
  OptionalRef<GameObject> imageIconDefaultObj;
  OptionalRef<Text> nameText;
  OptionalRef<GameObject> numHaveObj;
  OptionalRef<Text> numHaveText;
  OptionalRef<Text> numGetText;
  OptionalRef<Animation> animNumGet;
  OptionalRef<GameObject> particle_S;
  OptionalRef<GameObject> particle_L;
  OptionalRef<IconChara> iconChara;
  OptionalRef<RawImage> WallStillImage;
  OptionalRef<GameObject> WallStill;
  OptionalRef<GameObject> goMarkMovie;
  OptionalRef<GameObject> CostumePrefab;
  OptionalRef<Button> buttonIconUser;
  OptionalRef<RawImage> imageIconUser;
  OptionalRef<Texture> testItemTexture;
  Color shortageColor = Color::FromBytes(0xE5, 0x48, 0x4D);
  ItemData itemData;
  Shared<Network::Response::MasterCollection::List> collectionData;
  std::string cachedIconPath;
  int currentItemID = 0;
  FIELDS(ItemSUI, baseImage, rectBase, particle_S, particle_L, button, image, imageIconDefaultObj,
         nameText, numHaveObj, numHaveText, numGetText, animNumGet, iconChara, WallStillImage,
         WallStill, goMarkMovie, CostumePrefab, buttonIconUser, imageIconUser, testItemTexture,
         shortageColor, OnOpenViewItemInfoAction, OnCloseViewItemInfoAction, IsEnableViewItemInfo)
};

}  // namespace TAVRO::Common::Item
