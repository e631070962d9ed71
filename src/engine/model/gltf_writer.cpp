// The writing half of gltf_reader.h.
#include <tiny_gltf.h>

#include <cstring>
#include <sstream>

#include "engine/model/gltf_reader.h"

namespace engine {
namespace {

/// Keeps a picture's path as its uri, where tinygltf would keep only the file's name.
bool KeepPicturePath(const std::string*, const std::string*, const tinygltf::Image* image, bool,
                     std::string* uri, void*) {
  *uri = image->uri;
  // Returning true counts the picture as handled, although no picture bytes go anywhere; false
  // would report a failed image to tinygltf.
  return true;
}

// Fills one tinygltf::Model from the source model and serializes it. Every list is written in
// source order with one entry out for each entry in, so the mesh, skin, material and node indices
// of the source stay valid without a mapping. The source is held by reference and has to outlive
// the writer. Write() appends to `gltf_`, so a writer serves for one call.
class GltfWriter {
 public:
  explicit GltfWriter(const ModelData& model) : model_(model) {}

  std::string Write() {
    gltf_.asset.version = "2.0";
    gltf_.asset.generator = "Tavro pack";
    // AddAccessor puts everything into buffers[0], so the buffer has to exist before the first
    // mesh is written.
    gltf_.buffers.emplace_back();
    for (size_t i = 0; i < model_.materials.size(); ++i) WriteMaterial(i);
    for (const ModelData::Mesh& mesh : model_.meshes) WriteMesh(mesh);
    WriteNodes();
    for (const ModelData::Skin& skin : model_.skins) WriteSkin(skin);
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(KeepPicturePath, nullptr);
    std::ostringstream bytes;
    // The flags ask for compact JSON and for the binary container.
    writer.WriteGltfSceneToStream(&gltf_, bytes, false, true);
    return std::move(bytes).str();
  }

 private:
  /// Adds an accessor over `count` elements of `components` numbers of `componentType`, taken
  /// from `data`, and gives its index.
  int AddAccessor(const void* data, size_t count, int type, int componentType, int target = 0) {
    std::vector<unsigned char>& buffer = gltf_.buffers[0].data;
    // Pads to a multiple of 4 with zeros, so a buffer of 10 bytes grows to 12. glTF wants
    // accessors aligned to their component size, and 4 suits the floats, 32-bit indices and 16-bit
    // joints alike.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    // Five VEC3 floats take 5 * 3 * 4 = 60 bytes. The elements in `data` have to be packed that
    // tightly, since they are copied as one block.
    const size_t bytes = count * tinygltf::GetNumComponentsInType(type) *
                         tinygltf::GetComponentSizeInBytes(componentType);
    tinygltf::BufferView view;
    view.buffer = 0;
    // Taken after the padding and before the buffer grows, so it points at the first of the new
    // bytes.
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    buffer.resize(buffer.size() + bytes);
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (bytes) std::memcpy(buffer.data() + view.byteOffset, data, bytes);
    gltf_.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = int(gltf_.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    gltf_.accessors.push_back(accessor);
    return int(gltf_.accessors.size() - 1);
  }

  /// Readers size their bounding volumes from a position list's own bounds, a morph target's
  /// included, and other tools refuse a position list without them.
  int AddPositions(const std::vector<Vec3>& positions) {
    const int index = AddFloats(positions, TINYGLTF_TYPE_VEC3);
    const auto [low, high] = BoundsOf(positions);
    gltf_.accessors[index].minValues = {low.x, low.y, low.z};
    gltf_.accessors[index].maxValues = {high.x, high.y, high.z};
    return index;
  }

  // The size of an element follows from `type` and not from V, so the two have to agree: Vec3 with
  // VEC3, Vec4 with VEC4.
  template <class V>
  int AddFloats(const std::vector<V>& values, int type) {
    return AddAccessor(values.data(), values.size(), type, TINYGLTF_COMPONENT_TYPE_FLOAT,
                       TINYGLTF_TARGET_ARRAY_BUFFER);
  }

  void WriteMaterial(size_t index) {
    const Material& source = *model_.materials[index];
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorFactor = {source.color.r, source.color.g, source.color.b,
                                                     source.color.a};
    // glTF takes a missing factor as 1, which would make the surface fully metallic in other
    // tools.
    material.pbrMetallicRoughness.metallicFactor = 0;
    if (source.transparent) material.alphaMode = "BLEND";
    if (source.shader == Shader::Unlit) {
      // The extension has no settings: the presence of an empty object is what marks the material
      // unlit.
      material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
      Use("KHR_materials_unlit");
    }
    // `pictures` may be shorter than `materials`; a material past its end, or with an empty path,
    // is written with its color alone.
    const std::string picture = index < model_.pictures.size() ? model_.pictures[index] : "";
    if (!picture.empty()) {
      tinygltf::Image image;
      image.uri = picture;
      // Each material with a picture gets its own image and texture entry, even where two name the
      // same path.
      gltf_.images.push_back(image);
      tinygltf::Texture texture;
      texture.source = int(gltf_.images.size() - 1);
      gltf_.textures.push_back(texture);
      material.pbrMetallicRoughness.baseColorTexture.index = int(gltf_.textures.size() - 1);
    }
    gltf_.materials.push_back(material);
  }

  // glTF requires every extension in use to be listed at the top level, and listed once, however
  // many materials need it.
  void Use(const std::string& extension) {
    if (std::ranges::find(gltf_.extensionsUsed, extension) == gltf_.extensionsUsed.end()) {
      gltf_.extensionsUsed.push_back(extension);
    }
  }

  void WriteMesh(const ModelData::Mesh& source) {
    const MeshData& data = *source.data;
    // Holds the vertex attributes and morph targets. Each primitive starts as a copy of it, so the
    // accessors are written once and only their indices are repeated.
    tinygltf::Primitive shared;
    shared.attributes["POSITION"] = AddPositions(data.positions);
    if (!data.normals.empty())
      shared.attributes["NORMAL"] = AddFloats(data.normals, TINYGLTF_TYPE_VEC3);
    if (!data.uvs.empty()) {
      std::vector<Vec2> uvs = data.uvs;
      // Turns v from the engine's bottom-left origin to glTF's top-left one, on a copy: 0.25
      // becomes 0.75.
      for (Vec2& uv : uvs) uv.y = 1 - uv.y;
      shared.attributes["TEXCOORD_0"] = AddFloats(uvs, TINYGLTF_TYPE_VEC2);
    }
    if (!data.colors.empty())
      shared.attributes["COLOR_0"] = AddFloats(data.colors, TINYGLTF_TYPE_VEC4);
    if (data.isSkinned()) {
      shared.attributes["JOINTS_0"] =
          AddAccessor(data.boneIndices.data(), data.boneIndices.size(), TINYGLTF_TYPE_VEC4,
                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TARGET_ARRAY_BUFFER);
      shared.attributes["WEIGHTS_0"] = AddFloats(data.boneWeights, TINYGLTF_TYPE_VEC4);
    }
    tinygltf::Mesh mesh;
    mesh.name = data.name;
    std::vector<tinygltf::Value> names;
    for (const MeshData::BlendShape& shape : data.blendShapes) {
      // glTF morph targets are offsets from the base vertices, as the deltas are, so they go out
      // unchanged.
      std::map<std::string, int> target{{"POSITION", AddPositions(shape.deltaPositions)}};
      if (!shape.deltaNormals.empty())
        target["NORMAL"] = AddFloats(shape.deltaNormals, TINYGLTF_TYPE_VEC3);
      shared.targets.push_back(std::move(target));
      names.emplace_back(shape.name);
      // One resting weight per target, as glTF wants the two counts to match.
      mesh.weights.push_back(0);
    }
    if (!names.empty()) {
      // glTF has no field for the names of morph targets; `targetNames` in the extras is the
      // common convention, in the order of the targets.
      mesh.extras =
          tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
    }
    std::vector<MeshData::Primitive> primitives = data.primitives;
    // A mesh without a list of primitives is written as a single run over all its indices, with
    // material slot 0.
    if (primitives.empty()) primitives.push_back({0, uint32_t(data.indices.size()), 0});
    for (const MeshData::Primitive& run : primitives) {
      tinygltf::Primitive primitive = shared;
      primitive.mode = TINYGLTF_MODE_TRIANGLES;
      primitive.indices =
          AddAccessor(data.indices.data() + run.firstIndex, run.indexCount, TINYGLTF_TYPE_SCALAR,
                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      // `run.material` is a slot in the mesh's own list, which holds the index into the model's:
      // with materials {4, 7}, slot 1 gives 7. The cast makes a negative slot huge, so it fails
      // the bound below and leaves the primitive without a material.
      const size_t material = size_t(run.material);
      primitive.material = material < source.materials.size() ? source.materials[material] : -1;
      mesh.primitives.push_back(std::move(primitive));
    }
    gltf_.meshes.push_back(std::move(mesh));
  }

  void WriteNodes() {
    tinygltf::Scene scene;
    for (size_t i = 0; i < model_.nodes.size(); ++i) {
      const ModelData::Node& source = model_.nodes[i];
      tinygltf::Node node;
      node.name = source.name;
      node.mesh = source.mesh;
      node.skin = source.skin;
      node.translation = {source.position.x, source.position.y, source.position.z};
      const Quat r = source.rotation;
      // glTF stores w last, while Quat is built with w first: the identity {1, 0, 0, 0} is written
      // as 0, 0, 0, 1.
      node.rotation = {r.x, r.y, r.z, r.w};
      node.scale = {source.scale.x, source.scale.y, source.scale.z};
      gltf_.nodes.push_back(std::move(node));
      if (source.parent >= 0) {
        // The parent has already been pushed, because parents come before their children; in
        // another order this would index past the end.
        gltf_.nodes[source.parent].children.push_back(int(i));
      } else {
        scene.nodes.push_back(int(i));
      }
    }
    gltf_.scenes.push_back(std::move(scene));
    gltf_.defaultScene = 0;
  }

  void WriteSkin(const ModelData::Skin& source) {
    tinygltf::Skin skin;
    skin.joints = source.bones;
    // Every mesh of a skin has the same bind poses; the reader refuses any other model.
    for (const ModelData::Node& node : model_.nodes) {
      // The skin is pushed only at the end, so the current size of the list is the index of the
      // one being written.
      if (node.skin != int(gltf_.skins.size()) || node.mesh < 0) continue;
      const std::vector<Mat4>& poses = model_.meshes[node.mesh].data->bindPoses;
      // If no node with a mesh uses the skin, this is not reached and the index stays unset, which
      // glTF reads as identity matrices.
      skin.inverseBindMatrices = AddAccessor(poses.data(), poses.size(), TINYGLTF_TYPE_MAT4,
                                             TINYGLTF_COMPONENT_TYPE_FLOAT);
      break;
    }
    gltf_.skins.push_back(std::move(skin));
  }

  const ModelData& model_;
  tinygltf::Model gltf_;
};

}  // namespace

std::string WriteGltf(const ModelData& model) { return GltfWriter(model).Write(); }

}  // namespace engine
