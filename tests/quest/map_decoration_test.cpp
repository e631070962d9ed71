// The map's decoration on a stage of its own: which picture each of its meshes takes.
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "quest/ui/quest_map_control_ui.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::SceneQuest::MapType;
using TAVRO::SceneQuest::UI::QuestMapControlUI;

class MapDecorationTest : public EngineTest {};

TEST_F(MapDecorationTest, EachMeshTakesThePictureItsNameHoldsDecodedAheadOnAMaterialOfItsOwn) {
  Stage();
  // Both meshes name the same MapSky material, so a picture set on the shared material instead of
  // a copy would show up on the other mesh and stay in the loaded resource.
  const Ref<GameObject> layer = ShowXml(R"(
    <Panel name="Decoration" anchor="fill">
      <QuestMapControlUI mapAllObj="#all"/>
      <Panel id="all" name="All" anchor="fill">
        <Panel name="far_cloud_02_left">
          <PrimitiveMesh type="Quad" dimensions="100 50 1"/>
          <MeshRenderer materials="Quest/Materials/MapSky"/>
        </Panel>
        <Panel name="moon">
          <PrimitiveMesh type="Quad" dimensions="100 50 1"/>
          <MeshRenderer materials="Quest/Materials/MapSky"/>
        </Panel>
      </Panel>
    </Panel>)");
  const Ref<QuestMapControlUI> decoration = layer->GetComponent<QuestMapControlUI>();
  // The tests compare with this starting count, since other pictures may already be waiting to be
  // claimed.
  const size_t decodingBefore = Texture::UnclaimedPrefetches();
  // The name far_cloud_02_left holds cloud_02, the name of a picture, so one decode starts. No
  // picture's name is found in moon, so the count goes up by one and not by two.
  decoration->Initialize();
  EXPECT_EQ(Texture::UnclaimedPrefetches(), decodingBefore + 1)
      << "the cloud's picture decodes ahead; the moon has none";
  Run(decoration->LoadQuestMapObjTexture("001", 1, MapType::NORMAL));
  EXPECT_EQ(Texture::UnclaimedPrefetches(), decodingBefore) << "what was decoded ahead is shown";
  decoration->Initialize();
  EXPECT_EQ(Texture::UnclaimedPrefetches(), decodingBefore)
      << "a picture in memory is not decoded again, to be held for nothing";

  const auto cloud = GameObject::Find("far_cloud_02_left");
  ASSERT_TRUE(cloud) << "a mesh whose picture loads is shown";
  const Ref<Material> material = cloud->GetComponent<MeshRenderer>()->material();
  EXPECT_EQ(material->mainTexture, Resources::Load<Texture>("Quest/Test/cloud_02"));
  EXPECT_FALSE(Resources::Load<Material>("Quest/Materials/MapSky")->mainTexture)
      << "the shared material keeps no chapter's picture";
  // Find passes over hidden objects, so finding nothing here means that the mesh was switched off.
  EXPECT_FALSE(GameObject::Find("moon")) << "a mesh that no picture's name matches is hidden";
}

}  // namespace
