#pragma once

#include "svg/Element.h"

namespace bake {

/// Parses an SVG file and checks its `data-` attributes. Every element is given its `kPlace` and `kName`, styles are
/// turned into attributes, and the ids of resources are prefixed, so that they clash with no other file's.
void readSvg(const fs::path& path, const std::string& prefix, pugi::xml_document& document);

/// The ids of the resources that an element's attributes refer to.
std::vector<std::string> resourcesUsedBy(Element element);

/// A file and all that it includes, directly or not, each once.
std::vector<fs::path> svgInputsOf(const fs::path& path);

/// What an href such as "../cast/lion.svg#head" in the file `from` points at. The id may be empty.
struct Reference {
    Reference(const std::string& href, const fs::path& from);

    fs::path file;
    std::string id;
};

} // namespace bake
