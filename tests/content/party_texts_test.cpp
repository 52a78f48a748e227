#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/game.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "support/game_host.h"

namespace qb {
namespace {

bool hasLetter(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// Every word a party game shows comes from the text table in both languages:
// a label built with letters but no key would stay English in a Turkish game.
TEST(PartyTexts, EveryWordOfEveryGameIsInBothLanguages) {
    for (const char* scene : {"Sumos", "Tanks", "Combat", "Run", "Reflex", "PushCars", "Racing"}) {
        SCOPED_TRACE(scene);
        testing::GameHost g;
        content::prepareScene(g.engine(), scene, false);
        g.host->settings().setString("gameLanguage", "Turkish");
        g.engine().loadSceneNow(scene);
        g.seconds(0.1);
        auto& loc = g.engine().system<Localization>();
        EXPECT_EQ(loc.language(), Language::Turkish);
        int keyed = 0;
        for (Object* root : g.engine().scene().roots()) {
            std::vector<Label*> labels;
            root->getAllInChildren(labels, true);
            for (Label* l : labels) {
                if (l->key().empty()) {
                    EXPECT_FALSE(hasLetter(l->text())) << l->object().name() << ": " << l->text();
                    continue;
                }
                ++keyed;
                EXPECT_TRUE(loc.has(l->key())) << l->object().name() << ": " << l->key();
            }
        }
        EXPECT_GT(keyed, 10);
        // The pause panel and the tip read in Turkish from the first frame.
        EXPECT_EQ(g.engine().scene().find("PausedTitle")->get<Label>()->shownText(), "DURAKLATILDI");
        EXPECT_NE(g.engine().scene().find("TipText")->get<Label>()->shownText(),
                  g.engine().scene().find("TipText")->get<Label>()->key());
    }
}

}  // namespace
}  // namespace qb
