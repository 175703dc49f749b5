#pragma once

class VDSnapshotLayer;

/// What every screen with a camera does with its photo.
namespace photos {

/// Close, mail and album, with the tags that `PBase` names. A store that forbids sharing gets close and album alone.
void addButtons(VDSnapshotLayer& view, int touchPriority, bool withSocialButton);
void mailLast();
/// Does nothing soon after the photo was taken or saved.
void saveLastToAlbum();

} // namespace photos
