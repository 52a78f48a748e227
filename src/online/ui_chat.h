#pragma once
// The chat log: short lines that grow in, stay a while, fade out and push the
// older ones up, with a backdrop that follows their height. Any code adds a line
// through UIChat::Add. The in-room chat, UIGameChat, sends what a player types to
// every member as the call OnChat, and its host announces who joins and leaves.
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb {
class InputField;
}

namespace qb::online {

class GameManager;

class UIChat : public ComponentOf<UIChat> {
public:
    int maxLines = 10;
    float fadeOutStart = 10;    // seconds a line stays before it fades
    float fadeOutDuration = 5;  // seconds
    float lineHeight = 26;      // canvas units a text line takes
    float lineWidth = 520;
    int backgroundPadding = 4;
    bool allowChatFading = true;  // false while the typing field has the keyboard
    bool activateOnReturnKey = true;
    Ref<InputField> input;
    Ref<Object> background;  // follows the lines' height
    Ref<Object> history;     // parent of the lines; this object when unset

    // Adds a grey line to the current chat log; nothing when there is none.
    // The line may carry colour codes; texts from players go in plain.
    static void Add(const std::string& text);
    static void Add(const std::string& text, Color color, bool plain = false);
    static UIChat* current();
    // A player's text inside a line of ours: whatever codes it holds are taken
    // out, so that it cannot colour the rest of the line.
    static std::string inert(std::string text);

    void onCreate() override;
    void onDestroy() override;
    void onFirstFrame() override;
    void onFrame() override;
    virtual void OnSubmit(const std::string&) {}
    // The typing field's submit: its text without colour codes goes to OnSubmit.
    void submitInput();
    std::vector<std::string> lines() const;
    float backgroundHeight() const { return static_cast<float>(mBackgroundHeight); }

protected:
    void add(const std::string& text, Color color, bool plain);
    void resizeBackground(int height, bool instant);

private:
    struct Entry {
        Ref<Object> label;
        Color color;
        double time = 0;
        int lines = 1;
        float alpha = 0;
        bool isExpired = false;
        bool shouldBeDestroyed = false;
        bool fadedIn = false;
    };
    void removeEntry(std::size_t k);
    std::vector<Entry> mChatEntries;
    int mBackgroundHeight = -1;
    bool mIgnoreNextEnter = false;
    bool wasFocused_ = false;
};

// The chat of a room: typed lines go to everyone, and the host announces the
// players who join or leave.
class UIGameChat : public ComponentOf<UIGameChat, UIChat> {
public:
    bool destroyIfOffline = false;
    Ref<GameManager> GManager;
    Clip notificationSound;  // played for each line that comes in, when set

    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    void OnSubmit(const std::string& text) override;

private:
    Routine connectedNamePush(int playerID);
    Routine disconnectedNamePush(int playerID);
    void namePush(int playerID, const char* words);
    std::vector<int> tokens_;
};

}  // namespace qb::online
