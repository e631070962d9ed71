/*
 * Checks that the shadows of moving notes stand in a layer drawn before the notes, follow their
 * notes' place and visibility, and join into shared draws. The fixture fills both lanes from a
 * chart and moves the clock by hand until every note is moving; the tests then look at the
 * transforms or count the batches on screen.
 */
#include <gtest/gtest.h>

#include "tests/rhythm_game/notes_field.h"
#include "tests/support/screen_passes.h"

namespace rhythm_test {
namespace {

using TAVRO::RhythmGame::Notes::NotesObject;

constexpr auto kShadowedNote = NotesType::SizeSNotesMoveStraight;
/// Where the fixture's shadow stands below its note.
constexpr Vec3 kShadowOffset{0, -50, 0};

class NoteShadowsTest : public NotesFieldTest {
 protected:
  /// `count` notes on each lane, 50 ms apart, with the clock run until all are on their way.
  void FillLanes(int count) {
    std::vector<ChartRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back({2000 + 50 * i, kShadowedNote, kShadowedNote});
    Load(rows);
    // Six notes end at 2250 ms, and the last sets out 1.25 s earlier, at 1.0 s. This step reaches
    // 1.05 s and the next 1.15 s. The first note is due at 2 s, so a count of 23 or more would
    // bring notes to the hit point.
    manager->UpdateTime(0.75f + 0.05f * static_cast<float>(count));
    manager->UpdateTime(0.1f);
  }
  size_t ScreenBatches() {
    return SumOverScreenPasses([](const Pass& pass) { return pass.batches.size(); });
  }
};

TEST_F(NoteShadowsTest, ShadowsStandUnderTheirNotesFromALayerDrawnBeforeThem) {
  FillLanes(6);
  ASSERT_EQ(manager->NotesList().size(), 12u);
  for (const Ref<NotesObject>& note : manager->NotesList()) {
    ASSERT_TRUE(note->isMoving());
    const Ref<Transform> shadow = note->Shadow();
    const Ref<Transform> layer = shadow->parent();
    EXPECT_EQ(layer->parent(), note->transform()->parent()) << "beside the note";
    EXPECT_LT(layer->GetSiblingIndex(), note->transform()->GetSiblingIndex()) << "drawn first";
    // As the note's child the shadow would stand on the ground below its path's start.
    const float ground = kShadowOffset.y - note->transform()->parent()->localPosition().y;
    // With a parent at height 150, the shadow is looked for at -50 - 150 = -200 from the note.
    const Vec3 expected = note->transform()->TransformPoint({0, ground, 0});
    EXPECT_NEAR(shadow->position().x, expected.x, 0.01f);
    EXPECT_NEAR(shadow->position().y, expected.y, 0.01f);
    EXPECT_TRUE(shadow->gameObject()->activeInHierarchy());
  }
  const Ref<NotesObject> first = Note(0);
  first->gameObject()->SetActive(false);
  EXPECT_FALSE(first->Shadow()->gameObject()->activeSelf()) << "hides with its note";
  first->gameObject()->SetActive(true);
  EXPECT_TRUE(first->Shadow()->gameObject()->activeSelf()) << "shows again with it";
}

// Six notes and then 24 are drawn, and the batch counts must be equal. Each fill needs a frame of
// its own before counting.
TEST_F(NoteShadowsTest, MoreNotesOnTheLanesCostNoMoreDraws) {
  FillLanes(3);
  driver.Frames(1);
  const size_t few = ScreenBatches();
  FillLanes(12);
  driver.Frames(1);
  ASSERT_EQ(manager->NotesList().size(), 24u);
  EXPECT_EQ(ScreenBatches(), few)
      << "each lane's shadows join into one draw, its notes into another";
}

}  // namespace
}  // namespace rhythm_test
