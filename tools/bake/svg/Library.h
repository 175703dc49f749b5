#pragma once

#include "svg/Element.h"

#include <map>
#include <set>

namespace bake {

/// Loads drawings, and owns them. In a loaded drawing every <use> has become a <g> that holds a copy of what it
/// included. For one thread at a time.
class Library {
public:
    /// The root of the drawing. Throws if it, or one that it includes, is faulty.
    Element load(const fs::path& path);

    /// The element with this id, or the root for an empty one; null if there is none.
    Element find(const fs::path& path, const std::string& id);

    /// What a former <use> pointed at; null for any other element.
    Element includedBy(Element element) const;

    /// A resource by the id that `resourcesUsedBy` gives.
    Element resource(const std::string& id) const { return m_resources.at(id); }

private:
    struct Drawing {
        pugi::xml_document document;
        std::map<std::string, Element> parts;
    };

    Drawing& open(const fs::path& path);
    void index(Drawing& drawing);
    void expandUses(Element element, const fs::path& path);
    void expand(Element use, const fs::path& path);

    std::map<fs::path, Drawing> m_drawings;
    std::map<std::string, Element> m_resources;
    std::vector<Element> m_included;
    std::set<Element> m_expanding;
};

} // namespace bake
