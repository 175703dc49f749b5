#pragma once

#include "framework/layout/LayoutFormat.h"

namespace engine {
class BitmapLabel;
class Label;
class Node;
} // namespace engine

class ZQButton;
class ZQLayerJson;
class ZQSprite;

/// Builds the widget tree of one file into a layout, and registers its nodes there.
class LayoutReader {
public:
    /// With `usesSheets`, a picture's path is the name of a sprite frame.
    LayoutReader(ZQLayerJson& layout, bool usesSheets) : m_layout(layout), m_usesSheets(usesSheets) {}

    /// The root's options go to the layout itself, as to a panel.
    void readRoot(engine::Json root);

private:
    /// Null for a node that is left out, with all below it.
    engine::Node* readJsonNode(engine::Json json);
    engine::Node* createJsonNode(JsonNodeType type, engine::Json options);
    engine::Node* createSkeleton(engine::Json options);
    void readJsonNodeOptions(JsonNodeType type, engine::Json options, engine::Node& node);
    void readChildren(engine::Json json, engine::Node& parent);
    void readImage(engine::Json options, ZQSprite& sprite);
    void readButton(engine::Json options, ZQButton& button);
    /// False when the picture cannot be drawn.
    bool loadPicture(const std::string& path, ZQSprite& sprite);
    void reportMalformed(engine::Json options, std::string_view reason);

    ZQLayerJson& m_layout;
    bool m_usesSheets;
};
