#pragma once

#include "svg/Element.h"

namespace bake {

/// The bones and slots that a drawing marks.
struct Rig {
    struct Bone {
        std::string name;
        std::string parent;
        /// In the drawing's coordinates.
        Point pivot;
        /// The scale of the drawing that it comes from, in which its moves are written. X is negative in a mirror.
        Point unit{1, 1};
        Element element;
    };

    struct Attachment {
        std::string name;
        std::vector<Element> parts;
    };

    struct Slot {
        std::string name;
        std::string bone;
        /// The slot whose `show` keys it obeys: its own name, or that of the slot whose alternative it is a piece of.
        std::string leader;
        /// Empty if nothing is shown.
        std::string setup;
        /// The group that states its canvas, if one does.
        Element canvas;
        std::vector<Attachment> attachments;
    };

    explicit Rig(Element root);

    /// Null if there is none.
    const Bone* bone(const std::string& name) const;
    const Slot* slot(const std::string& name) const;

    /// Parents first.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
};

} // namespace bake
