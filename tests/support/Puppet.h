/*
 * Holds a skeleton and its atlas as text and writes both, with a matching page picture, into a
 * test's assets. The three are tied by name: the JSON names regions of the atlas, and the atlas
 * names the page. A test has to call write before it loads either path.
 */
#pragma once

#include "support/HeadlessTest.h"

/// A small skeleton for tests: a red body of 100 x 100 with a blue badge of 20 x 20 in its middle, and an arm.
namespace puppet {

constexpr const char* kJsonPath = "toy/puppet.json";
constexpr const char* kAtlasPath = "toy/puppet.atlas";

/// The flag is the top right quarter of its picture, white on the left and green on the right, and lies turned.
constexpr std::string_view kAtlas = R"(
page.png
size: 100, 20
format: RGBA8888
red
  xy: 0, 0
  size: 20.000000, 20.000000
blue
  xy: 30, 0
  size: 20, 20
flag
  rotate: true
  xy: 60, 0
  size: 20, 10
  orig: 40, 20
  offset: 20, 10
)";

// The arm stands at (100, 0) turned by 90 degrees, so the hand, 50 along it, is at (100, 50); the
// flag's -90 sets it upright again. Halfway through "slide" the arm's x is 130. In "wave" the
// badge is drawn behind the body until 0.5, when the flag goes too.
constexpr std::string_view kJson = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
          {"name": "hand", "parent": "arm", "x": 50}],
"slots": [{"name": "body", "bone": "root", "attachment": "red"}, {"name": "badge", "bone": "root", "attachment": "dot"},
          {"name": "held", "bone": "hand"}],
"skins": {
  "default": {"body": {"red": {"width": 100, "height": 100}}, "badge": {"dot": {"path": "blue"}},
              "held": {"flag": {"rotation": -90, "width": 200, "height": 100},
                       "stick": {"path": "red", "x": 10, "y": 5, "rotation": 90, "scaleX": 2}}},
  "plain": {"badge": {"dot": {"path": "red"}}}},
"events": {"step": {"int": 3, "string": "left"}},
"animations": {
  "slide": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}},
            "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "float": 1.5, "string": "right"}]},
  "rest": {"duration": 1, "bones": {"arm": {"translate": [{"x": -100}]}}},
  "curves": {"bones": {
    "arm": {"rotate": [{"angle": 350}, {"time": 1, "angle": 30}], "scale": [{"curve": "stepped"}, {"time": 1, "x": 2}]},
    "hand": {"translate": [{"curve": [0.42, 0, 1, 1]}, {"time": 1, "y": 100}], "rotate": [{"time": 0.75, "angle": 5}]}}},
  "wave": {"slots": {"held": {"attachment": [{"name": "flag"}, {"time": 0.5, "name": null}]},
                     "body": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "00ffffff"}]}},
           "drawOrder": [{"offsets": [{"slot": "badge", "offset": -1}]}, {"time": 0.5}]},
  "stick": {"slots": {"held": {"attachment": [{"name": "stick"}]}}}}
})";

inline void write(const HeadlessTest& test)
{
    engine::Image page(100, 20);
    for (int y = 0; y < page.height(); ++y) {
        // Colours run on 5 pixels sideways past their regions, so that smoothing does not mix in a
        // neighbour: blue is used from 30 to 49 and painted from 25 to 54. The flag lies turned at
        // x 60 to 69, which puts its right half, in green, in the upper rows.
        for (int x = 0; x < page.width(); ++x)
            page.at(x, y) = x < 25 ? colors::kRed : x < 55 ? colors::kBlue : y < 10 ? colors::kGreen : colors::kWhite;
    }
    test.writePicture("toy/page.png", page);
    test.writeAsset(kAtlasPath, kAtlas);
    test.writeAsset(kJsonPath, kJson);
}

} // namespace puppet
