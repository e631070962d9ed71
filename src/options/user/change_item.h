#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/account.h"

namespace TAVRO::Option {

/// A cell of the icon or frame list: on while it is the one chosen, with a new mark and its
/// picture, which is shown only if it arrives for the id the cell still holds.
class ChangeItemBase : public UIBase {
 public:
  using Row = Network::Response::IconRow;

  void Init(Shared<Row> row, int currentCollectionId);
  /// Switches the cell on or off, telling its listener when that changes.
  void Set(bool flag);
  void SetNew(bool flag) { SetActive(goMarkNew, flag); }
  /// Whether the cell takes touches.
  void SetInteractable(bool value);
  int CollectionId() const { return collectionId; }

  /// Told when the cell is switched on.
  Action<Shared<Row>> OnChange;

 protected:
  void Awake() override;
  void OnDisable() override;
  virtual void LoadIcon(int id) = 0;
  virtual void CancelLoad(int id) = 0;
  /// Marks of an owned or a missing row.
  virtual void ShowOwnership(const Row& row) = 0;

  OptionalRef<Toggle> toggle;
  OptionalRef<GameObject> goMarkNew;
  FIELDS(ChangeItemBase, toggle, goMarkNew)

 private:
  void OnToggle(bool on);

  int collectionId = 0;
  Shared<Row> shown;
  std::vector<Weak<Graphic>> graphics;  // Those that took touches at creation.
};

}  // namespace TAVRO::Option

namespace TAVRO::Option::Modal {

/// A player icon of the list; one the player lacks shows so.
class IconChangeItem : public ChangeItemBase {
 protected:
  void LoadIcon(int id) override;
  void CancelLoad(int id) override;
  void ShowOwnership(const Row& row) override;

 private:
  OptionalRef<RawImage> imageIcon;
  OptionalRef<GameObject> goUnacquired;
  FIELDS(IconChangeItem, imageIcon, goUnacquired)
};

}  // namespace TAVRO::Option::Modal

namespace TAVRO::Option::User {

/// An icon frame of the list; frame 80000 is wearing none.
class FrameChangeItem : public ChangeItemBase {
 public:
  static constexpr int kNoFrame = 80000;

 protected:
  void LoadIcon(int id) override;
  void CancelLoad(int id) override;
  void ShowOwnership(const Row& row) override;

 private:
  OptionalRef<GameObject> goDefault;
  OptionalRef<RawImage> imageFrame;
  OptionalRef<Text> textNone;
  OptionalRef<GameObject> goRareEffect;
  FIELDS(FrameChangeItem, goDefault, imageFrame, textNone, goRareEffect)
};

}  // namespace TAVRO::Option::User
