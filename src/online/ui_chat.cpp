#include "online/ui_chat.h"

#include "platform/core/engine.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/ui/label.h"
#include "platform/ui/text_markup.h"
#include "platform/ui/widget_access.h"

namespace qb::online {
namespace {
constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
struct ChatShared {
    UIChat* current = nullptr;
};
ChatShared* chatShared() {
    Engine* e = Engine::currentOrNull();
    return e ? &e->shared<ChatShared>() : nullptr;
}
}  // namespace

UIChat* UIChat::current() {
    ChatShared* s = chatShared();
    return s ? s->current : nullptr;
}

void UIChat::Add(const std::string& text) { Add(text, kGrey); }

void UIChat::Add(const std::string& text, Color color) {
    if (UIChat* c = current()) c->add(text, color);
}

void UIChat::onCreate() {
    chatShared()->current = this;
    if (auto* no = object().get<net::NetworkObject>())
        no->on("OnChat", {net::ValueType::Int, net::ValueType::Text, net::ValueType::Text}, net::From::Anyone,
               [this](const net::Call& c) {
                   if (c.i(0) != c.sender) return;  // an id inside a call must be its sender's
                   net::Network* n = engine().findSystem<net::Network>();
                   bool mine = n && c.sender == n->playerId();
                   bool known = n && n->findPlayer(c.sender);
                   std::string line = known ? "[" + c.s(2) + "]: " + c.s(1) : c.s(1);
                   add(line, mine || !known ? Color(1, 1, 1, 1) : Color(0.6f, 1, 0, 1));
               });
}

void UIChat::onDestroy() {
    if (ChatShared* s = chatShared(); s && s->current == this) s->current = nullptr;
}

void UIChat::submit(const std::string& text) {
    std::string clean = net::cleanText(stripMarkup(text), net::kMaxTextChars);
    if (clean.empty()) return;
    net::Network* n = engine().findSystem<net::Network>();
    auto* no = object().get<net::NetworkObject>();
    if (!n || !no) return;
    no->send("OnChat", net::Target::All, {n->playerId(), clean, n->playerName()});
}

void UIChat::add(const std::string& text, Color color) {
    Object& line = object().scene().create("chatLine", &object());
    auto& l = line.add<Label>();
    l.plain = true;  // lines from players are shown as text, never as markup
    l.fontSize = 20;
    l.size = {lineWidth, lineHeight};
    l.pivot = {0.5f, 0};
    l.setText(text);
    l.color = color;
    entries_.push_back({line, time().realTime});
    while (static_cast<int>(entries_.size()) > maxLines) {
        if (Object* old = entries_.front().label.get()) old->scene().destroy(*old);
        entries_.erase(entries_.begin());
    }
    layout();
}

void UIChat::layout() {
    float y = 0;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (Object* o = it->label.get()) o->setLocalPosition({0, y, 0});
        y += lineHeight;
    }
}

void UIChat::onFrame() {
    double now = time().realTime;
    for (Entry& e : entries_) {
        Object* o = e.label.get();
        if (!o) continue;
        double age = now - e.time;
        float a = age < fadeOutStart
                      ? 1.0f
                      : std::max(0.0f, 1.0f - static_cast<float>((age - fadeOutStart) / fadeOutDuration));
        ui::setAlpha(*o, a);
    }
}

std::vector<std::string> UIChat::lines() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (Object* o = e.label.get()) out.push_back(ui::textOf(*o));
    return out;
}

}  // namespace qb::online
