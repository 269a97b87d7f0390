// The chat's faces, and the rules of its channels.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct FaceRow {
    int id = 0;
    int group = 0;  ///< Its page in the picker.
    int sframe = 0;
    int eframe = 0;
    int delay = 0;  ///< Milliseconds a frame.
    int width = 0;
    int height = 0;
    int scale = 100;               ///< In the picker.
    std::optional<Point> fix_pos;  ///< Moves a message that holds this face.
    FIELDS(id, group, sframe, eframe, delay, width, height, scale, fix_pos)
};

struct ChatChannelRow {
    int lev = 0;   ///< The VIP level needed to send.
    int cd = 0;    ///< Seconds between two sends.
    int time = 0;  ///< Seconds that a barrage line takes to cross the screen.
    FIELDS(lev, cd, time)
};

struct ChatTables {
    Rows<int, FaceRow> DATA1;
    Rows<int, ChatChannelRow> DATA2;  ///< By channel number.
    FIELDS(DATA1, DATA2)
};

extern const ChatTables& ChatData;

}  // namespace config
