/*
 * Turns a marked drawing into a skeleton: a JSON file, and an atlas with its pages.
 * writeSkeleton() reads the Rig, puts its bones and slots into a Value, and lets SkinMaker render
 * the attachments, which fills the Atlas on the way; so the atlas can be written only after the
 * skins are made. Positions change from the drawing's coordinates, where y points down, into
 * offsets from a bone, where y points up.
 */
#include "skeleton/Skeleton.h"

#include "core/Files.h"
#include "layout/Picture.h"
#include "skeleton/Atlas.h"

#include <algorithm>

namespace bake {
namespace {

Value bonesOf(const Rig& rig)
{
    Value bones;
    for (const Rig::Bone& bone : rig.bones) {
        Value entry = Value::Object{{"name", bone.name}};
        if (const Rig::Bone* parent = rig.bone(bone.parent)) {
            entry["parent"] = parent->name;
            entry["x"] = bone.pivot.x - parent->pivot.x;
            // With the parent's pivot at 100, 200 and the bone's at 130, 150, this gives x 30 and
            // y 50.
            entry["y"] = parent->pivot.y - bone.pivot.y;
        }
        bones.add(entry);
    }
    return bones;
}

Value slotsOf(const Rig& rig)
{
    Value::Array slots;
    for (const Rig::Slot& slot : rig.slots) {
        slots.push_back(Value::Object{{"name", slot.name}, {"bone", slot.bone}});
        // A piece of an alternative that isn't the setup starts out empty.
        if (std::ranges::count(slot.attachments, slot.setup, &Rig::Attachment::name) > 0)
            slots.back()["attachment"] = slot.setup;
    }
    return slots;
}

bool dependsOnSkin(const Art& art)
{
    return !wordsWithin(art, "data-skin").empty() ||
           std::ranges::any_of(art.parts, [](Element part) { return nearestWith(part, "data-skin"); });
}

class SkinMaker {
public:
    SkinMaker(const Library& library, Element root, const Rig& rig, Atlas& atlas)
        : m_library(library), m_root(root), m_rig(rig), m_atlas(atlas),
          m_resolution(numberOf(root, "data-resolution", 1))
    {
        // regionOf() divides by the resolution.
        if (m_resolution <= 0)
            throw ElementError(root, "data-resolution must be more than 0");
    }

    Value make()
    {
        const std::vector<std::string> names = wordsWithin({{m_root}}, "data-skin");
        Value skins = Value::Object{{"default", Value::Object()}};
        for (const Rig::Slot& slot : m_rig.slots)
            for (const Rig::Attachment& attachment : slot.attachments) {
                Art art{attachment.parts};
                // The first skin doubles as the default, so that the default has art where skins
                // differ.
                art.skin = names.empty() ? "" : names.front();
                const Value plain = regionOf(slot, art);
                skins["default"][slot.name][attachment.name] = plain;
                // Art that doesn't depend on the skin goes into the default alone.
                if (!dependsOnSkin(art))
                    continue;
                for (const std::string& name : names) {
                    art.skin = name;
                    skins[name][slot.name][attachment.name] = name == names.front() ? plain : regionOf(slot, art);
                }
            }
        return skins;
    }

private:
    Value regionOf(const Rig::Slot& slot, const Art& art)
    {
        const Matrix toPixels = Matrix::scaling({m_resolution, m_resolution});
        const Point pivot = toPixels * m_rig.bone(slot.bone)->pivot;
        Image image = art.parts.empty() ? Image() : render(m_library, art, toPixels);
        // If nothing is drawn there is no box to centre, so a small one around the pivot takes its
        // place.
        const Box ink = image.box().empty() ? Box{pivot.x, pivot.y} : image.box();
        const Box box = slot.canvas ? statedBox(slot.canvas, toPixels)->outset(0) : ink.outset(1);
        // The box is in pixels, the result in the drawing's units. At a resolution of 2, a pivot
        // at 100, 80 pixels and a centre at 120, 60 differ by 20, -20, which gives x 10 and y 10.
        const Point centre = box.at(kCentre) - pivot;
        return Value::Object{{"path", m_atlas.add(image.on(box))},
                             {"x", centre.x / m_resolution},
                             {"y", -centre.y / m_resolution},
                             {"width", box.width / m_resolution},
                             {"height", box.height / m_resolution}};
    }

    const Library& m_library;
    Element m_root;
    const Rig& m_rig;
    Atlas& m_atlas;
    double m_resolution;
};

} // namespace

void writeSkeleton(const Library& library, Element root, const std::vector<Animation>& animations,
                   const fs::path& folder)
{
    const std::string path = textOf(root, "data-skeleton");
    // Endings such as ".json" and ".atlas" are appended to the path.
    if (path.empty() || fs::path(path).has_extension())
        throw ElementError(root, "data-skeleton must be a path without an extension");
    const Rig rig(root);
    Atlas atlas;
    Value skeleton = Value::Object{
        {"bones", bonesOf(rig)}, {"slots", slotsOf(rig)}, {"skins", SkinMaker(library, root, rig, atlas).make()}};
    addAnimations(skeleton, rig, animations);
    writeOutput(folder, path + ".json", skeleton.json());
    atlas.write(folder, path);
}

} // namespace bake
