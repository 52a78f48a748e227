/*
 * Keeps a column of chat labels whose opacity and place follow their age and the line limit, and
 * passes a room's typed lines over the network into it. Typed text goes from the field through
 * submitInput to OnSubmit; the room chat sends it as a call, and the line is added when that call
 * arrives, not when it is typed. Entries are stored oldest first, which add relies on to stack
 * them, while onFrame moves their alpha and fits the backdrop.
 */
#include "online/ui_chat.h"

#include <algorithm>

#include "menu/player_profile.h"
#include "online/game_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/settings/settings.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/text_markup.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "platform/ui/widgets.h"

namespace qb::online {
namespace {
constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kOthers{0.6f, 1, 0, 1};
constexpr float kGrowSpeed = 5;  // alpha per second while a line comes in
constexpr float kSquashed = 0.001f;
constexpr float kMoveSeconds = 0.2f;
struct ChatShared {
    UIChat* current = nullptr;
};
ChatShared* chatShared() {
    Engine* e = Engine::currentOrNull();
    return e ? &e->shared<ChatShared>() : nullptr;
}
int lineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
}  // namespace

std::string UIChat::inert(std::string text) {
    // Taking out one code can join the characters around it into another, as "[[-]-]" could leave
    // "[-]", so the text is stripped again until a pass changes nothing.
    for (std::string next = stripMarkup(text); next != text; next = stripMarkup(text)) text = next;
    return text;
}

UIChat* UIChat::current() {
    ChatShared* s = chatShared();
    return s ? s->current : nullptr;
}

void UIChat::Add(const std::string& text) { Add(text, kGrey); }

void UIChat::Add(const std::string& text, Color color, bool plain) {
    if (UIChat* c = current()) c->add(text, color, plain);
}

void UIChat::onCreate() {
    chatShared()->current = this;
    if (InputField* f = input.get()) {
        f->onSubmit([this] { submitInput(); });
    }
}

void UIChat::onDestroy() {
    // A chat created later may have taken over the pointer, so an older one leaves it alone when
    // it goes.
    if (ChatShared* s = chatShared(); s && s->current == this) s->current = nullptr;
}

void UIChat::onFirstFrame() { resizeBackground(0, true); }

void UIChat::submitInput() {
    InputField* f = input.get();
    if (!f) return;
    std::string text = inert(f->text());
    if (!text.empty()) {
        f->setText({});
        OnSubmit(text);
    }
    // onFrame still has to see the release of the Return key that submitted; without this flag it
    // would hand the focus straight back to the field.
    mIgnoreNextEnter = true;
}

void UIChat::add(const std::string& text, Color color, bool plain) {
    Object& parent = history ? *history : object();
    Object& line = object().scene().create("chatLine", &parent);
    auto& l = line.add<Label>();
    l.plain = plain;
    l.fontSize = 20;
    l.size = {lineWidth, lineHeight};
    l.pivot = {0.5f, 0};
    l.outline = 2;
    l.shrinkToFit = true;
    l.setText(text);
    l.color = kWhite;  // every line in the chat's own white; colour codes in the text still show
    l.alpha = 0;
    line.setLocalScale({1, kSquashed, 1});
    Entry e;
    e.label = line;
    e.color = color;
    e.time = time().realTime;
    e.lines = lineCount(text);
    l.size.y = lineHeight * static_cast<float>(e.lines);
    mChatEntries.push_back(e);

    // Newest at the bottom; the older ones climb above it, and those beyond the
    // line limit go: at once when no longer seen, else fading out first.
    int g = mChatEntries.back().lines;
    // Testing k before lowering it makes a lone entry skip the loop, and going from new to old
    // means that an erase shifts only entries already placed.
    for (std::size_t k = mChatEntries.size() - 1; k-- > 0;) {
        Entry& old = mChatEntries[k];
        // g counts the text lines stacked below this entry. With a limit of 10 and g at 9, an
        // entry of one line stays, while one of two lines would make 11 and expires.
        if (maxLines < g + old.lines) {
            old.isExpired = true;
            old.shouldBeDestroyed = true;
            // onFrame removes an entry only in a frame where its alpha changes, so one already at
            // 0 would never go unless it is removed here.
            if (old.alpha <= 0) {
                removeEntry(k);
                continue;
            }
        }
        if (Object* o = old.label.get()) ui::slide(*o, {0, g * lineHeight, 0}, kMoveSeconds);
        g += old.lines;
    }
}

void UIChat::removeEntry(std::size_t k) {
    if (Object* o = mChatEntries[k].label.get()) o->scene().destroy(*o);
    mChatEntries.erase(mChatEntries.begin() + static_cast<std::ptrdiff_t>(k));
}

void UIChat::onFrame() {
    Input* in = engine().findSystem<Input>();
    InputField* field = input.get();
    bool focused = field && field->focused();
    if (focused != wasFocused_) allowChatFading = !focused;  // typing holds the lines up
    wasFocused_ = focused;
    if (activateOnReturnKey && field && in && in->released("return")) {
        if (!mIgnoreNextEnter && !focused)
            if (auto* w = engine().findSystem<Widgets>()) w->focus(field);
        mIgnoreNextEnter = false;
    }

    float dt = static_cast<float>(time().realDeltaTime);
    double now = time().realTime;
    for (std::size_t k = 0; k < mChatEntries.size();) {
        Entry& e = mChatEntries[k];
        float before = e.alpha;
        double age = now - e.time;
        // At the defaults a line is full after 0.2 seconds, stays until 10, is at half when 12.5
        // seconds old and gone at 15. With fading off, an unexpired line of whatever age grows
        // again, which brings old lines back while the player types; once typing ends, those past
        // 15 seconds go within one second.
        if (!e.isExpired && (!allowChatFading || age < fadeOutStart))
            e.alpha += kGrowSpeed * dt;
        else if (!e.isExpired && age < fadeOutStart + fadeOutDuration)
            e.alpha -= dt / fadeOutDuration;
        else
            e.alpha -= dt;  // expired, or past its fade
        e.alpha = std::clamp(e.alpha, 0.0f, 1.0f);
        Object* o = e.label.get();
        if (o && e.alpha != before) {
            // The height follows alpha during the first growth alone: at alpha 0.5 the y scale is
            // 0.001 + 0.999 * 0.5 = 0.5005. Later fades leave the scale as it is.
            if (!e.fadedIn && !e.isExpired) {
                Vec3 sc = o->localScale();
                o->setLocalScale({sc.x, kSquashed + (1 - kSquashed) * e.alpha, sc.z});
            }
            ui::setAlpha(*o, e.alpha);
            if (e.alpha >= 1) e.fadedIn = true;
            // Lines that merely aged stay in the list at alpha 0, ready to be shown again during
            // typing; the ones pushed over the limit are destroyed.
            if (e.alpha <= 0 && e.shouldBeDestroyed) {
                removeEntry(k);
                continue;
            }
        }
        ++k;
    }
    int height = 0;
    for (const Entry& e : mChatEntries)
        if (e.alpha > 0.01f) height += static_cast<int>(static_cast<float>(e.lines) * lineHeight);
    if (background && height != mBackgroundHeight) resizeBackground(height, !allowChatFading);
    if (Object* b = background.get(); b && mBackgroundHeight == 0 && b->activeSelf())
        if (Widget* w = b->get<Widget>(); w && w->size.y <= 2.01f) b->setActive(false);
}

void UIChat::resizeBackground(int height, bool instant) {
    // Stored before the widget is looked up, so a backdrop without one does not make onFrame ask
    // for the same height again every frame.
    mBackgroundHeight = height;
    Object* b = background.get();
    Widget* w = b ? b->get<Widget>() : nullptr;
    if (!w) return;
    if (height == 0) {
        if (instant) {
            w->size.y = 2;
            b->setActive(false);
        } else {
            ui::height(*w, 2, kMoveSeconds);  // hidden once it is down, in onFrame
        }
        return;
    }
    b->setActive(true);
    float to = static_cast<float>(height + backgroundPadding);
    if (instant)
        w->size.y = to;
    else
        ui::height(*w, to, kMoveSeconds);
}

std::vector<std::string> UIChat::lines() const {
    std::vector<std::string> out;
    for (const Entry& e : mChatEntries)
        if (Object* o = e.label.get()) out.push_back(ui::textOf(*o));
    return out;
}

// --- the chat of a room ---

void UIGameChat::onCreate() {
    UIChat::onCreate();
    auto* no = object().get<net::NetworkObject>();
    if (!no) return;
    no->on("OnChat", {net::ValueType::Int, net::ValueType::Text, net::ValueType::Text}, net::From::Anyone,
           [this](const net::Call& c) {
               if (c.i(0) != c.sender) return;  // an id inside a call must be its sender's
               net::Network* n = engine().findSystem<net::Network>();
               bool mine = n && c.sender == n->playerId();
               bool known = n && n->findPlayer(c.sender);
               // Cleaned again on arrival, since the call is open to anyone and the limits must
               // hold whatever the sender did in OnSubmit.
               std::string text = net::cleanText(c.s(1), net::kMaxTextChars);
               std::string name = net::cleanText(c.s(2), net::kMaxNameChars);
               std::string line = known ? "[" + name + "]: " + text : text;
               add(line, mine || !known ? kWhite : kOthers, true);
               if (!notificationSound.empty() && settings().getInt("effectToggleStatus") == 0)
                   if (auto* source = object().get<SoundSource>()) source->playOneShot(notificationSound);
           });
}

void UIGameChat::onFirstFrame() {
    net::Network* n = engine().findSystem<net::Network>();
    if (destroyIfOffline && !(n && n->isInRoom())) {
        object().scene().destroy(object());
        return;
    }
    if (Object* game = engine().find("Game")) GManager = game->get<GameManager>();
}

void UIGameChat::onEnable() {
    net::Network* n = engine().findSystem<net::Network>();
    if (!n) return;
    // Hosting is tested when the event comes, so a member that becomes host later announces from
    // then on, and the other members stay silent. The order joined, left is what onDisable counts
    // on when it removes the tokens.
    tokens_ = {n->playerJoined.add([this](const net::PlayerInfo& p) {
                   net::Network* nw = engine().findSystem<net::Network>();
                   if (nw && nw->isHosting()) startRoutine("connectedNamePush", connectedNamePush(p.id));
               }),
               n->playerLeft.add([this](const net::PlayerInfo& p) {
                   net::Network* nw = engine().findSystem<net::Network>();
                   if (nw && nw->isHosting())
                       startRoutine("disconnectedNamePush", disconnectedNamePush(p.id));
               })};
}

void UIGameChat::onDisable() {
    net::Network* n = engine().findSystem<net::Network>();
    if (!n || tokens_.size() != 2) return;
    n->playerJoined.remove(tokens_[0]);
    n->playerLeft.remove(tokens_[1]);
    tokens_.clear();
}

void UIGameChat::OnSubmit(const std::string& text) {
    std::string clean = net::cleanText(text, net::kMaxTextChars);
    net::Network* n = engine().findSystem<net::Network>();
    auto* no = object().get<net::NetworkObject>();
    if (InputField* f = input.get()) {
        // Focus is dropped before the checks below, so typing ends and the lines may fade even
        // when nothing can be sent.
        if (auto* w = engine().findSystem<Widgets>(); w && w->focused() == f) w->focus(nullptr);
    }
    if (clean.empty() || !n || !no) return;
    no->send("OnChat", net::Target::All, {n->playerId(), clean, menu::PlayerProfile::playerName()});
}

Routine UIGameChat::connectedNamePush(int playerID) {
    co_await nextFrame();
    GameManager* gm = GManager.get();
    int count = gm ? gm->playerCount : 0;
    if (count < 2 || count > GameManager::kSeats) co_return;
    // The names come in with the ready passes, once the room is full.
    for (;;) {
        // Fetched again after each wait, because the manager can be destroyed in between. With a
        // count of three, the wait lasts until three names are filled in.
        gm = GManager.get();
        if (!gm) co_return;
        auto known = std::count_if(gm->connectedPlayerNames.begin(), gm->connectedPlayerNames.end(),
                                   [](const std::string& s) { return !s.empty(); });
        if (known >= count) break;
        co_await nextFrame();
    }
    namePush(playerID, "[-] has joined the game.");
}

Routine UIGameChat::disconnectedNamePush(int playerID) {
    co_await nextFrame();
    namePush(playerID, "[-] has left the game.");
}

// One line for each seat the player holds; the join list pairs ids and names by position.
void UIGameChat::namePush(int playerID, const char* words) {
    GameManager* gm = GManager.get();
    net::NetworkObject* no = gm ? gm->net() : nullptr;
    if (!no) return;
    // The shorter list ends the walk, so an id without a matching name entry is passed over. The
    // words open with "[-]", which closes the yellow set before the name, and inert keeps codes in
    // the name from closing it sooner.
    for (std::size_t i = 0; i < gm->connectedPlayer_Ids.size() && i < gm->connectedPlayerNames.size(); ++i)
        if (gm->connectedPlayer_Ids[i] == playerID)
            no->send("info_ServerLogBar", net::Target::All,
                     {"[FFff00]" + inert(gm->connectedPlayerNames[i]) + words});
}

}  // namespace qb::online
