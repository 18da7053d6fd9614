/*
 * Saves, reads and deletes settings found by application, section and key. The fixture points
 * NUVERO_CONFIG_DIR at a temporary folder, so its tests write there and not among the user's own
 * settings. The last test does without the fixture and checks which folder is taken when that
 * variable is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/runtime/Error.h"
#include "platform/win/Settings.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    ScopedEnv config{"NUVERO_CONFIG_DIR", dir.file("cfg")};
};

TEST_F(SettingsTest, RoundTrip) {
    // Nothing is saved yet, so the caller's default comes back.
    EXPECT_EQ(win::GetSetting("Orvel Card Reader", "Main", "Status", "2"), "2");
    win::SaveSetting("Orvel Card Reader", "Main", "Status", "1");
    win::SaveSetting("Orvel Card Reader", "Main", "Customer Code", "C-0012");
    EXPECT_EQ(win::GetSetting("Orvel Card Reader", "Main", "Status", "2"), "1");
    EXPECT_EQ(win::GetSetting("orvel card reader", "MAIN", "customer code"), "C-0012") << "names ignore case";
    win::SaveSetting("Orvel Card Reader", "Main", "Status", "0");
    EXPECT_EQ(win::GetSetting("Orvel Card Reader", "Main", "Status", "2"), "0");
    EXPECT_TRUE(std::filesystem::exists(win::SettingsFile("Orvel Card Reader")));
    // Searching backwards from position 0 can match only at the start, so 0 means the path begins
    // with the folder.
    EXPECT_EQ(win::SettingsFile("Orvel Card Reader").rfind(dir.file("cfg"), 0), 0u);
}

TEST_F(SettingsTest, ValuesComeBackExactly) {
    // Blanks, quotes, = and ; are what a plain key=value file tends to lose. The empty string must
    // come back empty and not as dflt: a stored empty value is not a missing one.
    for (const std::string& v :
         std::vector<std::string>{"", "  padded  ", "\"quoted\"", "'x'", "a=b;c", std::string(400, 'z')}) {
        win::SaveSetting("App", "S", "K", v);
        EXPECT_EQ(win::GetSetting("App", "S", "K", "dflt"), v);
    }
}

TEST_F(SettingsTest, AppNameCannotLeaveTheFolder) {
    std::string file = win::SettingsFile("../../etc/passwd");
    EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(dir.file("cfg")));
}

TEST_F(SettingsTest, DeleteKeySectionOrApplication) {
    win::SaveSetting("App", "A", "k1", "1");
    win::SaveSetting("App", "A", "k2", "2");
    win::SaveSetting("App", "B", "k1", "3");
    win::DeleteSetting("App", "A", "k1");
    EXPECT_EQ(win::GetSetting("App", "A", "k1", "-"), "-");
    EXPECT_EQ(win::GetSetting("App", "A", "k2", "-"), "2");
    // Without a key the whole section goes, and a finds A because case is ignored here too.
    win::DeleteSetting("App", "a");
    EXPECT_EQ(win::GetSetting("App", "A", "k2", "-"), "-");
    EXPECT_EQ(win::GetSetting("App", "B", "k1", "-"), "3");
    win::DeleteSetting("App");
    EXPECT_EQ(win::GetSetting("App", "B", "k1", "-"), "-");
    win::DeleteSetting("Nothing", "X", "Y");  // nothing there: no error
}

TEST_F(SettingsTest, BadNameRaisesError5) {
    try {
        win::SaveSetting("App", "", "k", "v");
        // Reached only when nothing was thrown; without it a silent success would pass.
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number, 5);
    }
}

TEST(SettingsFolder, XdgThenHome) {
    ScopedEnv config("NUVERO_CONFIG_DIR", nullptr);
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/x/cfg");
        EXPECT_EQ(win::SettingsFolder(), "/x/cfg/nuvero/settings");
    }
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", "/home/kasir");
    EXPECT_EQ(win::SettingsFolder(), "/home/kasir/.config/nuvero/settings");
}

}  // namespace
