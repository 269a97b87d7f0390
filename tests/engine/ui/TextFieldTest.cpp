
/*
 * Types into a text field through the shared TextInput and checks its text, cursor and events. The
 * keyboard belongs to one field at a time: a tap or attachWithIME gives it, and a touch elsewhere,
 * another field or removal takes it away. What a field shows can differ from its text, because of
 * a placeholder, an unfinished composition or password signs, so the tests read both.
 */
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace engine {
namespace {

using enum WidgetEvent;
using support::tapAt;
using testing::ElementsAre;

class TextFieldTest : public support::EngineTest {
protected:
    TextFieldTest() {
        // With the anchor in the corner the field covers x 100 to 200 and y 100 to 140, the area
        // the taps rely on.
        field.setAnchorPoint({});
        field.setPosition(100, 100);
        field.setContentSize({100, 40});
        field.addEventListener([this](Widget&, WidgetEvent event) { events.push_back(event); });
    }

    TextField& field = scene().add<TextField>("请输入");
    TextInput& keyboard = *TextInput::instance;
    std::vector<WidgetEvent> events;
};

TEST_F(TextFieldTest, HasTheKeyboardFromATapUntilATouchElsewhere) {
    keyboard.type("早");
    EXPECT_EQ(field.getShownString(), "请输入");
    tapAt({150, 120});
    // There is nothing to delete yet, so this must not report a change.
    keyboard.press(EditKey::Backspace);
    keyboard.type("你好");
    tapAt({500, 500});
    keyboard.type("晚");
    EXPECT_EQ(field.getShownString(), "你好");
    EXPECT_THAT(events, ElementsAre(EDITING_BEGAN, TEXT_CHANGED, EDITING_ENDED));
}

TEST_F(TextFieldTest, TheFirstTapGoesOnFromTheEndWhereverItLands) {
    field.setTextHorizontalAlignment(TextHAlignment::Center);
    for (const float x : {101.f, 150.f, 199.f}) {
        field.setString("2");
        tapAt({x, 120});
        keyboard.type("5");
        EXPECT_EQ(field.getString(), "25") << "tapped at " << x;
        // Takes the keyboard away, so that the next round's tap is a first one again. A later tap
        // would place the cursor where it lands and could give "52".
        tapAt({500, 500});
    }
}

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCursor) {
    field.setString("天地玄黄");
    tapAt({100 + 38, 120});
    // Counted in characters; in UTF-8 the text has 12 bytes.
    EXPECT_EQ(field.getCursorPosition(), 4u);
    // Ideographs are 20 wide, so 38 is nearest the boundary at 40 and the cursor goes to 2.
    // Backspace then removes the second character, and Right steps over the third.
    tapAt({100 + 38, 120});
    keyboard.press(EditKey::Backspace);
    keyboard.type("a");
    keyboard.press(EditKey::Right);
    keyboard.press(EditKey::Delete);
    // At the end of the text there is nothing left to delete.
    keyboard.press(EditKey::Delete);
    keyboard.press(EditKey::Home);
    keyboard.type("b");
    EXPECT_EQ(field.getString(), "b天a玄");
}

TEST_F(TextFieldTest, APasteIsCleanedAndCutToTheLimit) {
    field.setMaxLength(5);
    field.attachWithIME();
    // The line break becomes one space and the invalid byte one U+FFFD, which makes six
    // characters, and the last is cut.
    keyboard.type("天\r\n地\xff玄黄");
    // The field is full, so this changes nothing and reports nothing.
    keyboard.type("x");
    EXPECT_EQ(field.getString(), "天 地\uFFFD玄");
    EXPECT_THAT(events, ElementsAre(EDITING_BEGAN, TEXT_CHANGED));
    field.setMaxLength(1);
    EXPECT_EQ(field.getString(), "天");
}

TEST_F(TextFieldTest, ACompositionShowsButIsNotTextUntilItIsFinished) {
    field.setString("天");
    field.attachWithIME();
    keyboard.compose("di");
    // While a composition is open the key must not reach the finished text.
    keyboard.press(EditKey::Backspace);
    EXPECT_EQ(field.getShownString(), "天di");
    EXPECT_EQ(field.getString(), "天");
    keyboard.type("地");
    keyboard.compose("xuan");
    // Leaving the field drops the unfinished composition.
    tapAt({500, 500});
    EXPECT_EQ(field.getShownString(), "天地");
}

TEST_F(TextFieldTest, APasswordNeverShows) {
    field.setPasswordEnabled(true);
    field.setPasswordStyleText("●");
    field.attachWithIME();
    keyboard.type("密a");
    keyboard.compose("b");
    // Two characters of text and one being composed are all hidden.
    EXPECT_EQ(field.getShownString(), "●●●");
    EXPECT_EQ(field.getString(), "密a");
}

TEST_F(TextFieldTest, TheCursorStaysInsideAFieldThatOverflows) {
    field.attachWithIME();
    // Twelve ideographs need 240 units, more than the 100 of one line, and wrapped they need more
    // than the height of 40. The text has to move with the cursor in both modes.
    keyboard.type("天地玄黄宇宙洪荒日月盈昃");
    for (const bool multiline : {false, true}) {
        field.setMultiline(multiline);
        for (const EditKey key : {EditKey::End, EditKey::Home, EditKey::End, EditKey::Backspace}) {
            keyboard.press(key);
            EXPECT_TRUE(field.getBoundingBox().contains(keyboard.getCursorRect()->center()));
        }
    }
}

TEST_F(TextFieldTest, TheKeyboardPassesBetweenFieldsAndLeavesWithARemovedOne) {
    field.attachWithIME();
    auto& other = scene().add<TextField>();
    other.addEventListener([&](Widget&, WidgetEvent event) {
        // The field removes itself while the keyboard is still delivering its text, and the
        // keyboard must let go of it without returning to the first field.
        if (event == TEXT_CHANGED) other.removeFromParent();
    });
    other.attachWithIME();
    keyboard.type("a");
    EXPECT_FALSE(keyboard.getCursorRect());
    EXPECT_THAT(events, ElementsAre(EDITING_BEGAN, EDITING_ENDED));
}

}  // namespace
}  // namespace engine
