#include "content/tables/lobby_texts.h"

#include "content/tables/text_table.h"

namespace qb::content {
namespace {
constexpr TextRow kTexts[] = {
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
    {"Unable to Start", "Unable to Start", "Başlatılamadı"},
    {"Unable to Start Info", "This device could not open its room server. Is another game hosting here?",
     "Bu cihaz oda sunucusunu açamadı. Burada başka bir oyun mu oda kurmuş?"},
    {"Unable to Connect", "Unable to Connect", "Bağlanılamadı"},
    {"Unable to Join", "Unable to Join", "Katılınamadı"},
    {"Connection Lost", "Connection Lost", "Bağlantı Koptu"},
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
    {"lobby.opening", "OPENING ROOM", "ODA AÇILIYOR"},
    {"lobby.openingText", "Your friends will see your room in their list.",
     "Arkadaşların odanı listelerinde görecek."},
    {"lobby.start", "OPEN ROOM", "ODAYI AÇ"},
    {"lobby.back", "BACK", "GERİ"},
    {"lobby.ok", "OK", "TAMAM"},
    {"lobby.cancel", "CANCEL", "VAZGEÇ"},
    {"lobby.join", "JOIN", "KATIL"},
    {"lobby.passwordTitle", "ROOM PASSWORD", "ODA ŞİFRESİ"},
};
}  // namespace

void addLobbyTexts(Localization& loc) { addTexts(loc, kTexts); }

}  // namespace qb::content
