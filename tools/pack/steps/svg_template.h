#pragma once

#include <map>
#include <string>

#include "tools/pack/pack.h"

namespace pack {

using SvgParameters = std::map<std::string, std::string>;

// Resolves parameters and includes, as docs/content.md describes. Throws SourceError.
class SvgTemplates {
 public:
  explicit SvgTemplates(const Pack& pack);

  static bool IsTemplate(const SourceFile& file);

  // `name` is counted from a templates/ folder; `user` is blamed when there is no such file.
  const SourceFile& Find(const std::string& name, const Location& user) const;

  // A self-contained SVG document.
  std::string ExpandSvg(const SourceFile& file, const SvgParameters& parameters = {}) const;

 private:
  std::map<std::string, const SourceFile*> templates_;
};

}  // namespace pack
