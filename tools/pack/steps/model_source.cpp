/*
 * Compiles the XML text of a model into ModelData. Materials come first, then the whole node tree,
 * and the meshes last, because a part refers to a material by name and a skinned mesh may name a
 * bone that stands later in the source. Names are turned into indices through maps filled on the
 * way. Any mistake is thrown as a SourceError at the line of the element concerned.
 */
#include "tools/pack/steps/model_source.h"

#include <fmt/format.h>

#include <glm/gtx/euler_angles.hpp>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/math.h"
#include "tools/pack/source_tree.h"

namespace pack {
namespace {

using engine::Color;
using engine::MeshData;
using engine::ModelData;
using engine::Quat;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using Mat4 = engine::Mat4;

constexpr int kDefaultSegments = 16;

// Good for one Compile: the tables fill up as it runs, and the model is moved out at the end.
class ModelCompiler {
 public:
  ModelCompiler(std::string_view source, Location where)
      : source_(source), where_(std::move(where)) {}

  ModelData Compile() {
    pugi::xml_document document;
    // The parser works on its own copy, so source_ stays unchanged and offsets can still be turned
    // into lines.
    const pugi::xml_parse_result parsed = document.load_buffer(source_.data(), source_.size());
    if (!parsed) Fail(parsed.offset, parsed.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Model") Fail(root, "a model starts with <Model>");
    for (const pugi::xml_node material : root.children("Material")) AddMaterial(material);
    for (const pugi::xml_node node : root.children("Node")) AddNode(node, -1, Mat4(1));
    // The pending elements are handles into the document, so they must be used while it is still
    // in scope.
    for (const Pending& mesh : meshes_) AddMesh(mesh);
    return std::move(model_);
  }

 private:
  // A mesh met during the node walk, with its node's index and world matrix, kept until all nodes
  // are known.
  struct Pending {
    pugi::xml_node element;
    int node;
    Mat4 world;
  };
  // The run of vertices that a named part takes up in its mesh, and the point about which a Shape
  // scales it.
  struct Part {
    uint32_t first = 0, count = 0;
    Vec3 centre{0};
  };

  [[noreturn]] void Fail(ptrdiff_t offset, const std::string& message) const {
    throw SourceError({where_.file, LineAt(source_, size_t(std::max<ptrdiff_t>(offset, 0)))},
                      message);
  }
  [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const {
    Fail(element.offset_debug(), message);
  }

  // A missing attribute gives the fallback, but one with too few numbers is an error: "1 2" fails
  // where three are wanted.
  template <int N>
  glm::vec<N, float> Numbers(pugi::xml_node element, const char* name,
                             glm::vec<N, float> fallback) const {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::istringstream words(attribute.value());
    glm::vec<N, float> value;
    for (int i = 0; i < N; ++i) {
      if (!(words >> value[i])) Fail(element, fmt::format("{} takes {} numbers", name, N));
    }
    return value;
  }

  // A missing attribute reads as an empty string, so it and an empty one fail alike.
  std::string Required(pugi::xml_node element, const char* name) const {
    const std::string value = element.attribute(name).value();
    if (value.empty()) Fail(element, fmt::format("<{}> needs {}", element.name(), name));
    return value;
  }

  void AddMaterial(pugi::xml_node element) {
    const std::string name = Required(element, "name");
    const std::optional<engine::Shader> shader =
        engine::ParseEnum<engine::Shader>(element.attribute("shader").as_string("Lit"));
    if (!shader) Fail(element, "shader is Lit or Unlit");
    const Ref<engine::Material> material = engine::New<engine::Material>(*shader);
    const std::optional<Color> color =
        Color::Parse(element.attribute("color").as_string("#FFFFFF"));
    if (!color) Fail(element, "color is a colour such as #F6D5C8");
    material->color = *color;
    material->transparent = element.attribute("transparent").as_bool();
    materialIndex_[name] = int(model_.materials.size());
    model_.materials.push_back(material);
    // Pushed even when empty, so that pictures and materials keep the same indices.
    model_.pictures.push_back(element.attribute("picture").value());
  }

  // Adds a node before its children, so a parent's index is always lower than its child's.
  // Children get the index rather than a reference, since the nodes vector may move as it grows.
  void AddNode(pugi::xml_node element, int parent, const Mat4& parentWorld) {
    ModelData::Node node{.name = Required(element, "name"), .parent = parent};
    node.position = Numbers<3>(element, "position", Vec3(0));
    const Vec3 radians = glm::radians(Numbers<3>(element, "rotation", Vec3(0)));
    // Angles are given in degrees about x, y and z. The turn about z is applied first, then x,
    // then y.
    node.rotation = glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
    node.scale = Numbers<3>(element, "scale", Vec3(1));
    // Bones find their nodes by name alone, so a name must be unique in the whole model and not
    // just among siblings.
    if (nodeIndex_.contains(node.name)) Fail(element, fmt::format("a second node {}", node.name));
    const int index = int(model_.nodes.size());
    nodeIndex_[node.name] = index;
    const Mat4 world = parentWorld * glm::translate(Mat4(1), node.position) *
                       glm::mat4_cast(node.rotation) * glm::scale(Mat4(1), node.scale);
    worlds_.push_back(world);
    model_.nodes.push_back(std::move(node));
    for (const pugi::xml_node mesh : element.children("Mesh"))
      meshes_.push_back({mesh, index, world});
    for (const pugi::xml_node child : element.children("Node")) AddNode(child, index, world);
  }

  // Joins all the parts of a mesh into one set of vertices, with one primitive for each material
  // used. Shapes wait until every part is in, because they need the final vertex count and may be
  // written before the part they move.
  void AddMesh(const Pending& pending) {
    const pugi::xml_node element = pending.element;
    if (model_.nodes[pending.node].mesh >= 0) Fail(element, "a node holds one mesh");
    const Ref<MeshData> mesh = engine::New<MeshData>();
    mesh->name = Required(element, "name");
    std::vector<std::string> bones;
    std::istringstream boneNames(element.attribute("bones").value());
    for (std::string bone; boneNames >> bone;) bones.push_back(bone);
    std::map<std::string, Part> parts;
    std::map<int, std::vector<uint32_t>> trianglesByMaterial;
    for (const pugi::xml_node part : element.children()) {
      const std::string_view kind = part.name();
      if (kind == "Shape") continue;
      const uint32_t first = uint32_t(mesh->positions.size());
      const Ref<MeshData> shape = MakePart(part);
      const Vec3 at = Numbers<3>(part, "at", Vec3(0));
      for (const Vec3& position : shape->positions) mesh->positions.push_back(position + at);
      mesh->normals.insert(mesh->normals.end(), shape->normals.begin(), shape->normals.end());
      mesh->uvs.insert(mesh->uvs.end(), shape->uvs.begin(), shape->uvs.end());
      std::vector<uint32_t>& triangles = trianglesByMaterial[MaterialOf(part)];
      // A part's indices count from its own first vertex. After a sphere of 4 segments, which has
      // 3 rows of 5 vertices, the next part starts at 15 and its index 2 becomes 17.
      for (const uint32_t index : shape->indices) triangles.push_back(first + index);
      if (!bones.empty()) AddBoneWeights(*mesh, part, bones, shape->vertexCount());
      const std::string name = part.attribute("part").value();
      if (!name.empty()) parts[name] = {first, uint32_t(shape->vertexCount()), at};
    }
    for (auto& [material, triangles] : trianglesByMaterial) {
      const uint32_t first = uint32_t(mesh->indices.size());
      mesh->indices.insert(mesh->indices.end(), triangles.begin(), triangles.end());
      // The last number is a place in the mesh's own material list, not in the model's. With
      // materials 3 and 5 in use, the primitives get 0 and 1 and the list is {3, 5}. Both grow
      // together, so they must start empty for each mesh.
      mesh->primitives.push_back({first, uint32_t(triangles.size()), int(mesh->primitives.size())});
      materialsOfMesh_.push_back(material);
    }
    for (const pugi::xml_node shape : element.children("Shape")) AddShape(*mesh, shape, parts);
    if (!bones.empty()) BindPoses(*mesh, pending, bones, element);
    try {
      mesh->Validate();
    } catch (const std::invalid_argument& error) {
      Fail(element, fmt::format("mesh {}: {}", mesh->name, error.what()));
    }
    model_.nodes[pending.node].mesh = int(model_.meshes.size());
    // The exchange also empties the list for the next mesh.
    model_.meshes.push_back({mesh, std::exchange(materialsOfMesh_, {})});
  }

  Ref<MeshData> MakePart(pugi::xml_node part) const {
    const std::string_view kind = part.name();
    if (kind == "Box") return MeshData::Box(Numbers<3>(part, "size", Vec3(1)));
    if (kind == "Quad") return MeshData::Quad(Numbers<2>(part, "size", Vec2(1)));
    if (kind == "Sphere") {
      const int segments = part.attribute("segments").as_int(kDefaultSegments);
      if (segments < 3 || segments > 256) Fail(part, "segments are 3 to 256");
      const float radius = part.attribute("radius").as_float(0.5f);
      // A size makes it an ellipsoid of those diameters: a rounded limb or body in one part.
      const Vec3 radii =
          part.attribute("size") ? Numbers<3>(part, "size", Vec3(1)) / 2.0f : Vec3(radius);
      // Sphere divides by the radii to get its normals, so none may be zero.
      if (radii.x <= 0 || radii.y <= 0 || radii.z <= 0) Fail(part, "a size is above 0 each way");
      return Sphere(radii, segments);
    }
    Fail(part, fmt::format("<{}> is not a part: Box, Quad, Sphere or Shape", kind));
  }

  /// A sphere of `segments` around and half as many from pole to pole, stretched to `radii`.
  static Ref<MeshData> Sphere(Vec3 radii, int segments) {
    const Ref<MeshData> sphere = engine::New<MeshData>();
    // At least two, so that 3 segments still leave a ring between the poles.
    const int rings = std::max(segments / 2, 2);
    for (int ring = 0; ring <= rings; ++ring) {
      const float v = float(ring) / rings, polar = v * glm::pi<float>();
      // Runs one step past the last segment. That column lies where the first does but has u = 1,
      // so the texture does not run backwards across the seam.
      for (int step = 0; step <= segments; ++step) {
        const float u = float(step) / segments, around = u * 2 * glm::pi<float>();
        // Ring 0 is the bottom pole, at y = -1, and the last ring is the top one.
        const Vec3 normal(std::sin(polar) * std::cos(around), -std::cos(polar),
                          std::sin(polar) * std::sin(around));
        sphere->positions.push_back(normal * radii);
        // Stretched, a surface leans the other way: its normal shrinks where the shape grows.
        sphere->normals.push_back(glm::normalize(normal / radii));
        sphere->uvs.push_back({u, v});
      }
    }
    // A row holds segments + 1 vertices: with 4 segments, ring 1 and step 2 give 7.
    const auto at = [&](int ring, int step) { return uint32_t(ring * (segments + 1) + step); };
    for (int ring = 0; ring < rings; ++ring) {
      for (int step = 0; step < segments; ++step) {
        // Two triangles for each cell, wound so that the cross product of their edges points
        // outwards. At each pole one of the two has no area.
        sphere->indices.insert(sphere->indices.end(),
                               {at(ring, step), at(ring + 1, step), at(ring + 1, step + 1),
                                at(ring, step), at(ring + 1, step + 1), at(ring, step + 1)});
      }
    }
    return sphere;
  }

  int MaterialOf(pugi::xml_node part) const {
    const std::string name = Required(part, "material");
    const auto found = materialIndex_.find(name);
    if (found == materialIndex_.end()) Fail(part, fmt::format("there is no material {}", name));
    return found->second;
  }

  // Ties every vertex of a part wholly to one bone, the first of the list unless the part names
  // another. The list must not be empty. The stored index is a place in that list, not a node's
  // index.
  void AddBoneWeights(MeshData& mesh, pugi::xml_node part, const std::vector<std::string>& bones,
                      int count) const {
    const std::string bone = part.attribute("bone").as_string(bones.front().c_str());
    const auto found = std::ranges::find(bones, bone);
    if (found == bones.end()) Fail(part, fmt::format("{} is not one of the mesh's bones", bone));
    const auto index = uint16_t(found - bones.begin());
    mesh.boneIndices.insert(mesh.boneIndices.end(), count, glm::u16vec4(index, 0, 0, 0));
    mesh.boneWeights.insert(mesh.boneWeights.end(), count, engine::Vec4(1, 0, 0, 0));
  }

  // Stores how far each vertex travels, leaving the mesh itself as it is. Vertices of parts that
  // no Move names keep a zero delta.
  void AddShape(MeshData& mesh, pugi::xml_node element,
                const std::map<std::string, Part>& parts) const {
    MeshData::BlendShape shape{.name = Required(element, "name")};
    shape.deltaPositions.assign(mesh.positions.size(), Vec3(0));
    for (const pugi::xml_node move : element.children("Move")) {
      const auto found = parts.find(Required(move, "part"));
      if (found == parts.end())
        Fail(move, fmt::format("there is no part {}", move.attribute("part").value()));
      const Vec3 by = Numbers<3>(move, "by", Vec3(0)), scale = Numbers<3>(move, "scale", Vec3(1));
      const Part& part = found->second;
      for (uint32_t v = part.first; v < part.first + part.count; ++v) {
        const Vec3 from = mesh.positions[v];
        // Scales about the part's centre, then shifts. With the centre at y = 1, a vertex at 1.5,
        // a scale of 2 and a shift of 0.5, it ends at 1 + 1 + 0.5 = 2.5, a delta of 1. Several
        // moves of one part add up, each reckoned from the unmoved vertex.
        shape.deltaPositions[v] += part.centre + (from - part.centre) * scale + by - from;
      }
    }
    mesh.blendShapes.push_back(std::move(shape));
  }

  /// From the mesh's space to each bone's, with the nodes as they stand in the source.
  void BindPoses(MeshData& mesh, const Pending& pending, const std::vector<std::string>& bones,
                 pugi::xml_node element) {
    ModelData::Skin skin;
    // Bones and bind poses are pushed in the order of the mesh's bone list, which the vertices'
    // bone indices rely on.
    for (const std::string& bone : bones) {
      const auto found = nodeIndex_.find(bone);
      if (found == nodeIndex_.end()) Fail(element, fmt::format("there is no bone {}", bone));
      skin.bones.push_back(found->second);
      // With the mesh's node at the origin and a bone at y = 1, a vertex at y = 1.5 comes out at
      // 0.5 in the bone's space.
      mesh.bindPoses.push_back(glm::inverse(worlds_[found->second]) * pending.world);
    }
    if (bones.size() > size_t(engine::kMostBones)) {
      Fail(element, fmt::format("{} bones are more than the {} a skinned mesh may have",
                                bones.size(), engine::kMostBones));
    }
    model_.nodes[pending.node].skin = int(model_.skins.size());
    model_.skins.push_back(std::move(skin));
  }

  std::string_view source_;
  // Only the file is used; the line of an error is worked out from the element.
  Location where_;
  ModelData model_;
  std::map<std::string, int> materialIndex_;
  std::map<std::string, int> nodeIndex_;
  // World matrices by node index, in step with the model's nodes.
  std::vector<Mat4> worlds_;
  std::vector<Pending> meshes_;
  std::vector<int> materialsOfMesh_;
};

}  // namespace

engine::ModelData CompileModelSource(std::string_view source, const Location& where) {
  return ModelCompiler(source, where).Compile();
}

}  // namespace pack
