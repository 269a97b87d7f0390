// The templates of notices and mails, and the links that their tokens can name. "~s" in a template is a token's slot.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct NoticeRow {
    int id = 0;
    std::string type;  ///< The atom by which features name it: "notice_gain_notice".
    std::string contens;
    std::vector<uint8_t> show_style;  ///< The channels it goes to.
    int show_lev = 0;                 ///< The server's.
    FIELDS(id, type, contens, show_style, show_lev)
};

struct NoticeTables {
    struct Mail {
        std::string contens;
        FIELDS(contens)
    };
    struct Atom {
        int id = 0;
        FIELDS(id)
    };
    struct OpenLink {
        std::string str;
        std::string type;
        std::optional<Jump> deply;  ///< Without one, `str` is plain text.
        FIELDS(str, type, deply)
    };
    struct HandlerLink {
        std::string type;
        std::string str;
        FIELDS(type, str)
    };

    Rows<int, NoticeRow> DATA1;
    Rows<int, Mail> DATA4;
    Rows<std::string, Atom> DATA5;  ///< Made from `DATA1`.
    Rows<int, OpenLink> open;
    Rows<int, HandlerLink> handler;
    FIELDS(DATA1, DATA4, DATA5, open, handler)

    void derive();
};

extern const NoticeTables& NoticeData;

}  // namespace config
