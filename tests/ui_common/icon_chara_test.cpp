/*
 * Checks which of a mark's four slots shows a face after each call that sets it, and whether the
 * face changes when it should. A face may come some frames after the call, so tests wait for a
 * slot to show, while the hiding of a whole mark is checked at once.
 */
#include "ui_common/icons/icon_chara.h"

#include <gmock/gmock.h>

#include "tests/support/game_test.h"

namespace {

using TAVRO::IconChara;
using TAVRO::Network::CollectionType;

class IconCharaTest : public GameTest {
 protected:
  IconCharaTest() {
    Stage();
    LogIn();
  }

  // Renamed so that several marks made from the same prefab can be told apart.
  Ref<IconChara> Mark(std::string_view name) {
    const Ref<IconChara> mark = Show<IconChara>("Icons/IconChara");
    mark->gameObject()->name = std::string(name);
    return mark;
  }
  static Ref<RawImage> Slot(const Ref<IconChara>& mark, std::string_view slot) {
    return mark->transform()->Find(slot)->GetComponent<RawImage>();
  }
  // An active slot without a texture does not count, so waiting on this lasts until the face is
  // there.
  static bool Shows(const Ref<IconChara>& mark, std::string_view slot) {
    const Ref<RawImage> image = Slot(mark, slot);
    return image->gameObject()->activeInHierarchy() && image->texture;
  }
  void WaitFor(const Ref<IconChara>& mark, std::string_view slot) {
    driver.WaitUntil([&] { return Shows(mark, slot); }, std::string(slot));
  }
};

TEST_F(IconCharaTest, EachKindShowsTheCharactersFaceOnItsOwnSlot) {
  const struct {
    CollectionType type;
    int charaId;
    const char* slot;
  } cases[] = {{CollectionType::Phone, 1, "PhoneIcon"},
               {CollectionType::Chat, 2, "ChatIcon"},
               {CollectionType::Voice, 3, "VoiceIcon"},
               {CollectionType::Still, 15, "StillIcon"}};
  std::vector<Ref<IconChara>> marks;
  for (const auto& [type, charaId, slot] : cases) {
    const Ref<IconChara> mark = Mark(slot);
    // Marks stand 120 apart, at -300, -180, -60 and 60, which leaves 180 for the group mark below.
    mark->transform()->SetLocalPosition({-300.0f + 120.0f * marks.size(), 0, 0});
    mark->SetChara(type, charaId);
    WaitFor(mark, slot);
    for (const char* other : {"PhoneIcon", "ChatIcon", "VoiceIcon", "StillIcon"})
      EXPECT_EQ(Shows(mark, other), other == std::string_view(slot)) << slot << " " << other;
    marks.push_back(mark);
  }
  // Characters 1 and 2 must not end up with the same face.
  EXPECT_NE(Slot(marks[0], "PhoneIcon")->texture, Slot(marks[1], "ChatIcon")->texture);
  const Ref<IconChara> group = Mark("Group");
  group->transform()->SetLocalPosition({180, 0, 0});
  group->SetGroupChat();
  WaitFor(group, "ChatIcon");
  Shot("icon_chara_marks");
}

TEST_F(IconCharaTest, OthersGetTheGeneralFaceAndKindsWithoutASlotHideTheMark) {
  const Ref<IconChara> mark = Mark("Mark");
  mark->SetChara(CollectionType::Voice, 1);
  WaitFor(mark, "VoiceIcon");
  const Ref<Texture> ownFace = Slot(mark, "VoiceIcon")->texture;

  mark->SetChara(CollectionType::Voice, 0);  // Nothing at all.
  // Leaves time for a late change to show; character 0 must keep the face already there.
  driver.Frames(10);
  EXPECT_TRUE(Shows(mark, "VoiceIcon"));

  mark->SetChara(CollectionType::Voice, 13);  // The masked figure is no main or sub character.
  // The slot already shows the old face, so showing alone proves nothing; the texture must differ
  // too.
  driver.WaitUntil(
      [&] { return Shows(mark, "VoiceIcon") && Slot(mark, "VoiceIcon")->texture != ownFace; },
      "the other face");

  mark->SetChara(CollectionType::Costume, 1);
  EXPECT_FALSE(mark->gameObject()->activeSelf());
  // Hiding is not final: a kind with a slot switches the same mark on again.
  mark->SetChara(CollectionType::Phone, 13);
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  mark->SetOther(CollectionType::Bgm);
  EXPECT_FALSE(mark->gameObject()->activeSelf());
}

}  // namespace
