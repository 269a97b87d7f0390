// The bars of dungeon and boss scenes hold the top of the screen (title, time, start announcement, way out). Each bar
// keeps one of these while it shows; as long as any does, the main screen's plate of the chosen target sits under
// the bar instead of over it.
#pragma once

namespace game {

class SceneBarRoom {
public:
    SceneBarRoom() = default;
    SceneBarRoom(const SceneBarRoom&) = delete;
    SceneBarRoom& operator=(const SceneBarRoom&) = delete;
    ~SceneBarRoom() { give(); }

    /// The bar shows. Again while held: nothing.
    void take();
    /// The bar goes; the plate moves back once no other bar holds the room.
    void give();

    /// Whether a bar holds the top of the screen now.
    static bool isTaken() { return holders > 0; }

private:
    static void placeThePlate();

    static inline int holders = 0;
    bool _held = false;
};

}  // namespace game
