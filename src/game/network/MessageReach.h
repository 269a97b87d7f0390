// How far the handling of a server message may reach.
#pragma once

#include <cstdint>

namespace game {

/// What a message's handler may bring about beyond its own feature, as the handler declares when it registers. Most
/// messages reach no further than their feature; a test that plays a random server holds back those that end the scene
/// or the session, so that the others meet a client that has had time to fill up.
enum class MessageReach : uint8_t {
    Feature,  ///< Its feature's models and views, notices and prompts.
    Result,   ///< Opens a result screen, which ends a fight, a dungeon or a draw.
    Scene,    ///< Loads a scene, which ends the one the role is in.
    Session,  ///< Moves the login on, or ends the connection.
};

}  // namespace game
