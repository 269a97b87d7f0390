/*
 * Holds fields in the order they were added, which both the signature and the wire text follow.
 */
#include "native/Form.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"

namespace native {

// Splits before decoding, so an escaped "&" or "=" stays inside its value. Only the first "="
// divides: "a=b=c" gives "a" the value "b=c". An item without one is dropped.
Form Form::decode(std::string_view text) {
    Form form;
    for (const std::string_view item : engine::split(text, "&")) {
        const size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        form.add(engine::percentDecode(item.substr(0, equals)), engine::percentDecode(item.substr(equals + 1)));
    }
    return form;
}

Form& Form::add(std::string name, std::string value) {
    _fields.push_back({std::move(name), std::move(value)});
    return *this;
}

Form& Form::addUnlessEmpty(std::string name, std::string value) {
    return value.empty() ? *this : add(std::move(name), std::move(value));
}

std::string Form::get(std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    return field == _fields.end() ? std::string() : field->value;
}

Form Form::select(std::initializer_list<std::string_view> names) const {
    Form selection;
    // A name the form lacks is added with an empty value, so it still takes part in the signature.
    for (const std::string_view name : names) selection.add(std::string(name), get(name));
    return selection;
}

// The fields a=1 and b=2 with the key K are hashed as "a=1&b=2&key=K".
std::string Form::signature(std::string_view key) const {
    std::string text;
    for (const Field& field : _fields) text += field.name + "=" + field.value + "&";
    return engine::md5(text.append("key=").append(key));
}

std::string Form::encode() const {
    std::string text;
    for (const Field& field : _fields) {
        if (!text.empty()) text += '&';
        text += engine::percentEncode(field.name) + "=" + engine::percentEncode(field.value);
    }
    return text;
}

}  // namespace native
