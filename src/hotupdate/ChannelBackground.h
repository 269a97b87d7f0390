// The animated title picture behind the updater and the login screen, which a distribution channel may vary.
#pragma once

#include "engine/scene/Node.h"

namespace hotupdate {

/// A node as large as the screen. It is the default background unless the setting "DiffLoadingBg" is on and the
/// channel has one of its own.
engine::Owned<engine::Node> makeChannelBackground(int channelId);
/// The picture that the background shows, for a screen that asks for it ahead so that it decodes in the background.
std::string_view channelBackgroundPicture(int channelId);

}  // namespace hotupdate
