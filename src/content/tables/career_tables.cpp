/*
 * Holds the soccer career's fixed data as constant tables and turns it into text in two languages.
 * Callers read the rows by reference through four accessors, while addCareerTexts pushes the
 * wording into a Localization table under keys it partly builds itself. Mission wording has two
 * sources: the first ten are hand-written sentences, and the later ones are composed from the same
 * rule numbers that missionRows hands out. Position is identity here: mission, cup and tournament
 * numbers start at 1 and sit at index number minus one, so reordering rows renumbers them.
 */
#include "content/tables/career_tables.h"

#include <fmt/format.h>

#include "content/tables/text_table.h"
#include "platform/ui/localization.h"

namespace qb::content {
namespace {
using soccer::MissionAim;
using A = MissionAim;

// Some messages span two rows, a key and the same key with ".2", and must be edited as a pair.
// Turkish word order splits the sentence elsewhere: "career.needAmateur" names the Amateur Cup in
// English but the Senior Cup in Turkish, and the second row swaps them back. A {} is a slot for a
// value put in later, so both languages need the same number of slots. The "tournament.N" rows are
// the names that kTournaments points to through nameKey.
constexpr TextRow kTexts[] = {
    {"career.tournaments", "TOURNAMENTS", "TURNUVALAR"},
    {"career.missions", "MISSIONS", "GÖREVLER"},
    {"career.cups", "CUPS", "KUPALAR"},
    {"career.entry", "ENTRY", "GİRİŞ"},
    {"career.inProgress", "IN PROGRESS", "DEVAM EDİYOR"},
    {"career.tournamentHint", "Beat three countries' teams in a knockout: a semi-final, then the final.",
     "Eleme usulü üç ülkenin takımını yen: önce yarı final, sonra final."},
    {"career.tournamentRunning", "A tournament is on: tap it to play on.",
     "Bir turnuva sürüyor: devam etmek için dokun."},
    {"career.countryHint", "Your three opponents are drawn from the other countries.",
     "Üç rakibin öteki ülkeler arasından çekilir."},
    {"career.you", "YOU", "SEN"},
    {"career.champion", "CHAMPION", "ŞAMPİYON"},
    {"career.championPrize", "CHAMPION  {}", "ŞAMPİYON  {}"},
    {"career.xp", "XP", "TP"},
    {"career.runnerUp", "RUNNER-UP", "İKİNCİ"},
    {"career.chooseCountry", "CHOOSE YOUR COUNTRY", "ÜLKENİ SEÇ"},
    {"career.semiFinals", "SEMI-FINALS", "YARI FİNALLER"},
    {"career.final", "FINAL", "FİNAL"},
    {"career.playSemi", "PLAY THE SEMI-FINAL", "YARI FİNALİ OYNA"},
    {"career.playFinal", "PLAY THE FINAL", "FİNALİ OYNA"},
    {"career.play", "PLAY", "OYNA"},
    {"career.nextMatch", "THE FINAL", "FİNALE"},
    {"career.menu", "MENU", "MENÜ"},
    {"career.claim", "CLAIM", "AL"},
    {"career.back", "BACK", "GERİ"},
    {"career.lockedTitle", "LOCKED", "KİLİTLİ"},
    {"career.needAmateur", "Win the Amateur Cup first", "Büyükler Kupası için önce"},
    {"career.needAmateur.2", "to open the Senior Cup.", "Amatör Kupası'nı kazan."},
    {"career.needSenior", "Win the Senior Cup first", "Ustalar Kupası için önce"},
    {"career.needSenior.2", "to open the Master Cup.", "Büyükler Kupası'nı kazan."},
    {"career.leaveTitle", "LEAVE THE MATCH?", "MAÇTAN ÇIKILSIN MI?"},
    {"career.leaveTournament", "Leaving counts as", "Çıkmak bu maçı"},
    {"career.leaveTournament.2", "losing this match.", "kaybetmek sayılır."},
    {"career.leaveMission", "The mission stays", "Görev olduğu"},
    {"career.leaveMission.2", "where it is.", "yerde kalır."},
    {"career.leave", "LEAVE", "ÇIK"},
    {"career.stay", "STAY", "KAL"},
    {"career.missionName", "Mission{}", "Görev {}"},
    {"career.skip", "SKIP", "ATLA"},
    {"career.skipTitle", "SKIP THE MISSION?", "GÖREV ATLANSIN MI?"},
    {"career.skipAsk", "Skip it for {} gold?", "Görev {} altına atlansın mı?"},
    {"career.skipAsk.2", "A skipped mission pays no reward.", "Atlanan görev ödül vermez."},
    {"career.cancel", "CANCEL", "VAZGEÇ"},
    {"career.locked", "LOCKED", "KİLİTLİ"},
    {"career.missionDone", "MISSION COMPLETE!", "GÖREV TAMAMLANDI!"},
    {"career.missionFailed", "MISSION FAILED", "GÖREV BAŞARISIZ"},
    {"career.toMissions", "MISSIONS", "GÖREVLER"},
    {"career.rematch", "TRY AGAIN", "TEKRAR DENE"},
    {"career.reward", "REWARD", "ÖDÜL"},
    {"career.cupWon", "YOU WON A CUP!", "BİR KUPA KAZANDIN!"},
    {"career.claimed", "CLAIMED", "ALINDI"},
    {"career.cupWonPrefix", "Congratulations Win This Cup : ", "Tebrikler, bu kupayı kazandın: "},
    {"career.tapCup", "Tap a cup to see how it is won.", "Nasıl kazanıldığını görmek için bir kupaya dokun."},
    {"tournament.1", "AMATEUR CUP", "AMATÖR KUPASI"},
    {"tournament.2", "SENIOR CUP", "BÜYÜKLER KUPASI"},
    {"tournament.3", "MASTER CUP", "USTALAR KUPASI"},
};

// The values are matched to the struct's fields by position alone, and the eight numbers after the
// colours are plain ints, so a swapped pair still compiles. For the first cup they read champion
// 250, runnerUp 100, then fixture 25, 250, 100, then after 20, 150, 100. In all three rows
// runnerUp equals the fee, and fixtureWin and fixtureSecondLoss repeat champion and runnerUp, so
// changing one number does not change its twin. The second and third gate keys each name the
// tournament before.
const std::array<TournamentRow, 3> kTournaments = {{
    {"tournament.1", 100, "", Color(0.7294118f, 0.49019608f, 0.07058824f),
     Color(0.80784315f, 0.80784315f, 0.80784315f), 250, 100, 25, 250, 100, 20, 150, 100},
    {"tournament.2", 300, "tournament_1completed_1time", Color(0.9843137f, 0.9843137f, 0.9843137f),
     Color(0.8980392f, 0.17254902f, 0.17254902f), 600, 300, 60, 600, 300, 50, 500, 300},
    {"tournament.3", 800, "tournament_2completed_1time", Color(0.8627451f, 1, 0), Color(1, 0.80784315f, 0),
     1500, 800, 200, 1500, 800, 100, 1400, 800},
}};

// The code becomes part of a text key, "country.TUR" for the first row, so codes must stay unique
// and renaming one renames its key. The array must be filled to its full size: a missing row would
// still compile and leave null pointers, which addCareerTexts would then append to a std::string.
const std::array<CountryRow, 16> kCountries = {{
    {"TUR", "Türkiye", "Türkiye"},
    {"BRA", "Brazil", "Brezilya"},
    {"ARG", "Argentina", "Arjantin"},
    {"GER", "Germany", "Almanya"},
    {"FRA", "France", "Fransa"},
    {"ITA", "Italy", "İtalya"},
    {"ESP", "Spain", "İspanya"},
    {"NED", "Netherlands", "Hollanda"},
    {"BEL", "Belgium", "Belçika"},
    {"SWE", "Sweden", "İsveç"},
    {"DEN", "Denmark", "Danimarka"},
    {"SUI", "Switzerland", "İsviçre"},
    {"JPN", "Japan", "Japonya"},
    {"NGA", "Nigeria", "Nijerya"},
    {"USA", "United States", "ABD"},
    {"GRE", "Greece", "Yunanistan"},
}};

// Gold 20 + 8 a mission, experience 0.10 + 0.01 a mission, a skip three times the gold.
constexpr MissionRow row(int id, MissionAim aim, int goals, int n = 1, int k = 0) {
    // Subtracting 1 makes the first mission pay the base amount. Mission 1 gives 20 gold, mission
    // 11 gives 20 + 8 * 10 = 100 and mission 51 gives 20 + 8 * 50 = 420.
    int gold = 20 + 8 * (id - 1);
    // The skip price is derived from the gold just computed, so retuning the reward moves it too:
    // mission 51 costs 1260 to skip and is worth 0.60 of a level.
    return {{aim, goals, n, k}, gold, 0.10f + 0.01f * static_cast<float>(id - 1), 3 * gold};
}

// The id given to row() only feeds the rewards and is not stored, so each id must match its place
// in the list; otherwise a mission would show one number and pay for another. The meaning of n
// follows the aim: goals in a row, frame hits, touches, a lead or the goals allowed. Only the
// FrameHitsUnbeaten rows pass k. The first ten rows all say Win whatever the mission really asks,
// so their aim must not be used to word them.
const std::array<MissionRow, soccer::kMissionCount> kMissions = {{
    row(1, A::Win, 5),
    row(2, A::Win, 5),
    row(3, A::Win, 5),
    row(4, A::Win, 5),
    row(5, A::Win, 5),
    row(6, A::Win, 5),
    row(7, A::Win, 5),
    row(8, A::Win, 5),
    row(9, A::Win, 10),
    row(10, A::Win, 30),
    row(11, A::FirstGoals, 5, 2),
    row(12, A::RedOwnGoals, 5, 1),
    row(13, A::Win, 7),
    row(14, A::LeadBy, 5, 3),
    row(15, A::FrameHits, 5, 2),
    row(16, A::ConcedeAtMost, 5, 1),
    row(17, A::Juggles, 5, 3),
    row(18, A::InARow, 5, 2),
    row(19, A::Win, 8),
    row(20, A::FirstGoals, 5, 3),
    row(21, A::RedOwnGoals, 7, 2),
    row(22, A::ConcedeAtMost, 7, 3),
    row(23, A::FrameHitsUnbeaten, 5, 2, 2),
    row(24, A::LeadBy, 7, 4),
    row(25, A::InARow, 7, 3),
    row(26, A::Juggles, 5, 4),
    row(27, A::Win, 10),
    row(28, A::ConcedeAtMost, 5, 0),
    row(29, A::FrameHits, 7, 3),
    row(30, A::FirstGoals, 5, 4),
    row(31, A::LeadBy, 7, 5),
    row(32, A::RedOwnGoals, 10, 3),
    row(33, A::InARow, 7, 4),
    row(34, A::ConcedeAtMost, 10, 5),
    row(35, A::Juggles, 5, 5),
    row(36, A::FrameHitsUnbeaten, 7, 3, 2),
    row(37, A::Win, 12),
    row(38, A::FirstGoals, 7, 5),
    row(39, A::LeadBy, 10, 6),
    row(40, A::ConcedeAtMost, 7, 1),
    row(41, A::InARow, 10, 5),
    row(42, A::FrameHits, 10, 5),
    row(43, A::RedOwnGoals, 10, 4),
    row(44, A::Juggles, 7, 6),
    row(45, A::Win, 15),
    row(46, A::ConcedeAtMost, 10, 2),
    row(47, A::FirstGoals, 10, 7),
    row(48, A::FrameHitsUnbeaten, 10, 4, 1),
    row(49, A::LeadBy, 10, 8),
    row(50, A::ConcedeAtMost, 10, 0),
    row(51, A::Win, 20),
}};

// Missions 1 to 10 say their own judges, 9 and 10 playing to their own goal counts.
constexpr TextRow kFirstTen[10] = {
    {"", "Win the match: score 5 goals before red does.", "Maçı kazan: 5 golü kırmızıdan önce at."},
    {"", "Win a match to 5 goals letting in no more than 2.",
     "5 gole kadar süren maçı en fazla 2 gol yiyerek kazan."},
    {"", "Score an own goal: a red goal that your team touched last. Fails when a side reaches 5 goals.",
     "Kendi kalene gol at: son dokunuşu takımına ait bir kırmızı golü. Bir takım 5 gole ulaşırsa başarısız "
     "olur."},
    {"",
     "Score 2 goals in a row, then 1 more. Fails when a side reaches 5 goals, or when red scores while "
     "you have 3.",
     "Üst üste 2 gol at, sonra 1 gol daha. Bir takım 5 gole ulaşırsa ya da 3 golün varken kırmızı gol "
     "atarsa başarısız olur."},
    {"", "Hit the red goal's frame just after your touch. Fails when a side reaches 5 goals.",
     "Topa dokunduktan hemen sonra kırmızı kalenin direğine vur. Bir takım 5 gole ulaşırsa başarısız olur."},
    {"", "Hit the red goal's frame just after your touch before red scores 2. Fails when you reach 5 goals.",
     "Kırmızı 2 gol atmadan, topa dokunduktan hemen sonra kırmızı kalenin direğine vur. 5 gole ulaşırsan "
     "başarısız olur."},
    {"",
     "Touch the ball exactly 2 times in a row before it lands or red touches it. Fails when a side "
     "reaches 5 goals.",
     "Top yere düşmeden ya da kırmızı dokunmadan topa tam 2 kez üst üste dokun. Bir takım 5 gole ulaşırsa "
     "başarısız olur."},
    {"", "Score your first goal before the ball ever touches the ground. Fails when it touches the ground.",
     "İlk golünü top yere hiç değmeden at. Top yere değerse başarısız olur."},
    {"", "Score 10 goals before red does.", "10 golü kırmızıdan önce at."},
    {"", "Score 30 goals before red does.", "30 golü kırmızıdan önce at."},
};

// Words one rule in Turkish or English by choosing a sentence for its aim and filling in the
// numbers. missionText calls it for missions above 10 only; mission 3, for instance, has a Win row
// although its sentence asks for an own goal. Each aim has its own wording for failure, so a
// change in how a judge ends a mission has to be made here as well.
std::string ruleText(const soccer::MissionRule& r, bool tr) {
    const int t = r.goals, n = r.n, k = r.k;
    // The shared closing sentence, with a leading space so that it can be appended directly. It is
    // built before the switch for every aim, but Win, ConcedeAtMost, FirstGoals and
    // FrameHitsUnbeaten leave it out because they end differently or state the goal count
    // themselves.
    std::string ends = tr ? fmt::format(" Bir takım {} gole ulaşırsa başarısız olur.", t)
                          : fmt::format(" Fails when a side reaches {} goals.", t);
    switch (r.aim) {
        case A::Win:
            return tr ? fmt::format("{} gole kadar süren maçı kazan: {} golü kırmızıdan önce at.", t, t)
                      : fmt::format("Win a match to {} goals: score {} before red does.", t, t);
        case A::ConcedeAtMost:
            // Zero needs its own sentence, since "no more than 0" would read badly. Missions 28
            // and 50 take this path; mission 16, with n at 1, takes the general one below.
            if (n == 0)
                return tr ? fmt::format("{} gole kadar süren maçı hiç gol yemeden kazan.", t)
                          : fmt::format("Win a match to {} goals without letting one in.", t);
            return tr ? fmt::format("{} gole kadar süren maçı en fazla {} gol yiyerek kazan.", t, n)
                      : fmt::format("Win a match to {} goals letting in no more than {}.", t, n);
        // The goal count t is not mentioned, as the failure named here is red scoring at all.
        // Mission 11 reads "Score the first 2 goals of the match."
        case A::FirstGoals:
            return tr ? fmt::format("Maçın ilk {} golünü sen at. Kırmızı gol atarsa başarısız olur.", n)
                      : fmt::format("Score the first {} goals of the match. Fails when red scores.", n);
        case A::InARow:
            // The streak is told as two goals and then the remainder, so n at 2 must stop here or
            // the text would ask for "0 more". Mission 18 has n at 2 and takes this branch;
            // mission 41 has n at 5 and reads "then 3 more".
            if (n <= 2)
                return (tr ? std::string("Üst üste 2 gol at.") : std::string("Score 2 goals in a row.")) +
                       ends;
            return (tr ? fmt::format("Üst üste 2 gol at, sonra {} gol daha.", n - 2)
                       : fmt::format("Score 2 goals in a row, then {} more.", n - 2)) +
                   ends;
        case A::FrameHits:
            return (tr ? fmt::format("Topa dokunduktan hemen sonra kırmızı kalenin direğine {} kez vur.", n)
                       : fmt::format("Hit the red goal's frame {} times, each just after your touch.", n)) +
                   ends;
        case A::FrameHitsUnbeaten:
            // With k at 1 a single red goal is the limit, so the number is dropped. Mission 48
            // comes here; missions 23 and 36, with k at 2, go on to the sentence that names it.
            if (k <= 1)
                return tr ? fmt::format(
                                "Kırmızı gol atmadan, topa dokunduktan hemen sonra kırmızı kalenin "
                                "direğine {} kez vur. {} gole ulaşırsan başarısız olur.",
                                n, t)
                          : fmt::format(
                                "Hit the red goal's frame {} times, each just after your touch, before "
                                "red scores. Fails when you reach {} goals.",
                                n, t);
            // The slots are filled in order, and the two languages name the numbers in a different
            // order: Turkish takes k, n, t and English n, k, t. Mission 36 has goals 7, n 3 and k
            // 2, so English asks for 3 hits before red scores 2 and fails at 7 goals.
            return tr ? fmt::format(
                            "Kırmızı {} gol atmadan, topa dokunduktan hemen sonra kırmızı kalenin "
                            "direğine {} kez vur. {} gole ulaşırsan başarısız olur.",
                            k, n, t)
                      : fmt::format(
                            "Hit the red goal's frame {} times, each just after your touch, before red "
                            "scores {}. Fails when you reach {} goals.",
                            n, k, t);
        case A::Juggles:
            return (tr ? fmt::format("Top yere düşmeden ya da kırmızı dokunmadan topa üst üste {} kez dokun.",
                                     n)
                       : fmt::format("Touch the ball {} times in a row before it lands or red touches it.",
                                     n)) +
                   ends;
        case A::RedOwnGoals:
            return (tr ? fmt::format("Son dokunuşu kırmızı bir oyuncuya ait {} gol at.", n)
                       : fmt::format("Score {} goals that a red player touched last.", n)) +
                   ends;
        // Mission 49, with goals 10 and n 8, reads "Lead by 8 goals. Fails when a side reaches 10
        // goals."
        case A::LeadBy:
            return (tr ? fmt::format("{} gol farkla öne geç.", n) : fmt::format("Lead by {} goals.", n)) +
                   ends;
    }
    // Reached only by an aim that no case handles, which then gets an empty text. Leaving out a
    // default label lets the compiler warn when a new MissionAim has no case.
    return {};
}

// The target of a cup exists here only as words: CupRow has no field for it, so a number changed
// in a row must be changed in the header and the sentence of both languages, and wherever the cup
// is awarded. From the seventh row on, the order repeats every six: level, wins, tournaments,
// goals, mission, coming soon. The coming-soon rows carry rewards like the others. Moving a row
// changes its cup number and with it its text keys.
const std::array<CupRow, 30> kCups = {{
    {"LEVEL 5", "SEVİYE 5", "Reach level 5.", "5. seviyeye ulaş.", 100, 1},
    {"WELCOME", "HOŞ GELDİN", "A gift for stepping onto the street: this cup is yours.",
     "Sokağa adım attığın için bir hediye: bu kupa senin.", 50, 1},
    {"10 WINS", "10 GALİBİYET", "Win 10 matches (missions and endless matches do not count).",
     "10 maç kazan (görevler ve sonsuz maçlar sayılmaz).", 150, 1},
    {"3 TOURNAMENTS", "3 TURNUVA", "Win 3 tournaments.", "3 turnuva kazan.", 300, 1},
    {"50 GOALS", "50 GOL", "Score 50 goals with the blue team.", "Mavi takımla 50 gol at.", 150, 1},
    {"MISSION 10", "GÖREV 10", "Complete mission 10.", "10. görevi tamamla.", 250, 1},
    {"LEVEL 10", "SEVİYE 10", "Reach level 10.", "10. seviyeye ulaş.", 200, 1},
    {"25 WINS", "25 GALİBİYET", "Win 25 matches (missions and endless matches do not count).",
     "25 maç kazan (görevler ve sonsuz maçlar sayılmaz).", 300, 1},
    {"5 TOURNAMENTS", "5 TURNUVA", "Win 5 tournaments.", "5 turnuva kazan.", 500, 1},
    {"150 GOALS", "150 GOL", "Score 150 goals with the blue team.", "Mavi takımla 150 gol at.", 300, 1},
    {"MISSION 15", "GÖREV 15", "Complete mission 15.", "15. görevi tamamla.", 400, 1},
    {"COMING SOON", "YAKINDA", "This cup cannot be won yet.", "Bu kupa henüz kazanılamaz.", 1000, 1},
    {"LEVEL 20", "SEVİYE 20", "Reach level 20.", "20. seviyeye ulaş.", 400, 1},
    {"50 WINS", "50 GALİBİYET", "Win 50 matches (missions and endless matches do not count).",
     "50 maç kazan (görevler ve sonsuz maçlar sayılmaz).", 500, 1},
    {"10 TOURNAMENTS", "10 TURNUVA", "Win 10 tournaments.", "10 turnuva kazan.", 800, 1},
    {"250 GOALS", "250 GOL", "Score 250 goals with the blue team.", "Mavi takımla 250 gol at.", 500, 1},
    {"MISSION 25", "GÖREV 25", "Complete mission 25.", "25. görevi tamamla.", 600, 1},
    {"COMING SOON", "YAKINDA", "This cup cannot be won yet.", "Bu kupa henüz kazanılamaz.", 1500, 1},
    {"LEVEL 35", "SEVİYE 35", "Reach level 35.", "35. seviyeye ulaş.", 600, 1},
    {"100 WINS", "100 GALİBİYET", "Win 100 matches (missions and endless matches do not count).",
     "100 maç kazan (görevler ve sonsuz maçlar sayılmaz).", 800, 1},
    {"25 TOURNAMENTS", "25 TURNUVA", "Win 25 tournaments.", "25 turnuva kazan.", 1500, 1},
    {"500 GOALS", "500 GOL", "Score 500 goals with the blue team.", "Mavi takımla 500 gol at.", 800, 1},
    {"MISSION 35", "GÖREV 35", "Complete mission 35.", "35. görevi tamamla.", 900, 1},
    {"COMING SOON", "YAKINDA", "This cup cannot be won yet.", "Bu kupa henüz kazanılamaz.", 2000, 1},
    {"LEVEL 60", "SEVİYE 60", "Reach level 60.", "60. seviyeye ulaş.", 1000, 1},
    {"250 WINS", "250 GALİBİYET", "Win 250 matches (missions and endless matches do not count).",
     "250 maç kazan (görevler ve sonsuz maçlar sayılmaz).", 1500, 1},
    {"50 TOURNAMENTS", "50 TURNUVA", "Win 50 tournaments.", "50 turnuva kazan.", 3000, 1},
    {"1000 GOALS", "1000 GOL", "Score 1000 goals with the blue team.", "Mavi takımla 1000 gol at.", 1500, 1},
    {"MISSION 50", "GÖREV 50", "Complete mission 50.", "50. görevi tamamla.", 1500, 1},
    {"COMING SOON", "YAKINDA", "This cup cannot be won yet.", "Bu kupa henüz kazanılamaz.", 5000, 1},
}};

}  // namespace

// The accessors return references to constant arrays that live as long as the program, so callers
// may keep them without copying. Indexes start at 0: mission 12 is missionRows()[11].
const std::array<TournamentRow, 3>& tournamentRows() { return kTournaments; }
const std::array<CountryRow, 16>& countryRows() { return kCountries; }
const std::array<MissionRow, soccer::kMissionCount>& missionRows() { return kMissions; }
const std::array<CupRow, 30>& cupRows() { return kCups; }

// Any language other than Turkish gets English. An id below 1 or above kMissionCount gives an
// empty string and never reaches an array.
std::string missionText(int id, Language language) {
    bool tr = language == Language::Turkish;
    // This test has to come before the general one, because kMissions has rows for these ids too
    // and ruleText would word them all as plain wins. The key column of kFirstTen is not read; the
    // row is picked by its index alone.
    if (id >= 1 && id <= 10) return tr ? kFirstTen[id - 1].turkish : kFirstTen[id - 1].english;
    if (id > 10 && id <= soccer::kMissionCount) return ruleText(kMissions[id - 1].rule, tr);
    return {};
}

// Registers the fixed rows first and then the texts whose keys are built from a code or number.
// Mission sentences go in with their numbers already filled, while rows such as "career.skipAsk"
// keep their {} for whoever shows them.
void addCareerTexts(Localization& table) {
    addTexts(table, kTexts);
    for (const CountryRow& c : kCountries) table.add(std::string("country.") + c.code, c.english, c.turkish);
    // Ids run from 1 up to and including kMissionCount, matching the range missionText accepts, so
    // no mission is registered with the text of a bad id.
    for (int id = 1; id <= soccer::kMissionCount; ++id)
        table.add("mission." + std::to_string(id), missionText(id, Language::English),
                  missionText(id, Language::Turkish));
    // The 30 is written out apart from the size of kCups and must follow it: a larger array alone
    // would leave the last cups without texts, and a smaller one would be read past its end.
    for (int n = 1; n <= 30; ++n) {
        // Keys count from 1 and the array from 0, so "cup.12.header" comes from kCups[11], the
        // first of the coming-soon cups.
        const CupRow& c = kCups[n - 1];
        table.add("cup." + std::to_string(n) + ".header", c.headerEnglish, c.headerTurkish);
        table.add("cup." + std::to_string(n) + ".text", c.textEnglish, c.textTurkish);
    }
}

}  // namespace qb::content
