// The chat log's lines: the line limit, the fade, the backdrop, and the typing
// field that holds the lines up and sends its text without colour codes.
#include <gtest/gtest.h>

#include "online/ui_chat.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/widgets.h"

namespace qb {
namespace {

struct SentChat : online::UIChat {
    std::vector<std::string> sent;
    void OnSubmit(const std::string& text) override { sent.push_back(text); }
    std::unique_ptr<Component> clone() const override { return std::make_unique<SentChat>(*this); }
};

struct Chat : ::testing::Test {
    testing::UiEngine bare;
    SentChat& chat = build();
    SentChat& build() {
        EngineScope scope(*bare.engine);
        Scene& s = bare.scene();
        Object& root = s.create("Chat", bare.canvas);
        Object& back = s.create("Background", &root);
        back.add<Sprite>();
        Object& typing = s.create("Typing", &root);
        auto& field = typing.add<InputField>();
        auto& c = root.add<SentChat>();
        c.background = back;
        c.input = field;
        c.onCreate();  // binds the field now that it is set
        return c;
    }
    void add(const std::string& line) {
        EngineScope scope(*bare.engine);
        online::UIChat::Add(line);
    }
};

TEST_F(Chat, LinesBeyondTheLimitFadeOutWithinASecondAndTheBackdropFollowsTheirHeight) {
    bare.frames(1);
    for (int k = 1; k <= 10; ++k) add("line " + std::to_string(k));
    bare.seconds(1);
    EXPECT_EQ(chat.lines().size(), 10u);
    EXPECT_EQ(chat.backgroundHeight(), 10 * chat.lineHeight);

    add("line 11");
    bare.seconds(0.5);
    EXPECT_EQ(chat.lines().size(), 11u) << "the oldest is still fading out";
    bare.seconds(0.6);
    EXPECT_EQ(chat.lines().front(), "line 2");
    EXPECT_EQ(chat.lines().size(), 10u);

    // A line of three rows counts three towards the limit and the height.
    add("a\nb\nc");
    bare.seconds(1.2);
    EXPECT_EQ(chat.lines().size(), 8u);
    EXPECT_EQ(chat.lines().front(), "line 5");
    EXPECT_EQ(chat.backgroundHeight(), 10 * chat.lineHeight);

    // Left alone, every line fades after 10 s, over 5 s, and the backdrop goes.
    bare.seconds(16);
    EXPECT_EQ(chat.backgroundHeight(), 0);
    EXPECT_FALSE(bare.scene().find("Background")->activeSelf());
}

TEST_F(Chat, WhileTypingNothingFadesAndASubmitSendsTheTextWithoutCodes) {
    bare.frames(1);
    add("hello");
    auto& widgets = *bare.widgets;
    widgets.focus(chat.input.get());
    bare.seconds(20);
    EXPECT_EQ(chat.backgroundHeight(), chat.lineHeight) << "held up while the field has the keyboard";
    widgets.focus(nullptr);
    bare.seconds(1.2);
    EXPECT_EQ(chat.backgroundHeight(), 0) << "older than 15 s: gone within a second";

    EngineScope scope(*bare.engine);
    InputField& field = *chat.input;
    for (const char* typed : {"[ff0000]hi[-]", ""}) {
        field.setText(typed);
        field.submit();
    }
    EXPECT_EQ(chat.sent, std::vector<std::string>{"hi"}) << "an empty submit sends nothing";
    EXPECT_EQ(field.text(), "");
}

}  // namespace
}  // namespace qb
