// The web client's transport: requests in the service's form, up to three
// tries of 30 s of game time each, answers handed to their routine by name,
// and the device identity that every request carries.
#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/http/md5.h"
#include "platform/input/debug_keys.h"
#include "platform/settings/settings.h"
#include "soccer/match/main_script.h"
#include "soccer/online/api_class.h"

namespace qb::soccer {
namespace {

// Maps the routine name that send() was given to the method that takes the parsed answer. The same
// strings name the started routine and are compared in requestGaveUp, so a renamed key has to
// change in all of these places. The table is built on the first call and shared afterwards.
const std::map<std::string, ApiClass_::AnswerRoutine, std::less<>>& answerRoutines() {
    using A = ApiClass_;
    static const std::map<std::string, A::AnswerRoutine, std::less<>> table{
        {"firstRegistrationForRegister", &A::firstRegistrationForRegister},
        {"firstRegistrationForLogin", &A::firstRegistrationForLogin},
        {"userNickNameRegistration", &A::userNickNameRegistration},
        {"getMyInfo", &A::getMyInfo},
        {"getMyInfo_2", &A::getMyInfo_2},
        {"givePenaltyForLeavers", &A::givePenaltyForLeavers},
        {"getSeasonInfo", &A::getSeasonInfo},
        {"leaderBoard", &A::leaderBoard},
        {"leaderBoard_2", &A::leaderBoard_2},
        {"FullleaderBoard", &A::FullleaderBoard},
        {"getHourlyOnlineCountNum_1", &A::getHourlyOnlineCountNum_1},
        {"getHourlyOnlineCountNum_2", &A::getHourlyOnlineCountNum_2},
        {"getHourlyOnlineCountNum_3", &A::getHourlyOnlineCountNum_3},
        {"getOpponentUsers", &A::getOpponentUsers},
        {"startGameApi", &A::startGameApi},
        {"endGameApi", &A::endGameApi},
    };
    return table;
}

}  // namespace

// Null when there is no "Online Root" object, so callers have to check the result.
ApiClass_* apiOf(const Component& c) {
    Object* root = c.engine().find("Online Root");
    return root ? root->get<ApiClass_>() : nullptr;
}

// Each pair is opened with '&', the first one too, and nothing here adds a '?'. Keys are appended
// as they stand; only values are encoded.
std::string ApiClass_::requestUrl(const std::string& base, const std::string& operation,
                                  const std::vector<std::pair<std::string, std::string>>& query) {
    std::string url = base + kImportPath + operation;
    for (const auto& [key, value] : query) {
        url += '&';
        url += key;
        url += '=';
        // A list value (the two ids, the two scores) is its items, each encoded, joined
        // by a plain comma; in any other value a comma is the value's own.
        bool list = key == "user_ids" || key == "baskets";
        // For user_ids = "7,12" the loop finds the comma at 1, appends "7," and moves from to 2;
        // the line after it appends "12". For other keys the loop never runs, from stays 0 and the
        // whole value is encoded at once.
        size_t from = 0;
        for (size_t comma; list && (comma = value.find(',', from)) != std::string::npos; from = comma + 1)
            url += urlEncode(value.substr(from, comma - from)) + ",";
        url += urlEncode(value.substr(from));
    }
    return url;
}

std::string ApiClass_::ComputeHash(const std::string& s) { return md5Hex(s); }

// A name from the service, or typed by the player, as a label may show it:
// without the brackets of colour codes, and no longer than a label holds.
std::string ApiClass_::shownName(std::string_view name) {
    // The cast to unsigned matters: where char is signed, the bytes of a non-ASCII UTF-8 letter
    // are negative and would be dropped along with the control characters.
    std::string out;
    for (char c : name)
        if (c != '[' && c != ']' && static_cast<unsigned char>(c) >= 0x20) out += c;
    // out[n] is the first byte to be cut. If it continues a UTF-8 character, n steps back to that
    // character's lead byte, so a two-byte letter lying across the limit is dropped whole.
    if (out.size() > kShownNameBytes) {
        size_t n = kShownNameBytes;  // not inside a character
        while (n > 0 && (static_cast<unsigned char>(out[n]) & 0xC0) == 0x80) --n;
        out.resize(n);
    }
    return out;
}

std::string ApiClass_::deviceHashOf(const std::string& s) const {
    Http* http = engine().findSystem<Http>();
    return deviceHash(s, http ? http->hashWindow : 16);
}

// The hash is made from the same text that is stored as phone_id, so the two match until
// renewDeviceHash replaces the hash alone.
void ApiClass_::makeDeviceIdentity() {
    std::string phone = std::to_string(random().range(100000, 999999));
    settings().setString("phone_id", phone);
    settings().setString("currentHash", deviceHashOf(phone));
}

void ApiClass_::renewDeviceHash() {
    settings().setString("currentHash", deviceHashOf(settings().getString("myRUserID")));
}

// Only this exact text counts as connected; any other value makes the watchdog treat the
// connection as lost.
bool ApiClass_::verified() const { return settings().getString("netStatus_") == "NetVerified"; }

void ApiClass_::send(const std::string& operation,
                     const std::vector<std::pair<std::string, std::string>>& query,
                     const std::string& answerRoutine) {
    // Without an Http system nothing is started, so neither the answer routine nor requestGaveUp
    // will run.
    Http* http = engine().findSystem<Http>();
    if (!http) return;
    startRoutine("getRequest",
                 getRequest(requestUrl(http->serviceAddress, operation, query), 0, false, answerRoutine, 0));
}

// The strings are taken by value because the coroutine outlives the call that started it. sayac
// counts the earlier tries, from 0. A retry repeats the finished URL, so a device hash renewed in
// the meantime shows only in the next send().
Routine ApiClass_::getRequest(std::string url, double timer, bool failed, std::string my_func, int sayac) {
    Http* http = engine().findSystem<Http>();
    if (!http) co_return;
    HttpHandle request = http->get(url);
    while (!request->done()) {
        if (timer > kRequestTimeout) {
            failed = true;
            break;
        }
        timer += time().deltaTime;
        co_await nextFrame();
    }
    // With three tries sayac runs 0, 1, 2 and last is true at 2. After a failure, either again()
    // starts a new try or requestGaveUp runs, never both.
    bool last = sayac >= kTries - 1;
    auto again = [&] {
        if (!last) startRoutine("getRequest", getRequest(url, 0, false, my_func, sayac + 1));
    };
    // failed is tested first, so error() and body() are not read from a request that was still
    // running when its time ran out.
    if (failed || !request->error().empty() || request->body().empty()) {
        if (failed)
            log::warning("{}{}", last ? "Timeout 3 times - " : "Timeout. - ", my_func);
        else if (!request->error().empty() && last)
            log::warning("Yüklendi ama hata var 3 times - {}", my_func);
        else if (!request->error().empty())
            log::warning("Yüklendi ama hata var  - {} = {}", my_func, request->error());
        else
            log::warning("Sayfa yüklendi. Hata Yok ama Boş sayfa. {}- {}", last ? "3 times " : "", my_func);
        http->release(request);
        again();
        if (last) requestGaveUp(my_func);
        co_return;
    }
    log::debug("Sayfa yüklendi. - {}", my_func);
    auto answer = json::parse(request->body());
    auto routine = answerRoutines().find(my_func);
    // An answer that parses but is not an object, such as an array or a bare number, counts as
    // unreadable too. Unlike a time-out, this case calls the main script's error routine on every
    // try, not just the last.
    if (!answer || !answer->is_object()) {
        if (last)
            log::warning("The answer for {} was unreadable three times; it is given up", my_func);
        else
            log::warning("JSON Bozuk - {}", my_func);
        again();
        if (MainScript* m = main()) m->serverErrorOccurredFirstIn();
        if (last) requestGaveUp(my_func);
        co_await endOfFrame();
        co_return;
    }
    // The answer is moved into a routine of its own, which this one does not wait for. A name that
    // is not in the table drops the answer.
    if (routine != answerRoutines().end())
        startRoutine(my_func, (this->*(routine->second))(std::move(*answer)));
    co_await endOfFrame();
}

void ApiClass_::onFrame() {
    if (nicknameField) {
        std::string nick = nicknameText();
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "Çağ" is five bytes
        // but three characters. Sixteen characters pass, seventeen disable the button.
        size_t chars = 0;
        for (unsigned char c : nick)
            if ((c & 0xC0) != 0x80) ++chars;
        if (nick.empty() || nick == "Enter a Nickname" || chars > 16)
            regButtonDisabled();
        else
            regButtonEnabled();
    }
    if (debugKeyPressed(engine(), "K"))
        startRoutine("netProblemDetectedNumMine", netProblemDetectedNumMine(time().timeScale));
}

MainScript* ApiClass_::main() const { return mainScriptOf(*this); }

// A request that got no usable answer in three tries leaves no screen stuck:
// the step that waited on it lets the player go on.
void ApiClass_::requestGaveUp(const std::string& my_func) {
    MainScript* m = main();
    if (my_func == "userNickNameRegistration") {
        registrationRefused();
    } else if (my_func == "getOpponentUsers") {
        if (m) {
            m->mpRoomEnterSpamFlag = true;
            m->serverErrorOccurredFirstIn();
        }
    } else if (my_func == "startGameApi") {
        // The search is abandoned even when there is no main script to show the error.
        abandonSearch();
        if (m) m->serverErrorOccurredFirstIn();
    } else if (my_func == "firstRegistrationForRegister" || my_func == "firstRegistrationForLogin") {
        if (m) m->serverErrorOccurredFirstIn();
    }
}

// Read from the settings at each call, so a renewed hash goes out with the next request built.
std::vector<std::pair<std::string, std::string>> ApiClass_::userQuery() const {
    const Settings& s = settings();
    return {{"user_id", s.getString("myUserID")},
            {"phone_id", s.getString("phone_id")},
            {"hash", s.getString("currentHash")}};
}

}  // namespace qb::soccer
