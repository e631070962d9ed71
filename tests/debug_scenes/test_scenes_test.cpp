// The small test scenes, each opened on its own: what each one shows or makes once it has run.
#include <gmock/gmock.h>

#include "content/movie/movie_player.h"
#include "core/ui/text/emoji_text.h"
#include "debug/scenes/movie_test_scene.h"
#include "debug/scenes/test_audio.h"
#include "debug/scenes/test_touch_collider_editor.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/video/video_player.h"
#include "tests/debug_scenes/developer_scenes_test.h"

namespace {

// The object is dereferenced at once, so it must already exist: call this after Open has returned,
// or wait for the object first.
template <class T>
Ref<T> Named(std::string_view name) {
  return GameObject::Find(name)->GetComponent<T>();
}

// `scene` serves as the scene to load, the root object whose Exit button shows that it is up, and
// the ending of both the picture's and the test's name. `expect` runs once Exit is on screen and
// gets the driver passed in, as the cases are defined outside the fixture.
struct SceneCase {
  const char* scene;
  std::function<void(Driver&)> expect;
};

class TestScenesTest : public DeveloperScenesTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(TestScenesTest, RunsAndShowsWhatItIsFor) {
  Open(GetParam().scene, std::string(GetParam().scene) + "/Exit");
  // A failed ASSERT inside the case returns from its lambda only, so the picture below is still
  // taken.
  GetParam().expect(driver);
  Shot(std::string("debug_") + GetParam().scene);
}

const SceneCase kScenes[] = {
    {"Test_UI",
     [](Driver& driver) {
       const Ref<RawImage> picture = Named<RawImage>("Picture");
       driver.WaitUntil([&] { return static_cast<bool>(picture->texture); }, "the content server's picture");
       EXPECT_THAT(Named<UI::EmojiText>("Emoji")->text,
                   testing::EndsWith("<img id=hand>\n<img id=hand2>"));
       driver.Tap("Repeat");
       EXPECT_EQ(GameObject::Find("Repeat")->transform()->Find("text")->GetComponent<Text>()->color,
                 Color(1, 0, 0, 1));
       driver.Tap("Interactable");
       driver.Frames(1);
       EXPECT_FALSE(driver.IsTappable("Interactable"));
     }},
    {"Test_Audio",
     [](Driver& driver) {
       const auto& boxes = Named<Test_Audio>("Ring")->Boxes();
       // Has to stop the case when it fails, because box 32 is read next.
       ASSERT_EQ(boxes.size(), 128u);
       EXPECT_NEAR(glm::length(boxes[32]->localPosition()), Test_Audio::kRadius, 1e-4);
       driver.WaitUntil(
           [&] {
             return std::ranges::any_of(boxes,
                                        [](const auto& box) { return box->localScale.z > 0; });
           },
           "the music's spectrum");
     }},
    {"MovieTestScene",
     [](Driver& driver) {
       const auto scene = Named<MovieTestScene>("MovieTestScene");
       driver.WaitUntil(
           [&] {
             // Tested from the outside in: the player and then its media player may still be
             // missing while the movie loads, and && stops at the first that is.
             return scene->Player() && scene->Player()->MediaPlayer() &&
                    scene->Player()->MediaPlayer()->isLooping;
           },
           "the movie to loop");
       EXPECT_TRUE(scene->Player()->IsPlaying());
       EXPECT_EQ(scene->Player()->Height(), 1080);
       // The wait has to be longer than the movie, or playing on would not prove that it loops.
       driver.Seconds(5);
       EXPECT_TRUE(scene->Player()->IsPlaying()) << "it plays on past its end";
     }},
    {"Test_Text",
     [](Driver& driver) { driver.WaitFor(ByText("The window types each message page by page.")); }},
    {"Test_TouchColliderEditor",
     [](Driver& driver) {
       driver.Seconds(1);
       EXPECT_EQ(Test_TouchColliderEditor::ColliderType(), 1);
       EXPECT_EQ(Test_TouchColliderEditor::BodyType(), 1);
     }},
    {"Test_AssetBundle",
     [](Driver& driver) {
       // Waits for the second puppet; the first must be there by then, so it is checked without a
       // wait.
       driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("chara006_1")); },
                        "the second puppet");
       EXPECT_TRUE(GameObject::Find("chara006"));
     }},
    {"Test_Probability", [](Driver&) {}},
    {"Test_AdvDebug", [](Driver&) {}},
};
// Names each test after its scene instead of a number. GoogleTest accepts only unique names of
// letters, digits and underscores, which limits what `scene` may be.
INSTANTIATE_TEST_SUITE_P(Scenes, TestScenesTest, testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
