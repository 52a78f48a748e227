/*
 * Checks the text form of stored float arrays and the typed lookup of settings. Values go into a
 * Settings object under a key and come back through float_array::get or the typed getters, while a
 * log sink collects the warnings a bad text causes.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/settings/settings.h"

namespace qb {
namespace {

TEST(FloatArrays, KeepTheStoredTextFormat) {
    // Four floats make 1 + 4 * 4 = 17 bytes, hence 24 characters of Base64 with one pad.
    EXPECT_EQ(float_array::encode({0.5f, 0.5f, 0.5f, 0.5f}), "AAAAAD8AAAA/AAAAPwAAAD8=");
    EXPECT_EQ(float_array::encode({}), "AA==");
    EXPECT_EQ(float_array::decode("AA==")->size(), 0u);
    auto back = float_array::decode(float_array::encode({0.25f, 1.0f, 0.0f}));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<float>{0.25f, 1.0f, 0.0f}));
}

TEST(FloatArrays, BadTextsReadEmptyWithAWarning) {
    Settings s;
    std::vector<std::string> warnings;
    log::setSink([&](log::Level l, std::string_view t) {
        if (l == log::Level::Warning) warnings.emplace_back(t);
    });
    s.setString("six", "AAAAAAAA");    // six bytes: not 1 + 4n
    s.setString("typed", "AQAAAD8=");  // type byte 1
    EXPECT_TRUE(float_array::get(s, "six").empty());
    EXPECT_TRUE(float_array::get(s, "typed").empty());
    EXPECT_TRUE(float_array::get(s, "missing").empty());
    // The sink holds a reference to the local vector, so it goes before an ASSERT can return
    // early.
    log::setSink({});
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Corrupt preference file for six");
    EXPECT_EQ(warnings[1], "typed is not a Float array");
}

TEST(Settings, AKeyOfAnotherTypeReadsAsMissing) {
    Settings s;
    s.setInt("gold", 5);
    EXPECT_EQ(s.getInt("gold"), 5);
    EXPECT_EQ(s.getFloat("gold", -1), -1);
    EXPECT_EQ(s.getString("gold"), "");
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("gold"));
}

}  // namespace
}  // namespace qb
