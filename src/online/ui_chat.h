#pragma once
// The chat log: short lines that fade after a while, newest at the bottom. Any
// code adds a line through UIChat::Add; the in-room chat sends what a player
// types to every member as the call OnChat.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace qb::online {

class UIChat : public ComponentOf<UIChat> {
public:
    int maxLines = 10;
    float fadeOutStart = 10;    // seconds a line stays before it fades
    float fadeOutDuration = 5;  // seconds
    float lineHeight = 26;      // canvas units
    float lineWidth = 520;

    // Adds a grey line to the current chat log; nothing when there is none.
    static void Add(const std::string& text);
    static void Add(const std::string& text, Color color);
    static UIChat* current();

    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;
    // The in-room chat: sends the typed text to everyone in the room.
    void submit(const std::string& text);
    std::vector<std::string> lines() const;

private:
    struct Entry {
        Ref<Object> label;
        double time = 0;
    };
    void add(const std::string& text, Color color);
    void layout();
    std::vector<Entry> entries_;
};

}  // namespace qb::online
