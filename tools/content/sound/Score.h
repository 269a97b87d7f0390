// A sound written as parts in numbered notation: "1" to "7" are the degrees of the major scale and "0" is a rest; each
// "'" after one raises it an octave and each "," lowers it; ":1.5" gives its length in steps; "|" only helps the eye.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace content {

struct Note {
    std::string voice;
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds.
    double pitch = 0;   ///< Hertz.
    double glide = 0;   ///< Semitones gained over the note's length.
    double volume = 1;
};

struct Score {
    std::vector<Note> notes;
    double length = 0;  ///< Seconds, to the end of the longest part.
    bool loop = false;  ///< What rings on past the end is heard at the start.
    double echo = 0;    ///< From 0 (dry) to 1.
    double peak = 0;    ///< The level of the loudest sample, at most 1.

    static Score read(const engine::Json& recipe);
};

}  // namespace content
