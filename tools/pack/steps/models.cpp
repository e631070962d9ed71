#include <filesystem>

#include "tools/pack/step.h"
#include "tools/pack/steps/model_source.h"

namespace pack {
namespace {

// Each `.model` becomes a glTF binary file beside it, which the game loads as it would one from
// any modelling tool.
void PackModels(Pack& pack) {
  pack.ForEach(".model", [&](const SourceFile& file) {
    const std::string source = file.Read();
    const Location where = file.At();
    const engine::ModelData model = CompileModelSource(source, where);
    for (const std::string& picture : model.pictures) {
      if (!picture.empty())
        pack.Need(Kind::Resource,
                  std::filesystem::path(picture).replace_extension().generic_string(), where);
    }
    pack.Place(file, file.AddressAs(".glb"), Artifact::Of(engine::WriteGltf(model)));
  });
}

}  // namespace

REGISTER(PackStep, "models", PackModels)

}  // namespace pack
