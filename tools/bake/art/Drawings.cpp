/*
 * Turns an SVG drawing into its game files. planDrawing() only collects the inputs and returns a
 * job; the drawing itself is loaded when that job runs bakeDrawing(), which writes loose pictures,
 * curves and shapes first, then the skeleton, then the layouts. look() goes past the jobs and
 * renders a single reference straight to a picture file.
 */
#include "art/Drawings.h"

#include "core/Files.h"
#include "layout/Layout.h"
#include "plist/Lists.h"
#include "skeleton/Skeleton.h"
#include "svg/Reader.h"

namespace bake {
namespace {

// Replaces only the last extension: "lion.svg" becomes "lion.anim.yaml".
fs::path animationFileOf(fs::path source)
{
    return source.replace_extension(".anim.yaml");
}

/// A layout writes the pictures of its own nodes, except those that are only defined, to be used elsewhere.
bool isLoosePicture(Element element)
{
    if (!has(element, "data-file"))
        return false;
    if (!markOf(element) || !has(rootOf(element), "data-layout"))
        return true;
    // These are the places where the layout reader does not descend: below something that is not
    // art, or below an unmarked element with a picture file of its own. A marked element in there
    // would otherwise have its picture written by nobody.
    for (Element above = element.parent(); above; above = above.parent())
        if (!isArt(above) || (has(above, "data-file") && !markOf(above)))
            return true;
    return false;
}

void writeLooseOutputs(const Library& library, Element element, const fs::path& folder)
{
    if (isLoosePicture(element))
        for (const auto& [path, bytes] :
             Picture(library, element).encode(picturePath(element, textOf(element, "data-file"))))
            writeOutput(folder, path, bytes);
    if (has(element, "data-curves"))
        writeOutput(folder, textOf(element, "data-curves"), curveList(element).plist());
    if (has(element, "data-shapes"))
        writeOutput(folder, textOf(element, "data-shapes"), shapeList(library, element).plist());
    // A body counts only as part of the shape list around it, so a stray one is reported instead
    // of being left out silently.
    if (has(element, "data-body") && !nearestWith(element, "data-shapes"))
        throw ElementError(element, "a body must lie inside an element with data-shapes");
}

void bakeDrawing(const fs::path& source, const fs::path& assets, const fs::path& folder)
{
    Library library;
    const Element root = library.load(source);
    for (const Element element : treeOf(root))
        writeLooseOutputs(library, element, folder);
    if (has(root, "data-skeleton"))
        writeSkeleton(library, root, readAnimations(animationFileOf(source), assets), folder);
    // One drawing may name several layout files. The tree is read once, which also writes its
    // pictures, and each path's extension then picks the format.
    if (const auto paths = split(textOf(root, "data-layout")); !paths.empty()) {
        const LayoutNode layout = readLayout(library, root, folder);
        for (const std::string& path : paths)
            writeOutput(folder, path,
                        path.ends_with(".plist") ? spriteList(layout).plist()
                                                 : layoutFile(layout, path, animationFileOf(source), assets).json());
    }
}

} // namespace

std::vector<Job> planDrawing(const fs::path& source, const fs::path& assets)
{
    if (source.extension() != ".svg")
        return {};
    Job job{.source = source, .recipe = kArtCodeVersion, .inputs = svgInputsOf(source)};
    // The animation file is not part of the SVG's own inputs, and without these a change to it
    // would not alter the job's key.
    for (const fs::path& input : animationInputsOf(animationFileOf(source), assets))
        job.inputs.push_back(input);
    // Captures copies, since the job runs long after the arguments of planDrawing() are gone.
    job.run = [=](const fs::path& folder) { bakeDrawing(source, assets, folder); };
    return {job};
}

void look(const std::string& href, const fs::path& output, double scale)
{
    const Reference reference(href, fs::current_path() / "");
    Library library;
    const Element element = library.find(reference.file, reference.id);
    if (!element)
        throw Error("there is no " + href);
    const Art art{{element}, [](Element below) { return !isArt(below) && !has(below, "data-guide"); }};
    const Matrix toPixels = Matrix::scaling({scale, scale});
    Image image = reference.id.empty() ? render(library, art, toPixels, (toPixels * viewBoxOf(element)).outset(0))
                                       : render(library, art, toPixels);
    if (image.box().empty())
        throw ElementError(element, "draws nothing");
    writeFile(output, image.encodeFor(output));
}

} // namespace bake
