#pragma once

#include <string>

/// A registry of textures by name, through which an atlas page can show a texture that is in no file. It keeps no
/// texture alive. Main thread only.
namespace engine {

class Texture;

/// A name that is already registered keeps its first texture.
void _addSlotAttachmentTexture(const std::string& name, Texture* texture);
Texture* _getSlotAttachmentTexture(const std::string& name);
void _removeSlotAttachmentTexture(const std::string& name);
void _clearSlotAttachmentTexture();

/// The texture registered as `path`, else the picture file of that path; null when that cannot be loaded.
Texture* createAtlasPageTexture(const std::string& path);

} // namespace engine
