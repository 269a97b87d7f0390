/*
 * Turns SVG templates into plain SVG text and draws that text on a canvas. The source is first
 * parsed into a tree of steps, which an Expander then runs in order, adding to one SVG string
 * while its variables change. An include goes back through Templates::expand to a new Expander,
 * which gets the palette and the arguments given to it, but not the includer's variables. Drawing
 * reads the size and slice from the variables that are left when the template ends, so a template
 * can work them out anywhere in its text.
 */
#include "content/template/Templates.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace content {
namespace {

using engine::fail;

constexpr size_t kMaxIdLength = 100;  // An id grows with each level of inclusion, so this stops endless inclusion.
constexpr int kMaxRepeats = 100'000;

/// A stretch of SVG (without keyword), or an instruction with the steps that it governs.
struct Step {
    // Empty for plain SVG, which is how the Expander tells the two apart. Both views point into
    // the template's source, which must outlive the steps.
    std::string_view keyword;
    std::string_view text;
    std::vector<Step> body;
    std::vector<Step> otherwise;
};

// Cuts the next step off the front of `source`. From a source that is not empty it takes at least
// one character, so the loop in parseSteps comes to an end.
Step takeStep(std::string_view& source) {
    if (!source.starts_with("<?")) {
        const std::string_view svg = source.substr(0, source.find("<?"));
        source.remove_prefix(svg.size());
        return {.text = svg};
    }
    // The search begins behind the opening, so the "?" of "<?>" cannot count for the closer too,
    // which would make the length below wrap around.
    const size_t close = source.find("?>", 2);
    if (close == std::string_view::npos) fail("a \"<?\" is never closed");
    const std::string_view instruction = source.substr(2, close - 2);
    source.remove_prefix(close + 2);
    // "<?for i = 1, 3?>" gives the keyword "for" and the text "i = 1, 3"; "<?end?>" is all
    // keyword.
    const std::string_view keyword = instruction.substr(0, instruction.find_first_of(" \n"));
    return {keyword, engine::trim(instruction.substr(keyword.size()))};
}

/// Reads steps up to an "else" or "end", which it returns, or to the end of the source.
std::string_view parseSteps(std::string_view& source, std::vector<Step>& steps) {
    while (!source.empty()) {
        Step step = takeStep(source);
        if (step.keyword == "else" || step.keyword == "end") return step.keyword;
        if (step.keyword == "if" || step.keyword == "for") {
            std::string_view closer = parseSteps(source, step.body);
            // An "else" in a loop, or a second one in an "if", is still the closer at the next
            // test and fails there.
            if (closer == "else" && step.keyword == "if") closer = parseSteps(source, step.otherwise);
            if (closer != "end") fail("<?{} {}?> has no <?end?>", step.keyword, step.text);
        }
        steps.push_back(std::move(step));
    }
    return {};
}

/// "name = expression", or a name alone.
struct Binding {
    std::string name;
    std::string_view expression;

    // Splits at the first "=" only, so "big = w == 3" binds "big" to "w == 3".
    explicit Binding(std::string_view text) : name(engine::trim(text.substr(0, text.find('=')))) {
        if (const size_t equals = text.find('='); equals != std::string_view::npos) {
            expression = engine::trim(text.substr(equals + 1));
        }
    }
};

/// One run of one template.
class Expander {
public:
    Expander(const Templates& templates, Terms arguments, const std::string& id)
        : _templates(templates), _arguments(std::move(arguments)), _id(id), _names{templates.palette(), {{"id", id}}} {}

    Templates::Expansion expand(std::string_view source) {
        std::vector<Step> steps;
        if (const auto stray = parseSteps(source, steps); !stray.empty()) fail("<?{}?> closes nothing", stray);
        run(steps);
        // Parameters are claimed while the steps run, so this can only be checked afterwards. An
        // argument whose <?param?> stands in a branch not taken counts as unknown.
        if (!_arguments.empty()) fail("there is no parameter \"{}\"", _arguments.begin()->first);
        return {std::move(_svg), std::move(_names.variables)};
    }

private:
    // Bodies run on the same variables as the steps around them, so what a branch or loop sets is
    // still there after it.
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.keyword.empty()) {
                _svg += interpolate(step.text, _names).text();
            } else if (step.keyword == "param") {
                // Declared from left to right, so a default can use an earlier parameter, as in "w
                // = 10, h = w * 2".
                for (const auto piece : splitList(step.text)) declare(Binding(piece));
            } else if (step.keyword == "let") {
                for (const auto piece : splitList(step.text)) assign(Binding(piece));
            } else if (step.keyword == "if") {
                run(evaluate(step.text, _names).truth() ? step.body : step.otherwise);
            } else if (step.keyword == "for") {
                repeat(step);
            } else if (step.keyword == "include") {
                include(splitList(step.text));
            } else {
                fail("unknown instruction <?{}?>", step.keyword);
            }
        }
    }

    // The expression is worked out before the variable is replaced, so "n = n + 1" turns 3 into 4.
    void assign(const Binding& binding) {
        _names.variables.insert_or_assign(binding.name, evaluate(binding.expression, _names));
    }

    void declare(const Binding& parameter) {
        // Taking the argument out marks it as claimed. A given value wins, and the default is then
        // not even evaluated.
        if (auto given = _arguments.extract(parameter.name)) {
            _names.variables.insert_or_assign(parameter.name, std::move(given.mapped()));
        } else if (parameter.expression.empty()) {
            fail("\"{}\" must be given", parameter.name);
        } else {
            assign(parameter);
        }
    }

    void repeat(const Step& step) {
        const auto pieces = splitList(step.text);
        if (pieces.size() != 2) fail("a loop is written <?for i = first, last?>");
        const Binding counter(pieces[0]);
        const double first = evaluate(counter.expression, _names).number();
        const double last = evaluate(pieces[1], _names).number();
        // Limits the distance, which also keeps the int counter below from overflowing; a distance
        // of exactly 100000 still runs 100001 times.
        if (last - first > kMaxRepeats) fail("the loop over \"{}\" is too long", counter.name);
        // Both bounds are fixed before the first run, and the variable is set afresh each time, so
        // the body cannot change the number of runs. From 0.5 to 3 it takes 0.5, 1.5 and 2.5; when
        // `last` is below `first`, nothing runs.
        for (int i = 0; first + i <= last; ++i) {
            _names.variables.insert_or_assign(counter.name, first + i);
            run(step.body);
        }
    }

    /// "x" and "y" move the included template; the other bindings are its arguments.
    void include(const std::vector<std::string_view>& pieces) {
        Terms arguments;
        for (const auto piece : std::span(pieces).subspan(1)) {
            const Binding binding(piece);
            // A name alone passes on the includer's value of that name. When a name is given
            // twice, the first stays.
            arguments.emplace(binding.name,
                              evaluate(binding.expression.empty() ? binding.name : binding.expression, _names));
        }
        // Removes the axis from the arguments, since the included template would otherwise fail
        // for not declaring it.
        const auto take = [&](const std::string& axis) {
            const auto given = arguments.extract(axis);
            return given ? given.mapped().text() : "0";
        };
        _svg += fmt::format(R"~(<g transform="translate({} {})">)~", take("x"), take("y"));
        // The count also rises in loops, so each inclusion has its own id: the second one in "t"
        // gets "t-2-".
        const std::string id = fmt::format("{}-{}-", _id, ++_inclusions);
        _svg += _templates.expand(evaluate(pieces[0], _names).text(), std::move(arguments), id).svg + "</g>";
    }

    const Templates& _templates;
    Terms _arguments;  ///< Those that no <?param?> has claimed yet.
    std::string _id;
    Names _names;
    std::string _svg;
    int _inclusions = 0;
};

engine::Insets parseSlice(const std::string& text) {
    std::vector<float> sides;
    for (const auto piece : engine::split(text, " ")) {
        const auto side = engine::parseNumber<float>(piece);
        if (!side || *side < 0) fail("'{}' is not a slice", text);
        sides.push_back(*side);
    }
    const size_t count = sides.size();
    // Three numbers would pass the index arithmetic below, with the fourth side silently repeating
    // the first.
    if (count == 3 || count > 4) fail("a slice has one, two or four numbers");
    // The remainder repeats short lists: "4 6" gives left 4, top 6, right 4, bottom 6.
    return {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

}  // namespace

// Only a reference to the workspace is kept, so it must outlive this object and its copies.
Templates::Templates(Workspace& workspace) : _workspace(workspace) {
    const engine::Json colors = workspace.readJson("art/palette.json");
    for (const auto& [name, color] : colors.asObject()) _palette.emplace(name, color.asString());
}

Templates Templates::knowing(const Terms& names) const {
    Templates copy = *this;
    // A name that the palette already has is replaced, in the copy only.
    for (const auto& [name, value] : names) copy._palette.insert_or_assign(name, value);
    return copy;
}

Templates::Expansion Templates::expand(const std::string& name, Terms arguments, const std::string& id) const {
    // Each level adds at least three characters: "t", "t-1-", "t-1--1-". So from "t" at most 33
    // levels fit.
    if (id.size() > kMaxIdLength) fail("templates include each other without end");
    const std::string& source = _workspace.read(fmt::format("art/templates/{}.svg", name));
    return withContext(name + ".svg", [&] { return Expander(*this, std::move(arguments), id).expand(source); });
}

DrawnFrame Templates::draw(const std::string& name, Terms arguments, float density) const {
    Expansion expansion = expand(name, std::move(arguments));
    return withContext(name + ".svg", [&] {
        // Leaves a slice that the template has set and otherwise means no borders.
        expansion.variables.try_emplace("slice", 0);
        const Names names{_palette, std::move(expansion.variables)};
        const engine::Size size{std::ceil(names.at("w").number()), std::ceil(names.at("h").number())};
        const engine::Insets insets = parseSlice(names.at("slice").text());
        // Borders that just meet fail too: a width of 10 with 5 on both sides has no middle left
        // to stretch.
        if (insets.left + insets.right >= size.width || insets.top + insets.bottom >= size.height) {
            fail("nothing is left inside the slice of a frame of {} x {}", size.width, size.height);
        }
        return DrawnFrame{.canvas = drawFragment(expansion.svg, {{}, size}, density), .insets = insets};
    });
}

Canvas drawFragment(std::string_view svg, const engine::Rect& view, float density) {
    // Rounds up to whole pixels: a length of 41 at density 1.5 takes 62, not 61.5.
    const auto pixels = [&](float length) { return static_cast<int>(std::ceil(length * density)); };
    Canvas canvas(pixels(view.size.width), pixels(view.size.height));
    // Without "none" the rounded canvas could get a thin margin, as the view would keep its
    // proportions. SVG filters work in linear RGB by default, so sRGB is set here for the
    // fragment's filters to inherit.
    canvas.drawSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                               R"(preserveAspectRatio="none" color-interpolation-filters="sRGB">{}</svg>)",
                               view.minX(), view.minY(), view.size.width, view.size.height, svg));
    return canvas;
}

}  // namespace content
