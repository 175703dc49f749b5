/*
 * Walks a drawing and derives bones, slots and attachments from its `data-` attributes.
 * RigReader::read() goes down the tree with a Context passed by value, which hands the current
 * bone, visibility and slot to the children; shown elements with no marks inside become parts of
 * an attachment. m_open remembers which attachment takes the next part, so that slots follow the
 * order of drawing. The constructor checks parents and sorts the bones only after the whole tree
 * is read, since a parent may be drawn later than its children.
 */
#include "skeleton/Rig.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake {
namespace {

bool isRigged(Element element)
{
    return has(element, "data-bone") || has(element, "data-slot") || has(element, "data-parent");
}

// Being hidden doesn't rule out art of a skin or of the base variant.
bool isShown(Element element)
{
    return !isHidden(element) || has(element, "data-skin") || lists(element, "data-variant", "base");
}

std::vector<Element> artIn(Element group)
{
    std::vector<Element> children = childrenOf(group);
    std::erase_if(children, [](Element child) { return !isArt(child); });
    return children;
}

template <typename IsTaken>
std::string freeName(const std::string& name, IsTaken isTaken)
{
    std::string candidate = name;
    for (int number = 2; isTaken(candidate); ++number)
        candidate = name + std::to_string(number);
    return candidate;
}

class RigReader {
public:
    explicit RigReader(Rig& rig) : m_rig(rig) {}

    struct Context {
        std::string bone = "root";
        bool shown = true;
        /// Set within an alternative of a slot.
        std::string slot;
        std::string alternative;
    };

    void read(Element element, Context context)
    {
        // This comes before addBone(), so that `data-parent` sets what the new bone hangs from;
        // without `data-bone` it moves the art itself to that bone.
        context.bone = textOf(element, "data-parent", context.bone);
        if (has(element, "data-bone"))
            context.bone = addBone(element, context.bone);
        if (has(element, "data-slot") && context.slot.empty())
            readSlot(element, context);
        else
            readArt(element, context);
    }

private:
    void readArt(Element element, const Context& context)
    {
        // find_node() looks only at descendants, so a bone's own group can still become a single
        // part once its bone is added.
        if (!element.find_node(isRigged) && !is(element, "svg"))
            return addPart(element, context);
        for (const Element child : artIn(element)) {
            Context inner = context;
            inner.shown &= isShown(child);
            read(child, inner);
        }
    }

    std::string addBone(Element element, const std::string& parent)
    {
        const Matrix world = worldOf(element);
        // The root of the determinant is the mean scale: a mirrored doubling has a determinant of
        // -4 and gives a unit of -2, 2.
        const double size = std::sqrt(std::abs(world.determinant()));
        Rig::Bone bone{textOf(element, kName),
                       parent,
                       world * pointOf(element, "data-bone"),
                       {world.determinant() < 0 ? -size : size, size},
                       element};
        if (bone.name.empty())
            throw ElementError(element, "a bone needs an id");
        // A marked root at the origin is the bone that is already there, and only passes on its
        // unit; any other "root" is renamed below.
        if (bone.name == "root" && parent == "root" && bone.pivot.length() < 0.01) {
            m_rig.bones.front().unit = bone.unit;
            return "root";
        }
        bone.name = freeName(bone.name == "root" ? "figure" : bone.name, [&](auto& name) { return m_rig.bone(name); });
        m_rig.bones.push_back(bone);
        return bone.name;
    }

    void readSlot(Element group, const Context& context)
    {
        const std::string name = freeName(textOf(group, "data-slot"), [&](auto& other) { return m_rig.slot(other); });
        const size_t index = m_rig.slots.size();
        m_rig.slots.push_back({name, context.bone, name, "", has(group, "data-canvas") ? group : Element()});

        std::vector<Element> alternatives = artIn(group);
        // If no child has an id, the whole group is the only alternative, named after the slot.
        if (std::ranges::none_of(alternatives, [](Element child) { return has(child, kName); }))
            alternatives = {group};
        for (const Element child : alternatives) {
            // Alternatives start out as shown even if the drawing hides them, since an animation
            // may show them later.
            const Context inner{context.bone, true, name, child == group ? name : textOf(child, kName)};
            if (inner.alternative.empty())
                throw ElementError(child, "every alternative of the slot " + name + " needs an id");
            // Looked up by index on each turn, as reading an alternative can grow m_rig.slots and
            // move its elements.
            Rig::Slot& slot = m_rig.slots[index];
            if (slot.setup.empty() && context.shown && isShown(child))
                slot.setup = inner.alternative;
            slot.attachments.push_back({inner.alternative});
            m_open = {index, inner};
            // The group itself skips read(), which would add its bone a second time.
            child == group ? readArt(child, inner) : read(child, inner);
        }
        m_open.reset();
    }

    /// Art goes on into the open attachment until a bone or a slot interrupts it.
    void addPart(Element element, const Context& context)
    {
        const bool isEmptyGroup = is(element, "g") && artIn(element).empty();
        if (!context.shown || isEmptyGroup)
            return;
        // A slot has one bone, so art on another one needs a new slot. Within an alternative, that
        // slot is a piece: the marked slot is its leader and the alternative gives its
        // attachment's name, so that they show and hide together.
        if (!m_open || m_open->context.bone != context.bone) {
            // No marked slot can have this name.
            const std::string name = context.bone + "#" + std::to_string(m_rig.slots.size());
            const std::string attachment = context.slot.empty() ? name : context.alternative;
            const std::string setup = context.slot.empty() ? name : m_rig.slot(context.slot)->setup;
            m_open = {m_rig.slots.size(), context};
            m_rig.slots.push_back(
                {name, context.bone, context.slot.empty() ? name : context.slot, setup, {}, {{attachment}}});
        }
        m_rig.slots[m_open->slot].attachments.back().parts.push_back(element);
    }

    struct Open {
        size_t slot;
        Context context;
    };

    Rig& m_rig;
    std::optional<Open> m_open;
};

/// `data-parent` may name a bone that is drawn later.
void putParentsFirst(std::vector<Rig::Bone>& bones)
{
    std::set<std::string> placed{"root"};
    // Moves the first bone whose parent is placed to the front of the rest: root, hand (on arm),
    // arm becomes root, arm, hand. If none is ready, the parents form a ring, as the constructor
    // has already refused missing ones.
    for (auto next = bones.begin() + 1; next != bones.end(); ++next) {
        const auto ready = std::find_if(next, bones.end(), [&](auto& bone) { return placed.contains(bone.parent); });
        if (ready == bones.end())
            throw ElementError(next->element, "the bone hangs from itself");
        std::rotate(next, ready, ready + 1);
        placed.insert(next->name);
    }
}

} // namespace

Rig::Rig(Element root) : bones{{"root"}}
{
    RigReader(*this).read(root, {});
    for (const Element element : treeOf(root))
        if (has(element, "data-parent") && !bone(textOf(element, "data-parent")))
            throw ElementError(element, "there is no bone \"" + textOf(element, "data-parent") + "\"");
    putParentsFirst(bones);
}

const Rig::Bone* Rig::bone(const std::string& name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

const Rig::Slot* Rig::slot(const std::string& name) const
{
    const auto found = std::ranges::find(slots, name, &Slot::name);
    return found == slots.end() ? nullptr : &*found;
}

} // namespace bake
