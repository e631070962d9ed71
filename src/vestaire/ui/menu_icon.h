#pragma once

#include <string>

#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/master/master_collection.h"
#include "net/records/collection.h"

namespace TAVRO::SceneVestaire::UI::DressupMenu {

/// The name of an item, shown over its icon while the icon is held.
class TextBox : public UIBase {
 public:
  void SetText(std::string text) { UIBase::SetText(textItemName, std::move(text)); }

 private:
  OptionalRef<Text> textItemName;
  FIELDS(TextBox, textItemName)
};

/// Makes the name labels, under its root.
class TextBoxCreater : public UIBase {
 public:
  static Ref<TextBoxCreater> Instance();
  /// Null without a template or root.
  Ref<TextBox> CreateTextBox(Vec3 world_pos, std::string text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<TextBox> textBoxTemplate;
  OptionalRef<Transform> root;
  FIELDS(TextBoxCreater, textBoxTemplate, root)
};

/// One item of the dress-up menu: locked or owned, new or seen, selected or not. A tap applies an
/// owned item or opens the how-to-get routes of a locked one; a hold shows its name and applies
/// nothing.
class BaseMenuIcon : public UIBase {
 public:
  using Item = Network::Response::DressupItem;
  using Collection = Shared<Network::Response::MasterCollection::List>;
  static constexpr float kLongPressSeconds = 0.3f;

  /// `id`, `is_get`, `is_set` and `is_view` of the row; voices have no `is_set`.
  void Initialize(Shared<Item> row);
  void IsSelect(bool bSelect, bool buttonSetting);
  bool IsSelected() const { return isSelect; }
  void SetIsNew(bool bNew);
  bool IsNew() const { return isNew; }
  virtual void SetIsUnLocked(bool unlocked);
  bool IsUnLocked() const { return isUnLocked; }
  Ref<Transform> Rect() const { return transform(); }
  int Id() const { return row ? row->id : 0; }
  /// The master row of the item; null without one.
  Collection GetCollection() const;
  /// Marks an owned, unseen item seen, here and on the server.
  void ViewCollection();
  /// The tap becomes the item's own: it applies an owned item, or opens the routes of a locked one.
  void SetPressAction();

  Action<> buttonPressAction;
  Action<> buttonLongPressAction;
  Action<> buttonPressEndedAction;
  /// Told the selection each time it is set.
  Action<bool> OnChangedSelect;

 protected:
  void Awake() override;
  /// Applies the owned item.
  virtual void Apply() = 0;
  virtual Network::CollectionType Kind() const = 0;
  /// The character whose routes a locked item's dialog shows; 0 for none.
  virtual int HowToGetCharacter() const { return 0; }
  virtual bool HasNameLabel() const { return true; }
  /// Music shows its choice as a pressed button.
  virtual bool SelectsButton() const { return false; }
  virtual void LoadTexture() {}
  void ButtonText(std::string text) { SetText(buttonText, std::move(text)); }
  /// The child of that name, or none.
  Ref<GameObject> ChildObject(std::string_view name) const;
  /// `outline` is found by the name "Outline" and shown exactly while the icon is selected.
  void ShowOutlineWhileSelected(OptionalRef<GameObject>& outline);
  /// A picture arrived: the default one goes.
  void ShowPicture(const Ref<RawImage>& image, const Ref<Texture>& texture);

  Shared<Item> row;
  OptionalRef<RawImage> iconImage;
  OptionalRef<GameObject> iconDefault;

 private:
  void OnPress();
  void OnLongPress();
  void OnPressEnded();
  /// What a tap does: applies an owned item, or opens the routes of a locked one.
  void Press();
  void ShowNameLabel();
  void RemoveNameLabel();
  Step EnablePressNextFrame();

  OptionalRef<ButtonExtention> iconButton;
  OptionalRef<engine::Animator> animationButton;
  OptionalRef<GameObject> iconSelect;
  OptionalRef<GameObject> iconLock;
  OptionalRef<GameObject> iconNew;
  OptionalRef<Text> buttonText;
  OptionalRef<TextBox> textBox;
  bool isSelect = false;
  bool isUnLocked = false;
  bool isNew = false;
  FIELDS(BaseMenuIcon, iconButton, animationButton, iconSelect, iconLock, iconNew, buttonText,
         iconImage, iconDefault)
};

class DressupMenuIcon : public BaseMenuIcon {
 public:
  void SetIsUnLocked(bool unlocked) override;

 protected:
  void Awake() override;
  void Apply() override;
  Network::CollectionType Kind() const override { return Network::CollectionType::Costume; }
  int HowToGetCharacter() const override;
  void LoadTexture() override;

 private:
  OptionalRef<GameObject> iconOutline;
  OptionalRef<GameObject> iconLockCostume;
  FIELDS(DressupMenuIcon, iconOutline, iconLockCostume)
};

/// The home images, stills and movie stills: a picture framed while it is chosen.
class PictureMenuIcon : public BaseMenuIcon {
 protected:
  void Awake() override;

 private:
  OptionalRef<GameObject> baseOutline;
  FIELDS(PictureMenuIcon, baseOutline)
};

class BackGroundMenuIcon : public PictureMenuIcon {
 protected:
  void Apply() override;
  Network::CollectionType Kind() const override { return Network::CollectionType::Image; }
  void LoadTexture() override;

 private:
  OptionalRef<GameObject> goMarkMovie;
  FIELDS(BackGroundMenuIcon, goMarkMovie)
};

class BgmMenuIcon : public BaseMenuIcon {
 protected:
  void Apply() override;
  Network::CollectionType Kind() const override { return Network::CollectionType::Bgm; }
  bool HasNameLabel() const override { return false; }
  bool SelectsButton() const override { return true; }
  void LoadTexture() override;
};

/// A line is only heard: it is never selected.
class VoiceMenuIcon : public BgmMenuIcon {
 protected:
  void Apply() override;
  Network::CollectionType Kind() const override { return Network::CollectionType::Voice; }
  bool SelectsButton() const override { return false; }
};

class StillMenuIcon : public PictureMenuIcon {
 protected:
  void Apply() override;
  Network::CollectionType Kind() const override { return Network::CollectionType::Still; }
  void LoadTexture() override;
};

class MovieStillIcon : public PictureMenuIcon {
 protected:
  void Apply() override;
  Network::CollectionType Kind() const override { return Network::CollectionType::MovieStill; }
  int HowToGetCharacter() const override;
  void LoadTexture() override;
};

}  // namespace TAVRO::SceneVestaire::UI::DressupMenu
