// The chat's faces, and the rules of its channels.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// What a face needs before it can be used.
enum class FACE_LIMIT_TYPE { VIP = 1 };

struct FaceLimitRow {
    int type = 0;  ///< Of `FACE_LIMIT_TYPE`.
    int value = 0;
    FIELDS(type, value)
};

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
    int c_send = 0;                ///< 1: picking it sends it at once; 0: it joins the input.
    std::optional<FaceLimitRow> limit;
    std::string limit_desc;  ///< Shown while it is locked.
    FIELDS(id, group, sframe, eframe, delay, width, height, scale, fix_pos, c_send, limit, limit_desc)
};

struct ChatChannelRow {
    int lev = 0;       ///< The VIP level needed to send.
    int cd = 0;        ///< Seconds between two sends.
    int time = 0;      ///< Seconds that a barrage line takes to cross the screen.
    std::string icon;  ///< The portrait frame of lines without a sender, without ".png".
    FIELDS(lev, cd, time, icon)
};

/// A portrait frame or a chat bubble, by the id that also names its animation sheet.
struct ChatFrameRow {
    int id = 0;
    // A portrait frame:
    int offx = 0, offy = 0;
    int marginTop = 0;  ///< The portrait stands so far above the bubble's top.
    int gap = 0;        ///< Added to the item's height above the portrait.
    // A bubble:
    std::vector<int> scale9;  ///< The cap insets: left, top, right, bottom.
    int maxTextWidth = 0;
    std::optional<Point> margin;  ///< Added around the text: width and height.
    int minWidth = 0, minHeight = 0;
    std::optional<Point> offset;  ///< Of the text inside the bubble.
    FIELDS(id, offx, offy, marginTop, gap, scale9, maxTextWidth, margin, minWidth, minHeight, offset)
};

/// The portrait frame and the bubble of a line that names none.
inline constexpr int kDefaultHeadFrame = 6500;
inline constexpr int kDefaultBubble = 5500;

struct ChatTables {
    Rows<int, FaceRow> DATA1;
    Rows<int, ChatChannelRow> DATA2;  ///< By channel number.
    Rows<int, ChatFrameRow> DATA3;
    FIELDS(DATA1, DATA2, DATA3)
};

extern const ChatTables& ChatData;

}  // namespace config
