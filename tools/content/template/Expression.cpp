/*
 * Works out the expressions that stand in braces inside texts. `interpolate` finds each pair of
 * braces and passes its contents to `evaluate`, whose `Evaluator` reads them from left to right in
 * a single pass without building a tree. Its methods call each other from the loosest binding to
 * the tightest, `choice`, `binary`, `operand`, and each takes what it has read off the front of
 * `_rest`, so the order of the calls is the grammar.
 */
#include "content/template/Expression.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/base/Error.h"

namespace content {
namespace {

using engine::fail;

// A higher precedence binds tighter. Both sides are worked out before `apply` runs, so `||` and
// `&&` pick one of two finished values, and an error on the right is thrown whatever the left is.
struct Operator {
    std::string_view symbol;
    int precedence;
    Term (*apply)(const Term&, const Term&);
};

using Operand = const Term&;

// Longer symbols come before those that they begin with.
constexpr std::array<Operator, 13> kOperators{{
    {"||", 1, [](Operand a, Operand b) { return a.truth() ? a : b; }},
    {"&&", 2, [](Operand a, Operand b) { return a.truth() ? b : a; }},
    {"==", 3, [](Operand a, Operand b) { return Term(a == b); }},
    {"!=", 3, [](Operand a, Operand b) { return Term(a != b); }},
    {"<=", 3, [](Operand a, Operand b) { return Term(a.number() <= b.number()); }},
    {">=", 3, [](Operand a, Operand b) { return Term(a.number() >= b.number()); }},
    {"<", 3, [](Operand a, Operand b) { return Term(a.number() < b.number()); }},
    {">", 3, [](Operand a, Operand b) { return Term(a.number() > b.number()); }},
    {"+", 4,
     [](Operand a, Operand b) {
         // 1 + 2 is 3, but 1 + '2' is the text "12".
         return a.isNumber() && b.isNumber() ? Term(a.number() + b.number()) : Term(a.text() + b.text());
     }},
    {"-", 4, [](Operand a, Operand b) { return Term(a.number() - b.number()); }},
    {"*", 5, [](Operand a, Operand b) { return Term(a.number() * b.number()); }},
    {"/", 5, [](Operand a, Operand b) { return Term(a.number() / b.number()); }},
    {"%", 5, [](Operand a, Operand b) { return Term(std::fmod(a.number(), b.number())); }},
}};

/// Works the value out while reading it, except in the branch of a choice that is not taken, which is only read.
class Evaluator {
public:
    // Keeps only a view and a reference, so the text and the names must outlive the evaluator.
    Evaluator(std::string_view text, const Names& names) : _rest(text), _names(names) {}

    Term whole() {
        Term value = choice();
        if (!engine::trim(_rest).empty()) fail("unexpected \"{}\"", _rest);
        return value;
    }

private:
    // Takes `symbol` off the front if it is there. Spaces before it are dropped either way, which
    // is what allows them between symbols and words.
    bool accept(std::string_view symbol) {
        _rest = engine::trim(_rest);
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail("expected \"{}\"", symbol);
    }

    // The predicate gets an unsigned char because `std::isalnum` is undefined for negative values.
    template <class Predicate>
    std::string_view takeWhile(Predicate belongs) {
        size_t length = 0;
        while (length < _rest.size() && belongs(static_cast<unsigned char>(_rest[length]))) ++length;
        return std::exchange(_rest, _rest.substr(length)).substr(0, length);
    }

    // Both branches have to be read, whichever is taken, to get past them in the text. As a branch
    // is itself a choice, a ? b : c ? d : e groups as a ? b : (c ? d : e).
    Term choice() {
        Term condition = binary(1);
        if (!accept("?")) return condition;
        const Term yes = branch(condition.truth());
        expect(":");
        const Term no = branch(!condition.truth());
        return condition.truth() ? yes : no;
    }

    Term branch(bool taken) {
        // Once skipping, everything nested inside is skipped as well, even the branch that an
        // inner condition picks.
        const bool wasSkipping = std::exchange(_skipping, _skipping || !taken);
        Term value = choice();
        _skipping = wasSkipping;
        return value;
    }

    Term binary(int lowestPrecedence) {
        Term left = operand();
        while (const Operator* found = acceptOperator(lowestPrecedence)) {
            // Reading the right side one level higher groups equals from the left: 10 - 4 - 3 is
            // (10 - 4) - 3 = 3. In 1 + 2 * 3 the right side may still take the `*`, as 5 is not
            // below 4 + 1.
            left = found->apply(left, binary(found->precedence + 1));
        }
        return left;
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= lowestPrecedence && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    Term operand() {
        // Signs apply to the next operand alone, so -2 * 3 is (-2) * 3, and they can be stacked.
        if (accept("-")) return -operand().number();
        if (accept("!")) return !operand().truth();
        if (accept("(")) {
            Term value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string text(takeWhile([](int c) { return c != '\''; }));
            expect("'");
            // In a skipped branch 0 stands in for texts, names and calls. Unknown names are then
            // not looked up, and arithmetic on what would be a text does not throw.
            return _skipping ? Term(0) : text;
        }
        // The dot belongs to a word so that 1.5 is read whole; names may hold dots too.
        const std::string_view word = takeWhile([](int c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) fail("expected a value");
        // Numbers are tried first, so a word that reads as one is never looked up as a name.
        if (const auto number = engine::parseNumber<double>(word)) return *number;
        if (accept("(")) return call(word);
        return _skipping ? Term(0) : _names.at(word);
    }

    Term call(std::string_view function) {
        std::vector<Term> arguments;
        // A call needs at least one argument: empty brackets fail with "expected a value".
        do arguments.push_back(choice());
        while (accept(","));
        expect(")");
        return _skipping ? Term(0) : callFunction(function, arguments, _names);
    }

    std::string_view _rest;
    const Names& _names;
    bool _skipping = false;
};

}  // namespace

double Term::number() const {
    if (!isNumber()) fail("expected a number, found '{}'", text());
    return std::get<double>(_value);
}

std::string Term::text() const {
    if (!isNumber()) return std::get<std::string>(_value);
    // Dividing by zero does not fail by itself; it is caught here, once the result is to be
    // written.
    if (!std::isfinite(number())) fail("the result is not a number");
    return fmt::format("{}", std::round(number() * 1000) / 1000 + 0.0);  // Adding zero turns -0 into 0.
}

bool Term::truth() const {
    return isNumber() ? number() != 0 : !std::get<std::string>(_value).empty();
}

const Term& Names::at(std::string_view name) const {
    for (const Terms* terms : {&variables, &palette}) {
        if (const auto found = terms->find(name); found != terms->end()) return found->second;
    }
    fail("unknown name \"{}\"", name);
}

Term evaluate(std::string_view expression, const Names& names) {
    try {
        return Evaluator(expression, names).whole();
    } catch (const engine::Error& error) {
        // Doubled braces print as single ones, so the message shows the expression as it stood in
        // the text.
        fail("{} in {{{}}}", error.what(), expression);
    }
}

Term interpolate(std::string_view text, const Names& names) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first "}" ends the expression, even one inside quotes.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) fail("a \"{{\" is never closed");
        Term value = evaluate(text.substr(open + 1, close - open - 1), names);
        // Returns the value itself, not its text, so a number is not rounded: with n = 3, "{n}" is
        // the number 3 and "a{n}" the text "a3".
        if (result.empty() && open == 0 && close + 1 == text.size()) return value;
        result.append(text.substr(0, open)).append(value.text());
        // What has been replaced is cut off and not searched again, so braces in a value stay as
        // they are.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// "a, f(b, c), 'd,e'" gives three pieces: a, f(b, c) and 'd,e'. They are views into `list`, which
// must outlive them.
std::vector<std::string_view> splitList(std::string_view list) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == '\'') quoted = !quoted;
        // Brackets inside quotes are not counted either.
        if (quoted) continue;
        depth += (list[i] == '(') - (list[i] == ')');
        if (list[i] == ',' && depth == 0) {
            pieces.push_back(engine::trim(list.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last piece has no comma after it. An empty list therefore gives one empty piece, not
    // none.
    pieces.push_back(engine::trim(list.substr(start)));
    return pieces;
}

}  // namespace content
