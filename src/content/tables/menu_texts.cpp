/*
 * Supplies the party menu's wording, from the game names and their one-line descriptions to the
 * settings, forms, daily reward, map choice and help page, and registers all of it in one call.
 * The rows are constant data with a key, an English text and a Turkish text; the code has no logic
 * of its own beyond passing them to addTexts. Several screens have their own key for the same
 * word: "form.back" here and "lobby.back" among the lobby texts both say BACK, so one can be
 * reworded without touching the other.
 */
#include "content/tables/menu_texts.h"

#include "content/tables/text_table.h"

namespace qb::content {
namespace {
// Long bodies are adjacent literals joined by the compiler, and only a comma separates English
// from Turkish, so a lost comma would glue both into one column and still compile. Line breaks are
// placed by hand for each language: "privacy.body" has three lines in English and four in Turkish.
// Capitals are typed out because Turkish pairs i with İ and ı with I, which ordinary upper-casing
// gets wrong. Game names and descriptions use different words in their keys, "RUNNER" beside
// "info.Run" and "PUSH" beside "info.PushCars", so one key cannot be derived from the other.
constexpr TextRow kTexts[] = {
    {"menu.play", "PLAY", "OYNA"},
    {"menu.online", "ONLINE", "ÇEVRİMİÇİ"},
    {"menu.soon", "SOON", "YAKINDA"},
    {"menu.soccer", "SOCCER", "FUTBOL"},
    {"menu.maps", "MAPS", "HARİTA"},
    {"menu.tune", "TUNE", "AYAR"},
    {"SUMOS", "SUMOS", "SUMO"},
    {"RUNNER", "RUNNER", "KOŞUCU"},
    {"COMBAT", "COMBAT", "SAVAŞ"},
    {"PUSH", "PUSH", "İTME"},
    {"TANK", "TANK", "TANK"},
    {"REFLEX", "REFLEX", "REFLEKS"},
    {"info.Sumos", "Push everyone else out of the ring", "Herkesi halkanın dışına it"},
    {"info.Run", "Tap to flip floor and ceiling, reach the flag first",
     "Dokun, zeminle tavanı değiştir; bayrağa ilk sen var"},
    {"info.Combat", "Spin, aim and shoot the others", "Dön, nişan al ve ötekileri vur"},
    {"info.PushCars", "Tap fast to push your car over the line first",
     "Hızlı dokun, arabanı çizgiden ilk sen geçir"},
    {"info.Tanks", "Last tank standing wins", "Ayakta kalan son tank kazanır"},
    {"info.Reflex", "Catch the good fish as it jumps, not the bad one",
     "Zıplayan iyi balığı yakala, kötüsünü değil"},
    {"lang.title", "LANGUAGE", "DİL"},
    {"lang.body", "Choose the language of the game.", "Oyunun dilini seç."},
    {"form.ok", "OK", "TAMAM"},
    {"form.back", "BACK", "GERİ"},
    {"age.title", "BIRTH DATE", "DOĞUM TARİHİ"},
    {"age.month", "MONTH", "AY"},
    {"age.day", "DAY", "GÜN"},
    {"age.year", "YEAR", "YIL"},
    {"privacy.title", "PRIVACY", "GİZLİLİK"},
    {"privacy.body",
     "This game keeps your gold, kits, names, settings and\n"
     "birth date on this device only. It sends nothing anywhere\n"
     "until you play online; its adverts are the game's own tips.",
     "Bu oyun altınını, formalarını, adlarını, ayarlarını\n"
     "ve doğum tarihini yalnızca bu cihazda saklar.\n"
     "Çevrimiçi oynayana dek hiçbir yere bir şey göndermez;\n"
     "reklamları oyunun kendi ipuçlarıdır."},
    {"privacy.agree", "I agree", "Kabul ediyorum"},
    {"privacy.page", "READ MORE", "DEVAMI"},
    {"count.title", "PLAYERS", "OYUNCULAR"},
    {"count.body", "How many people play on this device?", "Bu cihazda kaç kişi oynuyor?"},
    {"count.bots", "One player plays against three bots", "Tek oyuncu üç bota karşı oynar"},
    {"kit.title", "KITS", "FORMALAR"},
    {"kit.start", "START", "BAŞLA"},
    // The seats' short names: player 1 to 4, "oyuncu" in Turkish.
    {"kit.seat1", "P1", "O1"},
    {"kit.seat2", "P2", "O2"},
    {"kit.seat3", "P3", "O3"},
    {"kit.seat4", "P4", "O4"},
    {"settings.title", "SETTINGS", "AYARLAR"},
    {"settings.effects", "SOUND EFFECTS", "SES EFEKTLERİ"},
    {"settings.language", "LANGUAGE", "DİL"},
    {"quit.title", "QUIT?", "ÇIKILSIN MI?"},
    {"quit.body", "Press back again to quit", "Çıkmak için yine geriye bas"},
    {"quit.stay", "STAY", "KAL"},
    {"gold.title", "FREE GOLD", "BEDAVA ALTIN"},
    {"gold.body", "Watch a short video for 50 gold", "Kısa bir video izle, 50 altın kazan"},
    {"gold.watch", "WATCH", "İZLE"},
    {"noads.title", "NO ADVERTS", "REKLAMSIZ"},
    {"noads.body", "Switch adverts off for good", "Reklamları temelli kapat"},
    {"rate.title", "RATE US", "BİZİ DEĞERLENDİR"},
    {"rate.body", "Enjoying the games? Tell others!", "Oyunları sevdin mi? Başkalarına da söyle!"},
    {"rate.now", "RATE", "PUANLA"},
    {"rate.later", "LATER", "SONRA"},
    {"rate.never", "NEVER", "ASLA"},
    {"poor.title", "NOT ENOUGH GOLD", "ALTIN YETMİYOR"},
    {"poor.body", "Win games, claim the daily reward\nor watch a video for more gold.",
     "Daha çok altın için oyun kazan,\ngünlük ödülü al ya da video izle."},
    {"daily.title", "DAILY REWARD", "GÜNLÜK ÖDÜL"},
    {"daily.claim", "CLAIM", "AL"},
    {"daily.day", "Day {}", "{}. Gün"},
    {"daily.banner", "YOU GOT [FFff00]{} [-]COINS!!!", "[FFff00]{} [-]ALTIN KAZANDIN!!!"},
    {"daily.got", "You got {} coins!", "{} altın kazandın!"},
    {"daily.return", "REtURN IN [FFFF00]{}[-] tO CLAIM YOUR REWARD.",
     "ÖDÜLÜNÜ ALMAK İÇİN [FFFF00]{}[-] SONRA GEL."},
    {"map.tankTitle", "TANK MAPS", "TANK HARİTALARI"},
    {"map.combatTitle", "COMBAT MAPS", "SAVAŞ HARİTALARI"},
    {"map.tank1", "MEADOW", "ÇAYIR"},
    {"map.tank2", "DESERT", "ÇÖL"},
    {"map.tank3", "SNOW", "KAR"},
    {"map.combat1", "YARD", "AVLU"},
    {"map.combat2", "DOCKS", "LİMAN"},
    {"map.combat3", "ROOFS", "ÇATILAR"},
    {"tune.tankTitle", "TANK SETTINGS", "TANK AYARLARI"},
    {"tune.combatTitle", "COMBAT SETTINGS", "SAVAŞ AYARLARI"},
    {"tune.sumoTitle", "SUMO SETTINGS", "SUMO AYARLARI"},
    {"tune.Speed", "SPEED", "HIZ"},
    {"tune.Rotate", "TURN", "DÖNÜŞ"},
    {"tune.Size", "SIZE", "BOY"},
    {"tune.ReloadTime", "RELOAD", "DOLUM"},
    {"tune.slow", "SLOW", "YAVAŞ"},
    {"tune.normal", "NORMAL", "NORMAL"},
    {"tune.fast", "FAST", "HIZLI"},
    {"tune.reset", "RESET", "SIFIRLA"},
    {"tune.unlock", "UNLOCK", "KİLİDİ AÇ"},
    // Shown for Sumos, Tanks and Combat alike: no word of one game's players.
    {"tune.info", "Each seat gets its own value:\ngive a newcomer a head start.",
     "Her koltuğun kendi değeri var:\nyeni gelene biraz avantaj ver."},
    {"about.title", "HOW TO PLAY", "NASIL OYNANIR"},
    {"about.body",
     "Every player has one button:\n"
     "Q, P, Z and M on a keyboard, Space for one player.\n\n"
     "Sumos, Tanks, Combat: let go to turn, hold to go straight.\n"
     "Run: tap to flip between floor and ceiling.\n"
     "Push-cars: tap fast, each tap pushes once.\n"
     "Reflex: tap for the good fish, never the bad one.\n\n"
     "Escape goes back.",
     "Her oyuncunun tek düğmesi var:\n"
     "klavyede Q, P, Z ve M, tek oyuncu için Boşluk.\n\n"
     "Sumo, Tank, Savaş: dönmek için bırak, düz gitmek için basılı tut.\n"
     "Koşu: zeminle tavan arasında geçmek için dokun.\n"
     "Araba itme: hızlı dokun, her dokunuş bir kez iter.\n"
     "Refleks: iyi balık için dokun, kötüsü için asla.\n\n"
     "Escape geri gider."},
    {"notice.noPage", "This page has no address in this build.", "Bu sürümde bu sayfanın adresi yok."},
    {"notice.gameSoon", "This game is not in this build yet.", "Bu oyun henüz bu sürümde yok."},
    {"loading.title", "LOADING", "YÜKLENİYOR"},
};
}  // namespace

// Passes the array without a count, so new rows need no change here. The texts go in as written,
// with their {} slots still open: for day 3, "daily.day" becomes "Day 3" in English and "3. Gün"
// in Turkish. Bracketed colour marks such as [FFff00] and [-] stand around the slot in both
// languages and should be kept as pairs when a text is edited. Figures typed into a sentence are
// not filled in by anything: the 50 in "gold.body" and the keyboard letters in "about.body" must
// be updated by hand, in both columns, when the game changes.
void addMenuTexts(Localization& table) { addTexts(table, kTexts); }

}  // namespace qb::content
