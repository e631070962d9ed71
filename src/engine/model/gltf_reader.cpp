/*
 * Turns the bytes of a binary glTF file into a ModelData. tinygltf parses them without touching
 * the disk; ModelReader then reads materials, meshes, nodes and skins in that order, handing each
 * mesh to a MeshReader that joins its primitives into one vertex list. Numbers come out of the
 * buffers through ReadAccessor, which checks their bounds and widens them to double. Whatever is
 * wrong with the file is thrown as BrokenModel, may gain the name of a mesh, blend shape or
 * material on its way up, and leaves ReadGltf as a FileError that names the file.
 */
#include "engine/model/gltf_reader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>

#include "engine/assets/resources.h"

namespace engine {
namespace {

/// What is wrong with the file, before its name is put in front.
class BrokenModel : public std::runtime_error {
  using runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string message) { throw BrokenModel(std::move(message)); }

// A negative index fails too. tinygltf uses -1 for an index that was not given, so an optional one
// has to be tested before the call.
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || size_t(index) >= list.size()) {
    Fail(fmt::format("{} {} is past the {} there are", what, index, list.size()));
  }
  return list[index];
}

/// A model names files only as resources: the reader itself never opens one.
tinygltf::FsCallbacks NoFiles() {
  return {.FileExists = [](const std::string&, void*) { return false; },
          .ExpandFilePath = [](const std::string& path, void*) { return path; },
          .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&,
                              void*) { return false; },
          .WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                               void*) { return false; },
          .user_data = nullptr};
}

/// Keeps a held picture's bytes as they are, to be decoded as a texture.
bool KeepPictureBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
  // A picture whose bytes are kept here is how ReadPicture tells a held picture from one that is
  // only named by its uri.
  image->image.assign(bytes, bytes + size);
  return true;
}

// Normalized integers are scaled to 0..1, or to -1..1 when signed. The wider types are copied out
// with memcpy because the address need not be aligned for them.
double ReadComponent(const unsigned char* at, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float value;
      std::memcpy(&value, at, sizeof value);
      return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? at[0] / 255.0 : at[0];
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const auto value = static_cast<int8_t>(at[0]);
      // The lowest value would fall just below the range: -128 / 127 is about -1.008 and becomes
      // -1.
      return normalized ? std::max(value / 127.0, -1.0) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t value;
      std::memcpy(&value, at, sizeof value);
      return normalized ? value / 65535.0 : value;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      int16_t value;
      std::memcpy(&value, at, sizeof value);
      return normalized ? std::max(value / 32767.0, -1.0) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      uint32_t value;
      std::memcpy(&value, at, sizeof value);
      // A double holds each 32-bit integer exactly, so large vertex indices survive the widening.
      return value;
    }
  }
  Fail(fmt::format("component type {} is not one of glTF's", type));
}

/// An accessor's numbers, `width` to an element, after checking that every one of them lies
/// inside its buffer. A width of 0 takes the accessor's own.
struct Numbers {
  // Element after element without gaps: number c of element i is at i * width + c.
  std::vector<double> values;
  size_t width = 0;
  size_t count() const { return width ? values.size() / width : 0; }
  template <class V>
  V Get(size_t element) const {
    // Color takes four numbers and a vector as many as its length, so the width must be at least
    // that, or the read runs into the next element.
    if constexpr (std::is_same_v<V, Color>) {
      const double* at = &values[element * width];
      return {float(at[0]), float(at[1]), float(at[2]), float(at[3])};
    } else {
      V vector;
      for (int i = 0; i < V::length(); ++i) {
        vector[i] = static_cast<typename V::value_type>(values[element * width + i]);
      }
      return vector;
    }
  }
};

Numbers ReadAccessor(const tinygltf::Model& gltf, int index, size_t width, std::string_view what) {
  const tinygltf::Accessor& accessor = At(gltf.accessors, index, "accessor");
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (components <= 0 || componentSize <= 0) Fail(fmt::format("the {} are of no known type", what));
  if (width && size_t(components) != width) {
    Fail(fmt::format("the {} have {} numbers each, not {}", what, components, width));
  }
  if (accessor.sparse.isSparse) Fail(fmt::format("the {} are sparse, which is not read", what));
  Numbers numbers{.width = size_t(components)};
  numbers.values.reserve(accessor.count * components);
  // By the glTF standard an accessor without a buffer view is all zeros.
  if (accessor.bufferView < 0) {
    if (accessor.count > (size_t(1) << 24)) Fail(fmt::format("the {} are too many", what));
    numbers.values.assign(accessor.count * components, 0);
    return numbers;
  }
  const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView, "buffer view");
  const tinygltf::Buffer& buffer = At(gltf.buffers, view.buffer, "buffer");
  const size_t elementSize = size_t(components) * componentSize;
  // A stride of 0 means the elements are packed: three floats are then 12 bytes apart. A larger
  // stride skips over other data interleaved with them.
  const size_t stride = view.byteStride ? view.byteStride : elementSize;
  const size_t bytes = buffer.data.size();
  // The view must lie within the buffer, and the accessor within the view. The view's offset is
  // compared before it is subtracted, as the unsigned difference would wrap otherwise; an empty
  // accessor skips the last test for the same reason, because of count - 1. The last element needs
  // only its own size, not a whole stride: 10 elements of 12 bytes at stride 16 take 16 * 9 + 12 =
  // 156 bytes.
  const bool inside =
      view.byteOffset <= bytes && view.byteLength <= bytes - view.byteOffset &&
      accessor.byteOffset <= view.byteLength && stride >= elementSize &&
      accessor.count <= view.byteLength &&
      (accessor.count == 0 ||
       accessor.byteOffset + stride * (accessor.count - 1) + elementSize <= view.byteLength);
  if (!inside) Fail(fmt::format("the {} run past the end of their buffer", what));
  const unsigned char* start = buffer.data.data() + view.byteOffset + accessor.byteOffset;
  for (size_t element = 0; element < accessor.count; ++element) {
    for (int component = 0; component < components; ++component) {
      numbers.values.push_back(ReadComponent(start + element * stride + component * componentSize,
                                             accessor.componentType, accessor.normalized));
    }
  }
  return numbers;
}

/// Takes an optional attribute into a list that is either empty or full: vertices before or
/// after those that have it get `fallback`.
template <class V>
void AppendAttribute(std::vector<V>& list, const Numbers* numbers, size_t first, size_t count,
                     V fallback) {
  // While no primitive has had the attribute, the list stays empty, which marks it as absent from
  // the mesh.
  if (!numbers && list.empty()) return;
  // Fills in the earlier vertices when the attribute first turns up. If 100 vertices had no colour
  // and the next 50 do, the list becomes 100 fallbacks and then the 50 that were read. A list
  // already in use has `first` entries, and nothing changes here.
  list.resize(first, fallback);
  for (size_t i = 0; i < count; ++i) list.push_back(numbers ? numbers->Get<V>(i) : fallback);
}

// A missing attribute is no error and gives nullopt. One that is present must have an entry for
// each vertex, because the mesh's lists are matched by position.
std::optional<Numbers> ReadAttribute(const tinygltf::Model& gltf,
                                     const std::map<std::string, int>& attributes,
                                     const std::string& name, size_t width, size_t vertices) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return std::nullopt;
  Numbers numbers = ReadAccessor(gltf, found->second, width, name);
  if (numbers.count() != vertices) {
    Fail(fmt::format("{} has {} entries for {} vertices", name, numbers.count(), vertices));
  }
  return numbers;
}

// The pointer lives no longer than the optional it came from. A temporary passed here lasts until
// the end of the whole statement, long enough for the AppendAttribute call around it.
const Numbers* Optional(const std::optional<Numbers>& numbers) {
  return numbers ? &*numbers : nullptr;
}

// glTF itself has no field for blend shape names; exporters commonly put them in the mesh's
// extras. Without such a list the result is empty, and an entry that is not a string gets its
// number as a name.
std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
  std::vector<std::string> names;
  const tinygltf::Value& list =
      mesh.extras.IsObject() ? mesh.extras.Get("targetNames") : tinygltf::Value();
  for (size_t i = 0; list.IsArray() && i < list.ArrayLen(); ++i) {
    const tinygltf::Value& name = list.Get(int(i));
    names.push_back(name.IsString() ? name.Get<std::string>() : std::to_string(i));
  }
  return names;
}

// Joins the primitives of one mesh into a single MeshData. The vertices of each new set of
// attributes start at `first`, and the indices are shifted by as much. Read moves the result out,
// so a reader serves for one mesh, once.
class MeshReader {
 public:
  MeshReader(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh) : gltf_(gltf) {
    mesh_.data = New<MeshData>();
    mesh_.data->name = mesh.name;
    names_ = TargetNames(mesh);
  }

  ModelData::Mesh Read(const tinygltf::Mesh& mesh) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) ReadPrimitive(primitive);
    return std::move(mesh_);
  }

 private:
  void ReadPrimitive(const tinygltf::Primitive& primitive) {
    MeshData& data = *mesh_.data;
    // Triangles are glTF's default, so a mode left at -1 is taken as such.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
      Fail(fmt::format("primitive mode {} is not triangles", primitive.mode));
    }
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) Fail("a primitive has no POSITION");
    // The maps hold accessor numbers, so equal maps mean the same data. Only the indices are then
    // new, and they are shifted to where the earlier primitive's vertices start. The blend shapes
    // need nothing, since the targets are equal too.
    for (const Shared& shared : shared_) {
      if (shared.primitive->attributes == primitive.attributes &&
          shared.primitive->targets == primitive.targets) {
        ReadIndices(primitive, shared.first, shared.count);
        mesh_.materials.push_back(primitive.material);
        return;
      }
    }
    const Numbers positions = ReadAccessor(gltf_, position->second, 3, "POSITION");
    // Must be taken before ReadVertices, which makes the list longer.
    const size_t first = data.positions.size(), count = positions.count();
    ReadVertices(primitive, positions, first, count);
    ReadIndices(primitive, first, count);
    mesh_.materials.push_back(primitive.material);
    // Has to come after ReadIndices, which adds the entry to data.primitives by which ReadShapes
    // recognises the first primitive.
    ReadShapes(primitive, first, count);
    shared_.push_back({&primitive, first, count});
  }

  void ReadVertices(const tinygltf::Primitive& primitive, const Numbers& positions, size_t first,
                    size_t count) {
    MeshData& data = *mesh_.data;
    const auto& attributes = primitive.attributes;
    AppendAttribute(data.positions, &positions, first, count, Vec3(0));
    AppendAttribute(data.normals, Optional(ReadAttribute(gltf_, attributes, "NORMAL", 3, count)),
                    first, count, Vec3(0, 0, -1));
    std::optional<Numbers> uvs = ReadAttribute(gltf_, attributes, "TEXCOORD_0", 2, count);
    // glTF measures v from the top of the picture, and here it is turned over: 0.25 becomes 0.75.
    // The odd entries are the v of each pair.
    for (size_t i = 1; uvs && i < uvs->values.size(); i += 2) uvs->values[i] = 1 - uvs->values[i];
    AppendAttribute(data.uvs, Optional(uvs), first, count, Vec2(0));
    // A width of 0 accepts either form that glTF allows, RGB or RGBA.
    std::optional<Numbers> colors = ReadAttribute(gltf_, attributes, "COLOR_0", 0, count);
    // Color reads four numbers, so an alpha of 1 is put after every third one: 0.2, 0.4, 0.6
    // becomes 0.2, 0.4, 0.6, 1.
    if (colors && colors->width == 3) {
      std::vector<double> opaque;
      for (size_t i = 0; i < colors->values.size(); ++i) {
        opaque.push_back(colors->values[i]);
        if (i % 3 == 2) opaque.push_back(1);
      }
      colors = Numbers{std::move(opaque), 4};
    }
    if (colors && colors->width != 4) Fail("COLOR_0 has neither 3 nor 4 numbers a vertex");
    AppendAttribute(data.colors, Optional(colors), first, count, Color{1, 1, 1, 1});
    const std::optional<Numbers> joints = ReadAttribute(gltf_, attributes, "JOINTS_0", 4, count);
    const std::optional<Numbers> weights = ReadAttribute(gltf_, attributes, "WEIGHTS_0", 4, count);
    if (joints.has_value() != weights.has_value()) Fail("JOINTS_0 and WEIGHTS_0 come together");
    // The numbers are cast to 16 bits when stored, so one that does not fit, or has a fraction, is
    // refused first. The negated condition also catches NaN, for which each comparison is false.
    for (size_t i = 0; joints && i < joints->values.size(); ++i) {
      const double bone = joints->values[i];
      if (!(bone >= 0 && bone <= UINT16_MAX && bone == std::floor(bone))) {
        Fail(fmt::format("a vertex follows bone {}, which is no bone's number", bone));
      }
    }
    AppendAttribute(data.boneIndices, Optional(joints), first, count, glm::u16vec4(0));
    // A vertex without weights follows bone 0 entirely, given the index fallback of 0 above.
    AppendAttribute(data.boneWeights, Optional(weights), first, count, Vec4(1, 0, 0, 0));
  }

  void ReadIndices(const tinygltf::Primitive& primitive, size_t first, size_t count) {
    MeshData& data = *mesh_.data;
    const auto firstIndex = static_cast<uint32_t>(data.indices.size());
    // Without indices the vertices are used in their own order.
    if (primitive.indices < 0) {
      for (size_t i = 0; i < count; ++i) data.indices.push_back(uint32_t(first + i));
    } else {
      const Numbers indices = ReadAccessor(gltf_, primitive.indices, 1, "indices");
      for (const double index : indices.values) {
        // Checked against the primitive's own count before the shift; afterwards an index too
        // large could land on another primitive's vertices. With first = 100 and count = 50, index
        // 49 becomes 149 and 50 fails.
        if (!(index >= 0 && index < count) || index != std::floor(index)) {
          Fail(fmt::format("index {} is past the {} vertices of its primitive", index, count));
        }
        data.indices.push_back(uint32_t(first + size_t(index)));
      }
    }
    // The material here is a slot in the mesh's own list, not a number from the file: primitive n
    // uses slot n, which ReadPrimitive fills right after this call.
    data.primitives.push_back({.firstIndex = firstIndex,
                               .indexCount = uint32_t(data.indices.size() - firstIndex),
                               .material = int(data.primitives.size())});
  }

  // Blend shapes belong to the whole mesh: the first primitive sets their count and names, and
  // later ones must have as many. A shape without a name is called by its number.
  void ReadShapes(const tinygltf::Primitive& primitive, size_t first, size_t count) {
    MeshData& data = *mesh_.data;
    if (data.primitives.size() == 1) {
      shapeCount_ = primitive.targets.size();
      for (size_t i = 0; i < shapeCount_; ++i) {
        data.blendShapes.push_back({.name = i < names_.size() ? names_[i] : std::to_string(i)});
      }
    } else if (primitive.targets.size() != shapeCount_) {
      Fail(fmt::format("a primitive has {} blend shapes where the first has {}",
                       primitive.targets.size(), shapeCount_));
    }
    for (size_t i = 0; i < shapeCount_; ++i) {
      MeshData::BlendShape& shape = data.blendShapes[i];
      const auto& target = primitive.targets[i];
      // Names the blend shape in the message, since a target's attributes are called the same as
      // the mesh's own.
      const auto read = [&](const std::string& attribute) {
        try {
          return ReadAttribute(gltf_, target, attribute, 3, count);
        } catch (const BrokenModel& error) {
          Fail(fmt::format("blend shape {}: {}", shape.name, error.what()));
        }
      };
      AppendAttribute(shape.deltaPositions, Optional(read("POSITION")), first, count, Vec3(0));
      // Positions are made full length even if no target so far moves them, while the normals may
      // stay empty.
      shape.deltaPositions.resize(first + count);
      AppendAttribute(shape.deltaNormals, Optional(read("NORMAL")), first, count, Vec3(0));
    }
  }

  const tinygltf::Model& gltf_;
  ModelData::Mesh mesh_;
  /// Primitives with the same attributes share one vertex list, as the writer puts them.
  struct Shared {
    const tinygltf::Primitive* primitive;
    size_t first, count;
  };

  std::vector<std::string> names_;
  // Set by the first primitive and compared with the targets of each later one that brings its own
  // vertices.
  size_t shapeCount_ = 0;
  std::vector<Shared> shared_;
};

/// "Models/Chara/skin.png" is the resource "Models/Chara/skin".
std::string PicturePath(const std::string& uri) {
  return Path(uri).replace_extension().generic_string();
}

// Bytes held in the file are decoded; otherwise the uri, less its extension, is loaded as a
// resource. Either one fails the model if it yields no texture.
Ref<Texture> ReadPicture(const tinygltf::Model& gltf, int textureIndex) {
  const tinygltf::Texture& texture = At(gltf.textures, textureIndex, "texture");
  const tinygltf::Image& image = At(gltf.images, texture.source, "picture");
  if (!image.image.empty()) {
    Ref<Texture> decoded =
        Texture::Decode({reinterpret_cast<const char*>(image.image.data()), image.image.size()});
    if (!decoded) Fail(fmt::format("picture {} is not a PNG or JPEG", texture.source));
    return decoded;
  }
  const std::string path = PicturePath(image.uri);
  Ref<Texture> named = path.empty() ? nullptr : Resources::Load<Texture>(path);
  if (!named) Fail(fmt::format("the picture \"{}\" is missing", image.uri));
  return named;
}

// Gives an empty text instead of failing when there is no picture. A bad index has already been
// reported by ReadMaterial, which runs first for the same material.
std::string PictureUri(const tinygltf::Model& gltf, const tinygltf::Material& source) {
  const int picture = source.pbrMetallicRoughness.baseColorTexture.index;
  if (picture < 0 || size_t(picture) >= gltf.textures.size()) return "";
  const int image = gltf.textures[picture].source;
  return image >= 0 && size_t(image) < gltf.images.size() ? gltf.images[image].uri : "";
}

Ref<Material> ReadMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source) {
  const bool unlit = source.extensions.contains("KHR_materials_unlit");
  Ref<Material> material = New<Material>(unlit ? Shader::Unlit : Shader::Lit);
  const std::vector<double>& color = source.pbrMetallicRoughness.baseColorFactor;
  // Any other number of entries leaves the colour that a new Material has.
  if (color.size() == 4)
    material->color = {float(color[0]), float(color[1]), float(color[2]), float(color[3])};
  // Only BLEND counts as transparent; a MASK material is treated as opaque.
  material->transparent = source.alphaMode == "BLEND";
  const int picture = source.pbrMetallicRoughness.baseColorTexture.index;
  if (picture >= 0) {
    try {
      material->mainTexture = ReadPicture(gltf, picture);
    } catch (const BrokenModel& error) {
      Fail(fmt::format("material \"{}\": {}", source.name, error.what()));
    }
  }
  return material;
}

/// Splits a node's matrix into position, rotation and scale; shear is lost.
void Decompose(const std::vector<double>& values, ModelData::Node& node) {
  Mat4 matrix;
  // glTF stores matrices column by column, and glm indexes the column first: values[13] goes to
  // matrix[3][1], the y of the position.
  for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(values[i]);
  node.position = Vec3(matrix[3]);
  glm::mat3 rotation(matrix);
  for (int axis = 0; axis < 3; ++axis) {
    node.scale[axis] = glm::length(rotation[axis]);
    // quat_cast needs columns of length 1. A column of zeros is left alone, since dividing it
    // would give NaN.
    if (node.scale[axis] > 0) rotation[axis] /= node.scale[axis];
  }
  node.rotation = glm::quat_cast(rotation);
}

// Parts that the file leaves out keep the defaults of ModelData::Node, or what the matrix gave.
ModelData::Node ReadNode(const tinygltf::Node& source) {
  ModelData::Node node{.name = source.name, .mesh = source.mesh, .skin = source.skin};
  if (source.matrix.size() == 16) Decompose(source.matrix, node);
  const auto& t = source.translation;
  const auto& r = source.rotation;
  const auto& s = source.scale;
  if (t.size() == 3) node.position = Vec3(t[0], t[1], t[2]);
  // glTF writes a rotation as x, y, z, w, while the constructor takes w first.
  if (r.size() == 4)
    node.rotation = glm::normalize(Quat(float(r[3]), float(r[0]), float(r[1]), float(r[2])));
  if (s.size() == 3) node.scale = Vec3(s[0], s[1], s[2]);
  return node;
}

class ModelReader {
 public:
  explicit ModelReader(const tinygltf::Model& gltf) : gltf_(gltf) {}

  ModelData Read() {
    for (const tinygltf::Material& material : gltf_.materials) {
      model_.materials.push_back(ReadMaterial(gltf_, material));
      model_.pictures.push_back(PictureUri(gltf_, material));
    }
    // The order matters. ReadMeshes checks its material numbers against the materials read above
    // and may add one; ReadSkins needs the node order from ReadNodes and the meshes it writes bind
    // poses to. Validate comes last, when those poses are in place.
    ReadMeshes();
    ReadNodes();
    ReadSkins();
    for (ModelData::Mesh& mesh : model_.meshes) {
      try {
        mesh.data->Validate();
      } catch (const std::invalid_argument& error) {
        Fail(fmt::format("mesh \"{}\": {}", mesh.data->name, error.what()));
      }
    }
    return std::move(model_);
  }

 private:
  void ReadMeshes() {
    for (const tinygltf::Mesh& source : gltf_.meshes) {
      try {
        model_.meshes.push_back(MeshReader(gltf_, source).Read(source));
      } catch (const BrokenModel& error) {
        Fail(fmt::format("mesh \"{}\": {}", source.name, error.what()));
      }
      for (int& material : model_.meshes.back().materials) {
        if (material >= int(model_.materials.size())) At(gltf_.materials, material, "material");
        // glTF lets a primitive have no material; it then gets the plain one, so each slot ends up
        // with a real entry.
        if (material < 0) material = PlainMaterial();
      }
    }
  }

  // Made when first needed, then shared by the whole model. The empty picture keeps `pictures` in
  // step with `materials`, entry for entry.
  int PlainMaterial() {
    if (plain_ < 0) {
      plain_ = int(model_.materials.size());
      model_.materials.push_back(New<Material>(Shader::Lit));
      model_.pictures.emplace_back();
    }
    return plain_;
  }

  /// Puts parents before their children, each node once, keeping the file's order among roots
  /// and among siblings.
  void ReadNodes() {
    const size_t count = gltf_.nodes.size();
    // The parent of each node in the file's numbering, or -1 for a root.
    std::vector<int> parents(count, -1);
    for (size_t i = 0; i < count; ++i) {
      for (const int child : gltf_.nodes[i].children) {
        // Called only for its check, which has to precede the use of `child` as an index into
        // `parents`.
        At(gltf_.nodes, child, "node");
        // This also refuses a node listed twice or named as its own child. With one parent at
        // most, AddNode reaches each node no more than once and its recursion ends.
        if (parents[child] != -1 || child == int(i)) {
          Fail(fmt::format("node {} has more than one parent", child));
        }
        parents[child] = int(i);
      }
    }
    newIndex_.assign(count, -1);
    for (size_t i = 0; i < count; ++i) {
      if (parents[i] == -1) AddNode(int(i), -1);
    }
    // Nodes in a circle all have a parent, so no root leads to them. If 0 and 1 are each other's
    // child, nothing is added, and 0 nodes against 2 gives it away.
    if (model_.nodes.size() != count) Fail("the nodes' parents go round in a circle");
    for (const ModelData::Node& node : model_.nodes) {
      if (node.mesh >= 0) At(model_.meshes, node.mesh, "mesh");
      // Compared with the file's skins, because the model's are not read until later.
      if (node.skin >= 0) At(gltf_.skins, node.skin, "skin");
    }
  }

  // `index` is the file's number and `parent` the new one. A node is added before its children, so
  // a parent's number is always the lower: if file node 1 is the parent of node 0, newIndex_
  // becomes {1, 0}.
  void AddNode(int index, int parent) {
    newIndex_[index] = int(model_.nodes.size());
    ModelData::Node node = ReadNode(gltf_.nodes[index]);
    node.parent = parent;
    model_.nodes.push_back(std::move(node));
    const int self = newIndex_[index];
    for (const int child : gltf_.nodes[index].children) AddNode(child, self);
  }

  void ReadSkins() {
    for (const tinygltf::Skin& source : gltf_.skins) {
      ModelData::Skin& skin = model_.skins.emplace_back();
      for (const int bone : source.joints) {
        At(gltf_.nodes, bone, "bone");
        // The file's node numbers no longer hold after ReadNodes, so bones are stored by their new
        // ones.
        skin.bones.push_back(newIndex_[bone]);
      }
      // glTF takes the matrices as identity when the skin gives none.
      std::vector<Mat4> bindPoses(skin.bones.size(), Mat4(1));
      if (source.inverseBindMatrices >= 0) {
        const Numbers matrices =
            ReadAccessor(gltf_, source.inverseBindMatrices, 16, "inverse bind matrices");
        if (matrices.count() != skin.bones.size()) {
          Fail(fmt::format("skin \"{}\" has {} bind poses for {} bones", source.name,
                           matrices.count(), skin.bones.size()));
        }
        for (size_t i = 0; i < bindPoses.size(); ++i) {
          // Column by column, as in Decompose.
          for (int j = 0; j < 16; ++j)
            bindPoses[i][j / 4][j % 4] = float(matrices.values[i * 16 + j]);
        }
      }
      skinPoses_.push_back(std::move(bindPoses));
    }
    for (const ModelData::Node& node : model_.nodes) {
      if (node.skin < 0 || node.mesh < 0) continue;
      std::vector<Mat4>& poses = model_.meshes[node.mesh].data->bindPoses;
      // The poses are kept with the mesh, not the node. Several nodes may therefore share a mesh
      // only if their skins have equal poses.
      if (!poses.empty() && poses != skinPoses_[node.skin]) {
        Fail(fmt::format("mesh {} is bound to two skins", node.mesh));
      }
      poses = skinPoses_[node.skin];
    }
  }

  const tinygltf::Model& gltf_;
  ModelData model_;
  // From the file's node number to the place in model_.nodes.
  std::vector<int> newIndex_;
  // Bind poses by skin number, held until the nodes show which mesh each skin belongs to.
  std::vector<std::vector<Mat4>> skinPoses_;
  // The place of the plain material, or -1 until one is needed.
  int plain_ = -1;
};

}  // namespace

ModelData ReadGltf(std::string_view bytes, std::string_view file) {
  tinygltf::TinyGLTF loader;
  // Both hooks must be set before loading, as the loader calls them while it parses.
  loader.SetFsCallbacks(NoFiles());
  loader.SetImageLoader(KeepPictureBytes, nullptr);
  tinygltf::Model gltf;
  std::string error, warning;
  try {
    // The loader takes the size as an unsigned int; a larger one would be cut short by the cast
    // below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) Fail("the file is too large");
    if (!loader.LoadBinaryFromMemory(&gltf, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size()))) {
      while (!error.empty() && error.back() == '\n') error.pop_back();
      Fail(error.empty() ? "it is not a glTF binary file" : error);
    }
    return ModelReader(gltf).Read();
  } catch (const BrokenModel& broken) {
    // Only BrokenModel is turned into a FileError; exceptions of other types pass through
    // unchanged.
    throw FileError(fmt::format("{}: {}", file, broken.what()));
  }
}

}  // namespace engine
