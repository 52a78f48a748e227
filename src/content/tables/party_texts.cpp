/*
 * Supplies what players read around a round of the party games: start, pause and result words,
 * short taunts and a how-to-play tip for each game listed. It is one constant table handed to
 * addTexts in a single call, with no state kept.
 */
#include "content/tables/party_texts.h"

#include "content/tables/text_table.h"

namespace qb::content {
namespace {
// Each tip is a pair, "tip.Sumos" for the body and "tip.Sumos.title" for its heading, so a new
// game needs both rows. Every tip body has exactly one line break in each language. Taunts count
// from 0, unlike the seats in the menu texts, which count from 1.
constexpr TextRow kTexts[] = {
    {"party.go", "GO!", "BAŞLA!"},
    {"party.out", "OUT!", "ELENDİN!"},
    {"party.takesRound", "TAKES THE ROUND!", "TURU ALDI!"},
    {"party.paused", "PAUSED", "DURAKLATILDI"},
    {"party.resume", "RESUME", "DEVAM"},
    {"party.restart", "RESTART", "YENİDEN"},
    {"party.menu", "MENU", "MENÜ"},
    {"party.rematch", "REMATCH", "RÖVANŞ"},
    {"party.draw", "DRAW!", "BERABERE!"},
    {"party.BlueWins", "BLUE WINS!", "MAVİ KAZANDI!"},
    {"party.RedWins", "RED WINS!", "KIRMIZI KAZANDI!"},
    {"party.GreenWins", "GREEN WINS!", "YEŞİL KAZANDI!"},
    {"party.YellowWins", "YELLOW WINS!", "SARI KAZANDI!"},
    {"taunt.0", "Easy", "Kolay"},
    {"taunt.1", ":D", ":D"},
    {"taunt.2", "EZ PZ", "Çantada keklik"},
    {"taunt.3", "Hahaha", "Hahaha"},
    {"tip.Sumos.title", "SUMOS", "SUMO"},
    {"tip.Sumos", "Let go to turn, hold to charge.\nPush everyone else out of the ring!",
     "Dönmek için bırak, hücum için basılı tut.\nHerkesi halkanın dışına it!"},
    {"tip.Tanks.title", "TANKS", "TANKLAR"},
    {"tip.Tanks", "Let go to turn, press to fire and drive.\nOne hit and a tank is out!",
     "Dönmek için bırak, ateş edip sürmek için bas.\nTek isabet ve tank oyun dışı!"},
    {"tip.Combat.title", "COMBAT", "SAVAŞ"},
    {"tip.Combat", "Let go to turn, press to shoot and run.\nThree hits and you are out!",
     "Dönmek için bırak, ateş edip koşmak için bas.\nÜç isabet ve oyun dışısın!"},
    {"tip.Run.title", "RUN", "KOŞU"},
    {"tip.Run", "Tap to flip between floor and ceiling.\nDodge the blocks, stay ahead!",
     "Zeminle tavan arasında geçmek için dokun.\nEngellerden kaç, önde kal!"},
    {"tip.Reflex.title", "REFLEX", "REFLEKS"},
    {"tip.Reflex", "Hit the golden fish first: +1.\nLeave the spiky one alone: -2. Three wins!",
     "Altın balığa ilk sen vur: +1.\nDikenliye dokunma: -2. Üç puan kazanır!"},
    {"tip.PushCars.title", "PUSH CARS", "ARABA İTME"},
    {"tip.PushCars", "Tap as fast as you can to push\nyour car over the line first!",
     "Arabanı çizgiden ilk sen geçirmek için\nolabildiğince hızlı dokun!"},
    {"tip.Racing.title", "RACING", "YARIŞ"},
    {"tip.Racing", "Hold to drive, turn the wheel to steer.\nStay on the street!",
     "Sürmek için basılı tut, direksiyonu çevir.\nYoldan çıkma!"},
};
}  // namespace

// Registers every row at once, in both languages, so switching language needs no second call.
void addPartyTexts(Localization& table) { addTexts(table, kTexts); }

}  // namespace qb::content
