#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace engine {

// Draws a shifted copy of the text or picture on its object behind it.
class Shadow : public MeshModifier {
 public:
  void ModifyMesh(Mesh& mesh) override;
  // The mesh made last, made again only when `mesh` or the settings differ from what it was made
  // of. Most graphics do not change from one frame to the next, and making the copies anew cost a
  // busy screen of outlined words most of its frame.
  KeptMesh ModifiedMesh(KeptMesh mesh, Mesh& scratch) override;

  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{2, -2};
  FIELDS(Shadow, effectColor, effectDistance)

 protected:
  // Fills an empty mesh with the effect of `original_`: the copies, then the original.
  virtual void AddEffect(Mesh& mesh);
  // Keeps the mesh as it came in `original_`, every vertex of it in a part.
  void KeepOriginal(const Mesh& mesh);
  // Copies of the original's parts marked in `copied_`, shifted and in the effect's colour.
  void AddCopies(Mesh& mesh, std::span<const Vec2> offsets);
  // The original on top, each part in its paint of `paints_`.
  void AddOriginal(Mesh& mesh);

  Mesh original_;
  // One for each part of the original. Kept, so that a frame's mesh allocates nothing.
  std::vector<bool> copied_;
  std::vector<Paint> paints_;

 private:
  bool IsMadeOf(KeptMesh mesh) const;

  // Whether KeepOriginal put a part in front of the original's own.
  bool addedPart_ = false;
  // The version of the original, when it was a kept mesh.
  uint64_t originalVersion_ = 0;
  Mesh made_;
  uint64_t madeVersion_ = 0;
  std::optional<std::pair<Color, Vec2>> madeWith_;
};

// Draws copies all round, `effectDistance` away. Where the graphic is quads of an alpha picture
// that keeps room round each (a text's glyphs), one wider quad each draws all of them: the shader
// reads the picture where each copy would have it. A glyph of the outline's own colour, such as
// that of a shadow below the text, is drawn by its outline's quad too.
class Outline : public Shadow {
 public:
  float reach() const override;

 protected:
  void AddEffect(Mesh& mesh) override;

 private:
  // The outline's step in texels along each axis when the shader can draw it for `part`.
  std::optional<Vec2> ShaderStep(size_t part) const;
  // Marks in `filled_` the glyphs of `part` that its outline quads draw, while `leading` holds:
  // those of the outline's colour that no glyph of another colour is drawn before. True for any.
  bool MarkFilled(size_t part, bool& leading);
  void AddOutlineQuads(Mesh& mesh, size_t part, const Paint& paint) const;
  // As AddOriginal, but for the glyphs in `filled_`.
  void AddUnfilled(Mesh& mesh);

  // One for each vertex of the original.
  std::vector<bool> filled_;
};

}  // namespace engine
