// Messages 15200 to 15299: the mailbox.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// One mail, with what it carries.
struct MailRecord {
    struct Item {
        struct Attr {
            int16_t type = 0;
            int32_t target = 0;
            int32_t value = 0;
            std::string desc;
            FIELDS(type, target, value, desc)
        };

        int32_t base_id = 0;
        int8_t bind = 0;
        int32_t quantity = 0;
        std::vector<Attr> exattr;
        FIELDS(base_id, bind, quantity, exattr)
    };

    Int64 id;
    int32_t send_time = 0;
    Int64 from_rid;
    std::string from_name;
    Int64 to_rid;
    std::string to_name;
    int8_t status = 0;  ///< 0 unread, 1 read.
    int8_t attach_status = 0;
    std::string subject;
    std::string content;  ///< In the notice format; a leading mail token names a template of the notice table.
    std::vector<Item> items;
    FIELDS(id, send_time, from_rid, from_name, to_rid, to_name, status, attach_status, subject, content, items)
};

struct MailId {
    Int64 id;
    FIELDS(id)
};

/// Asks for the whole mailbox.
struct P15200 {
    MESSAGE(P15200)
};

struct U15201 {
    std::vector<MailRecord> mails;
    MESSAGE(U15201, mails)
};

/// A new mail: the first entry.
struct U15202 {
    std::vector<MailRecord> mails;
    MESSAGE(U15202, mails)
};

/// Deletes the mails.
struct P15203 {
    std::vector<MailId> ids;
    MESSAGE(P15203, ids)
};

struct U15204 {
    std::vector<MailId> ids;
    MESSAGE(U15204, ids)
};

/// Marks the mails read.
struct P15205 {
    std::vector<MailId> ids;
    MESSAGE(P15205, ids)
};

struct U15206 {
    std::vector<MailId> ids;
    MESSAGE(U15206, ids)
};

/// Claims what the mail carries.
struct P15208 {
    Int64 id;
    MESSAGE(P15208, id)
};

struct U15209 {
    Int64 id;
    MESSAGE(U15209, id)
};

/// Claims what every mail carries, and deletes them all.
struct P15210 {
    MESSAGE(P15210)
};

}  // namespace proto
