// Every declared message, by id, and the owner of a message whose type is known only at run time.
#pragma once

#include <memory>

#include "data/wire/Message.h"

namespace data {
struct Type;
class Ref;
}  // namespace data

namespace proto {

struct MessageType {
    MessageName name;
    const data::Type* fields;
    std::shared_ptr<void> (*create)();
};

/// Throws when the id is taken or a field cannot go on the wire.
void registerProto(const MessageType& type);

/// Null for an unknown id.
const MessageType* findMessageType(uint16_t id);
/// In the order of their ids.
std::vector<const MessageType*> allMessageTypes();

class AnyMessage {
public:
    /// A message with every field at its default.
    explicit AnyMessage(const MessageType& type) : _type(&type), _message(type.create()) {}

    const MessageType& type() const { return *_type; }
    uint16_t id() const { return _type->name.id; }
    MessageRef ref() const { return {id(), _message.get()}; }
    void* address() { return _message.get(); }
    /// For walking and setting the fields by name.
    data::Ref fields();

private:
    const MessageType* _type;
    std::shared_ptr<void> _message;
};

}  // namespace proto
