/*
 * Places a PNG for each picture, and beside it a `.border` file when the SVG asks to be sliced.
 * Pictures come either from an `.svg` file of its own or from a table row that fills in a
 * template; both ways end in PlacePicture, which works from the expanded SVG.
 */
#include <pugixml.hpp>
#include <sstream>

#include "tools/pack/step.h"
#include "tools/pack/steps/svg_render.h"
#include "tools/pack/steps/svg_template.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

// Empty for a picture that is not sliced.
std::string BorderOf(const std::string& svg, const Location& where) {
  // A cheap text search spares most work: the SVG is parsed only if the name occurs somewhere. The
  // value is then read from the root element alone, so the attribute on an inner element ends in
  // the error below.
  if (svg.find("data-border") == svg.npos) return {};
  pugi::xml_document document;
  document.load_string(svg.c_str());
  const std::string border = document.document_element().attribute("data-border").value();
  float left, bottom, right, top;
  if (!(std::istringstream(border) >> left >> bottom >> right >> top)) {
    throw SourceError(where, "data-border takes four numbers: left, bottom, right and top");
  }
  // The numbers are only checked; the text goes out as written.
  return border;
}

// `stem` is the picture's address without an extension.
void PlacePicture(Pack& pack, const SourceFile& source, int line, const std::string& stem,
                  const std::string& svg) {
  pack.Place(source, stem + ".png", RenderedSvg(pack, svg), line);
  const std::string border = BorderOf(svg, source.At(line));
  if (!border.empty()) pack.Place(source, stem + ".border", Artifact::Of(border), line);
}

void StampPictures(Pack& pack, const SvgTemplates& templates, const SourceFile& file) {
  const std::string folder = file.address.substr(0, file.address.rfind('/') + 1);
  const Tsv table(file);
  for (const Tsv::Row& row : table.rows()) {
    SvgParameters parameters;
    for (size_t i = 0; i < row.cells.size(); ++i) {
      // Empty cells are left out rather than passed as empty values.
      if (!row.cells[i].empty()) parameters[table.columns()[i]] = row.cells[i];
    }
    const SourceFile& design = templates.Find(table.Required(row, "template"), row.where);
    PlacePicture(pack, file, row.where.line, folder + table.Required(row, "path"),
                 templates.ExpandSvg(design, parameters));
  }
}

void PackPictures(Pack& pack) {
  const SvgTemplates templates(pack);
  pack.ForEach(".svg", [&](const SourceFile& file) {
    // A template is drawn only through the table rows that name it.
    if (SvgTemplates::IsTemplate(file)) return;
    PlacePicture(pack, file, 0, file.AddressAs(""), templates.ExpandSvg(file));
  });
  pack.ForEach([](const SourceFile& file) { return IsTableOf(file, "pictures"); },
               [&](const SourceFile& file) { StampPictures(pack, templates, file); });
}

}  // namespace

REGISTER(PackStep, "pictures", PackPictures)

}  // namespace pack
