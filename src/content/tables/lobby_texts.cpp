/*
 * Supplies the wording for finding, opening and joining rooms, for connection errors and for the
 * online games' screen, and copies it row by row into the Localization table it is given. Keys
 * come in two styles: dotted names such as "lobby.title", and plain phrases that are themselves
 * messages, so a refusal or error can be looked up by its own words. The table is constant, and
 * the one function keeps nothing between calls.
 */
#include "content/tables/lobby_texts.h"

#include "platform/ui/localization.h"

namespace qb::content {
namespace {
// One text in both languages. The pointers refer to string literals, which last as long as the
// program, so a row owns nothing and needs no clean-up.
struct Text {
    // Has to match what the screens ask for character by character, full stops and capitals
    // included.
    const char* key;
    // May equal the key, as in "The room is full.", or replace a terse one: "Connection refused"
    // is shown as "Nobody answers at that address."
    const char* english;
    const char* turkish;
};

// Two keys differ only in their capitals: "Connection Lost" gives the heading, "connection lost"
// the full sentence. Changing the case of keys to tidy them would merge the two. "Connection
// refused", "No route to host" and "Network is unreachable" are the usual system wordings for
// socket errors, so they must not be reworded on the key side; edit the two text columns instead.
// The {} slots stand where each language needs them: "AnswerWaitingFrom" has its slot last in
// English and first in Turkish, which is why whole sentences are stored and not pieces to be
// joined.
constexpr Text kTexts[] = {
    {"Retrieving", "Looking for rooms...", "Odalar aranıyor..."},
    {"Not connected", "Not connected", "Bağlı değil"},
    {"No games", "No rooms yet. Create one!", "Henüz oda yok. Bir tane kur!"},
    {"anUpdateAvailable", "Another version", "Başka sürüm"},
    {"pleaseUpdateYourGame", "Update your game to join", "Katılmak için oyunu güncelle"},
    {"Direct Note 2", "Leave the address empty to host on this device.",
     "Bu cihazda oda açmak için adresi boş bırak."},
    {"Searching", "Searching...", "Aranıyor..."},
    {"Connecting", "CONNECTING", "BAĞLANIYOR"},
    {"Stop", "STOP", "DURDUR"},
    {"Start", "HOST", "KUR"},
    {"Connect", "CONNECT", "BAĞLAN"},
    {"Unable to Start", "UNABLE TO START", "BAŞLATILAMADI"},
    {"Unable to Start Info", "This device could not open its room server. Is another game hosting here?",
     "Bu cihaz oda sunucusunu açamadı. Burada başka bir oyun mu oda kurmuş?"},
    {"Unable to Connect", "UNABLE TO CONNECT", "BAĞLANILAMADI"},
    {"Unable to Join", "UNABLE TO JOIN", "KATILINAMADI"},
    {"Connection Lost", "CONNECTION LOST", "BAĞLANTI KOPTU"},
    {"lobby.title", "ONLINE PARTY", "ÇEVRİMİÇİ PARTİ"},
    {"lobby.name", "YOUR NAME", "ADIN"},
    {"lobby.direct", "PLAY ONLINE", "ÇEVRİMİÇİ OYNA"},
    {"lobby.directTitle", "ROOM SERVER", "ODA SUNUCUSU"},
    {"lobby.address", "SERVER ADDRESS", "SUNUCU ADRESİ"},
    {"lobby.myAddress", "YOUR ADDRESS", "SENİN ADRESİN"},
    {"lobby.rooms", "ROOMS", "ODALAR"},
    {"lobby.create", "CREATE", "KUR"},
    {"lobby.refresh", "REFRESH", "YENİLE"},
    {"lobby.newRoom", "NEW ROOM", "YENİ ODA"},
    {"lobby.roomName", "ROOM NAME", "ODA ADI"},
    {"lobby.password", "PASSWORD", "ŞİFRE"},
    {"lobby.size", "PLAYERS", "OYUNCU"},
    {"2 Players", "2 Players", "2 Oyuncu"},
    {"3 Players", "3 Players", "3 Oyuncu"},
    {"4 Players", "4 Players", "4 Oyuncu"},
    {"lobby.opening", "OPENING ROOM", "ODA AÇILIYOR"},
    {"lobby.openingText", "Your friends will see your room in their list.",
     "Arkadaşların odanı listelerinde görecek."},
    {"lobby.start", "OPEN ROOM", "ODAYI AÇ"},
    {"lobby.back", "BACK", "GERİ"},
    {"lobby.ok", "OK", "TAMAM"},
    {"lobby.cancel", "CANCEL", "VAZGEÇ"},
    {"lobby.join", "JOIN", "KATIL"},
    {"lobby.passwordTitle", "ROOM PASSWORD", "ODA ŞİFRESİ"},
    // The room server's refusals and the ends of a connection, as the message box shows them.
    {"The room is gone.", "The room is gone.", "Oda artık yok."},
    {"The room is closed.", "The room is closed.", "Oda kapandı."},
    {"The room is full.", "The room is full.", "Oda dolu."},
    {"Wrong password.", "Wrong password.", "Şifre yanlış."},
    {"Already in the room.", "Already in the room.", "Zaten odadasın."},
    {"connection lost", "The connection was lost.", "Bağlantı koptu."},
    {"Connection refused", "Nobody answers at that address.", "Bu adreste cevap veren yok."},
    {"Connection timed out", "That address did not answer in time.", "Bu adres zamanında cevap vermedi."},
    {"No route to host", "That address cannot be reached.", "Bu adrese ulaşılamıyor."},
    {"Network is unreachable", "This device is on no network.", "Bu cihaz bir ağa bağlı değil."},
    {"the server fell silent", "The room server stopped answering.", "Oda sunucusu cevap vermiyor."},
    {"the server broke the wire format", "The room server sent something unreadable.",
     "Oda sunucusu okunamayan bir şey gönderdi."},
    // The online games' screen.
    {"online.connecting", "Connecting...", "Bağlanıyor..."},
    {"online.ping", "Connected - ping {} MS", "Bağlı - ping {} MS"},
    {"online.you", "YOU", "SEN"},
    {"online.out", "OUT!", "ELENDİ!"},
    {"online.waiting", "Waiting for players...", "Oyuncular bekleniyor..."},
    {"online.leave", "LEAVE", "AYRIL"},
    {"online.go", "GO!", "BAŞLA!"},
    {"online.blueWins", "BLUE WINS!", "MAVİ KAZANDI!"},
    {"online.redWins", "RED WINS!", "KIRMIZI KAZANDI!"},
    {"online.greenWins", "GREEN WINS!", "YEŞİL KAZANDI!"},
    {"online.yellowWins", "YELLOW WINS!", "SARI KAZANDI!"},
    {"online.menu", "MENU", "MENÜ"},
    {"online.rematch", "REMATCH", "RÖVANŞ"},
    {"online.accept", "ACCEPT", "KABUL"},
    {"online.decline", "DECLINE", "REDDET"},
    {"WantsRematch", "{} wants a rematch!", "{} rövanş istiyor!"},
    {"AnswerWaitingFrom", "Waiting for an answer from {}", "{} cevap veriyor, bekleniyor"},
    {"HasNotAnswered", "{} has not answered.", "{} cevap vermedi."},
    {"AcceptedRematch", "{} accepted.", "{} kabul etti."},
    {"DeclinedRematch", "{} declined.", "{} reddetti."},
    {"StartingNow", "Starting now!", "Başlıyoruz!"},
    {"ClosingNow", "Closing...", "Kapanıyor..."},
    {"online.hostLeft", "The host left before the game began.", "Oda sahibi oyun başlamadan ayrıldı."},
    {"online.chatHint", "Say something...", "Bir şey yaz..."},
};
}  // namespace

// Hands over key, English and Turkish in that order. All three are plain strings, so the compiler
// would not notice two of them swapped.
void addLobbyTexts(Localization& loc) {
    // Walks the whole array, so a new row in kTexts is registered without any other edit.
    for (const Text& t : kTexts) loc.add(t.key, t.english, t.turkish);
}

}  // namespace qb::content
