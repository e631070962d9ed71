#pragma once

#include <string_view>

#include "engine/model/gltf_reader.h"
#include "tools/pack/diagnostics.h"

namespace pack {

// A model written by hand, as a `.model` file of nested nodes:
//
//   <Model>
//     <Material name="Skin" color="#F6D5C8" shader="Lit" transparent="0" picture="Chara/skin.png"/>
//     <Node name="Hips" position="0 1 0" rotation="0 90 0" scale="1 1 1">
//       <Node name="Head" position="0 0.6 0"/>
//     </Node>
//     <Node name="Body">
//       <Mesh name="ch000_head" bones="Hips Head">
//         <Box part="Face" size="0.4 0.4 0.4" at="0 1.6 0" material="Skin" bone="Head"/>
//         <Sphere part="Eye" radius="0.05" segments="12" at="0.1 1.65 -0.2" material="Skin"/>
//         <Quad part="Mouth" size="0.1 0.02" at="0 1.5 -0.21" material="Skin"/>
//         <Shape name="face_blendShape.bl_laugh"><Move part="Mouth" by="0 0.01 0" scale="1.4 2
//         1"/></Shape>
//       </Mesh>
//     </Node>
//   </Model>
//
// A sphere given a `size` in place of a `radius` is an ellipsoid of those diameters.
// Rotations are Euler degrees, applied as the engine applies them. Each part follows one bone
// wholly (the first when it names none); a mesh without `bones` is rigid. A shape moves and scales
// the vertices of its parts about each part's centre. Bind poses come from the nodes at rest.
engine::ModelData CompileModelSource(std::string_view source, const Location& where);

}  // namespace pack
